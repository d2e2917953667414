// One of the player's quest groups: its deadline, its points and the point rewards that have been claimed.
#pragma once

#include "engine/core/Callback.h"
#include "framework/core/definitions/groups/GroupObject.h"
#include "framework/core/definitions/progress/QuestDetail.h"
#include "framework/core/playerdata/SynchronizableTime.h"

namespace zelto {

class Quest;

class QuestGroup : public GroupObject<QuestGroupDetail> {
public:
    QuestGroup() = default;
    explicit QuestGroup(const QuestGroupDetail& detail) : GroupObject(detail), refreshTime(detail.id) {}

    int Point() const { return point; }
    const std::vector<int>& ClaimedKeys() const { return pointClaimeds; }
    bool Completed() const { return completed; }
    bool Removed() const { return removed; }
    bool RemoveOnCompleted() const { return Detail()->removeOnCompleted; }
    bool IsRefreshOnCompleted() const { return Detail()->refreshConfig.type == QuestRefeshType::OnCompleted; }
    bool IsRefreshOnTime() const { return Detail()->refreshConfig.type == QuestRefeshType::OnTime; }
    // Until the deadline; negative once it has passed.
    double LastSeconds() const { return refreshTime.DiffSeconds(); }

    // The threshold hasn't been claimed. Whether it has been reached is the caller's test.
    bool CanClaim(int threshold) const;
    // Records the claim; the caller grants the reward.
    void DoClaim(int threshold);
    // As the layer that the group was filled under has it.
    const RewardDetail& GetReward(const Quest& quest) const;

    // UserQuest's scope for a change of the group's state.
    std::string Scope() const { return std::to_string(Id()); }
    // UserQuest's scope for a change of which quests it holds.
    std::string RefreshScope() const { return "Refresh" + Scope(); }
    void Notify() const;

    std::string ToString() const { return Detail() ? Detail()->name : ""; }
    void Describe(Fields& f) override;

    // One listener, which gets the last total and the current one.
    Callback<int, int> onPointUpdated;

protected:
    const QuestGroupDetail* GetDetail() const override;

private:
    friend class UserQuest;
    friend class QuestMirror;

    void AddPoint(int value);
    // What was removed stays removed.
    void Reset();

    int layerId = NoId;
    SynchronizableTime refreshTime;
    int point = 0;
    bool completed = false;
    bool removed = false;
    std::vector<int> pointClaimeds;
    std::vector<int> removedQuests;
};

} // namespace zelto
