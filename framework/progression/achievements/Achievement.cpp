/*
 * Keeps only an achievement's flags, and reads its progress afresh from the player's stats at each
 * call. The setters change a flag and tell the observers, but do not ask for a save;
 * UserAchievement::Claim does that after SetClaimed.
 */
#include "framework/progression/achievements/Achievement.h"

#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/quests/UserQuest.h"

namespace zelto {

void Achievement::Describe(Fields& f) {
    DataObject::Describe(f);
    f.Optional("active", active);
    f.Optional("hide", hide);
    f.Optional("claimed", claimed);
}

bool Achievement::Satify(const StatRequireDetail& require) {
    return require.Satify(UserData::Stat(require.statId).AsInt());
}

int64_t Achievement::Progress() const {
    return UserData::Stat(Require().statId).AsInt();
}

void Achievement::SetActive(bool value) {
    active = value;
    Notify();
}

void Achievement::SetClaimed(bool value) {
    claimed = value;
    Notify();
}

void Achievement::Notify() const {
    UserQuest::Ins()->Notify({std::to_string(detailId)});
}

void Achievement::Subscibe(IObserver* observer) const {
    UserQuest::Ins()->Subscribe(observer, {std::to_string(detailId)});
}

void Achievement::Unsubcribe(const IObserver* observer) const {
    // The record is tested for null here, as a row may be disabled when it is no longer to be had.
    if (const Ref<UserQuest> quests = UserQuest::Ins()) quests->Unsubscribe(observer);
}

} // namespace zelto
