// One of the player's quests: how far it has come, and whether it has been claimed.
#pragma once

#include <memory>
#include <vector>

#include "framework/core/definitions/groups/DataObject.h"
#include "framework/core/definitions/progress/QuestDetail.h"
#include "framework/core/observers/IObserver.h"

namespace zelto {

class QuestGroup;

struct QuestProgress {
    void Describe(Fields& f);

    int64_t value = 0;
    // Before the latest change.
    int64_t lastValue = 0;
};

class Quest : public DataObject<QuestDetail> {
public:
    using DataObject::DataObject;

    // The goal is reached, whether or not the quest has been claimed.
    bool CanClaim() const { return progress.value >= RequireValue(); }
    bool AwaitsClaim() const { return CanClaim() && !claimed; }
    int64_t RequireValue() const;

    int GroupId() const { return Detail()->groupId; }
    const zelto::ActionRequire& ActionRequire() const { return Detail()->require; }
    bool IsUseMultiRequires() const { return Detail()->useMultiActions; }
    const zelto::ActionRequires& ActionRequires() const { return Detail()->anyOf; }
    const StatRequireDetail& StatRequire() const { return Detail()->statRequire; }
    bool FollowsStat() const { return StatRequire().statId != NoId; }
    bool ContainsAction(int actionId) const;
    // Looks at the action's arguments only.
    bool Accepts(const ActionData& action) const;

    // Both are null while the group isn't active.
    std::shared_ptr<zelto::QuestGroup> QuestGroup() const;
    const RewardDetail* Reward() const;

    const QuestProgress& Progress() const { return progress; }
    void AddProgress(int64_t value);
    // Only ever raises it.
    void UpdateProgress(int64_t value);
    bool Claimed() const { return claimed; }
    void SetClaimed(bool value);
    // Takes a stored state over without telling anyone.
    void Restore(int64_t value, bool isClaimed);

    // The observer is notified at once.
    void Subscibe(IObserver* observer) const;
    // From every scope of UserQuest.
    void Unsubcribe(const IObserver* observer) const;
    void Notify() const;

    void Describe(Fields& f) override;

protected:
    const QuestDetail* GetDetail() const override;

private:
    QuestProgress progress;
    bool claimed = false;
};

using QuestList = std::vector<std::shared_ptr<Quest>>;

} // namespace zelto
