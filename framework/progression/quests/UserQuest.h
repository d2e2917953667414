// The player's quests: it fills and renews their groups, advances them with game actions and pays their claims.
#pragma once

#include <optional>

#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/cloud/RemotableUserDataGroup.h"
#include "framework/progression/quests/Quest.h"
#include "framework/progression/quests/QuestGroup.h"
#include "framework/progression/quests/QuestMirror.h"

namespace zelto {

// Its scopes are a quest's detail id in decimal, and a group's Scope and RefreshScope.
class UserQuest : public remotedata::RemotableUserDataGroup<remotedata::FirestoreUserData, Quest, QuestDetail,
                                                            QuestGroup, QuestGroupDetail> {
public:
    static Ref<UserQuest> Ins() { return LocalData::Get<UserQuest>(); }

    // Advances the unclaimed quests that count the action, or exactly those of `listQuest`.
    static void DoAction(const ActionData& action, int64_t value, std::optional<QuestList> listQuest = {});
    // Does nothing unless the quest awaits its claim. A multiplier of 0 grants no reward.
    static void DoClaim(std::shared_ptr<Quest> quest, int rewardMultiply = 1);

    QuestList FindByAction(int actionId) const;
    // Both are false for a group that isn't active.
    bool HaveReward(int groupId);
    bool HavePointReward(int groupId) const;

    // Logs and skips a group that is unknown or active already.
    Task<> ActiveNewGroups(std::vector<int> activeOnCompleteds);
    // For a login that begins no new day.
    void UpdateLogin();
    Task<> UpdateNewDayLogin(Callback<> onCompleted);
    // Refills an active group now, with a new deadline.
    void ForceRefreshAndActive(int groupId);

    Event<QuestGroup&> onGroupActived;
    // Its points, claimed thresholds or completion have changed.
    Event<QuestGroup&> onGroupUpdated;
    Event<QuestGroup&> onGroupRemoved;
    Event<QuestGroup&> onGroupRefreshed;
    // A claim has added follow-up quests.
    Event<QuestGroup&, const QuestList&> onGroupActiveNewQuests;
    Event<Quest&> onQuestRemoved;
    // They have progressed or been claimed.
    Event<const QuestList&> onQuestUpdated;

protected:
    void OnLoad() override;
    void OnRemoteDataSync(remotedata::FirestoreUserData& document) override { mirror.Merge(document); }
    void OnRemoteDataCreated(remotedata::FirestoreUserData& document) override { mirror.WriteAll(document); }

    bool AutoCreateNewGroup(const QuestGroupDetail& groupDetail) const override;
    bool CanCreateData(const QuestDetail& detail, const QuestGroup& group) const override;
    bool ShouldUpdateGroup(const QuestGroup& group) const override { return !group.Removed(); }
    std::shared_ptr<Quest> CreateNew(const QuestDetail& detail) override;
    std::shared_ptr<QuestGroup> CreateNewGroup(const QuestGroupDetail& groupDetail) override;
    const QuestDetail* FindDetail(int detailId) const override;
    std::vector<const QuestDetail*> FindDetailsByGroup(int groupId) const override;
    const QuestGroupDetail* FindGroupDetail(int groupId) const override;
    const QuestGroupDetail* FindGroupDetail(const QuestDetail& detail) const override;
    std::vector<const QuestGroupDetail*> GroupDetails() const override;

private:
    friend class QuestMirror;

    std::shared_ptr<QuestGroup> ActivateGroup(const QuestGroupDetail& groupDetail);
    void UpdateNewGroup(QuestGroup& group);
    void CreateQuestsInGroup(const QuestGroup& group);
    void DirtyAndNotifyRefreshGroup(QuestGroup& group);
    Task<> UpdateRefreshTimeAndNotify(std::shared_ptr<QuestGroup> group);
    Task<> RefreshGroupByTime(std::shared_ptr<QuestGroup> group);
    void CollectLoginQuests(const QuestGroup& group, QuestList& loginQuests);
    // Null when the quest is unknown or held already, or its group isn't active.
    std::shared_ptr<Quest> TryAddQuest(int detailId);

    void Advance(const ActionData& action, int64_t value, const QuestList& quests);
    bool TryAutoClaim(Quest& quest);
    void RegisterStatHandler(Quest& quest);
    void UnregisterStatHandler(const Quest& quest);
    void UpdateQuestByStat(Quest& quest);

    void Claim(const std::shared_ptr<Quest>& quest, QuestGroup& group, int rewardMultiply);
    QuestList ActiveQuestInGroup(const QuestGroup& group, const std::vector<int>& questIds);
    void RemoveClaimed(const std::shared_ptr<Quest>& quest, QuestGroup& group);
    bool UpdateGroupCompleted(QuestGroup& group);

    QuestMirror mirror{*this};
};

} // namespace zelto
