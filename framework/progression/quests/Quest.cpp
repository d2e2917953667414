/*
 * Keeps a quest's progress and claim, and takes its goal and conditions from the catalogue's
 * detail. Changing the progress tells nobody, so the caller follows it with Notify; SetClaimed
 * does so itself. Observers are held by UserQuest, under the quest's id as the scope.
 */
#include "framework/progression/quests/Quest.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/progress/QuestAsset.h"
#include "framework/progression/quests/UserQuest.h"

namespace zelto {

void QuestProgress::Describe(Fields& f) {
    f.Optional("value", value);
    f.Optional("lastValue", lastValue);
}

void Quest::Describe(Fields& f) {
    DataObject::Describe(f);
    f.Optional("progress", progress);
    f.Optional("claimed", claimed);
}

// The kinds of goal are tried in a fixed order: a set of several actions comes before a stat, and
// a stat before the single action.
int64_t Quest::RequireValue() const {
    if (IsUseMultiRequires()) return ActionRequires().count;
    return FollowsStat() ? StatRequire().value : ActionRequire().count;
}

bool Quest::ContainsAction(int actionId) const {
    if (IsUseMultiRequires()) return FindById(ActionRequires().actions, actionId) != nullptr;
    return ActionRequire().action.id == actionId;
}

bool Quest::Accepts(const ActionData& action) const {
    return IsUseMultiRequires() ? ActionRequires().Satify(action) : ActionRequire().Satify(action);
}

std::shared_ptr<QuestGroup> Quest::QuestGroup() const {
    return UserQuest::Ins()->FindGroup(GroupId());
}

const RewardDetail* Quest::Reward() const {
    const auto group = QuestGroup();
    // The address leads into the layer's entry or the quest's detail, not into the group, so it
    // outlasts the local pointer.
    return group ? &group->GetReward(*this) : nullptr;
}

void Quest::AddProgress(int64_t value) {
    // Added as floating point, where a sum beyond the int64_t range doesn't overflow, and then
    // brought back into range.
    const auto sum = static_cast<long double>(progress.value) + static_cast<long double>(value);
    // The right side is built from the old progress: 7 plus 5 gives value 12 and lastValue 7.
    progress = {Saturate<int64_t>(sum), progress.value};
}

void Quest::UpdateProgress(int64_t value) {
    // At 7, a report of 10 gives value 10 and lastValue 7, while a report of 5 changes neither.
    if (value > progress.value) progress = {value, progress.value};
}

void Quest::SetClaimed(bool value) {
    claimed = value;
    Notify();
}

void Quest::Restore(int64_t value, bool isClaimed) {
    // Both are set alike, so a restored quest shows no recent change.
    progress = {value, value};
    claimed = isClaimed;
}

void Quest::Subscibe(IObserver* observer) const {
    UserQuest::Ins()->Subscribe(observer, {std::to_string(detailId)});
}

void Quest::Unsubcribe(const IObserver* observer) const {
    // Tested for null so that an observer can still leave when UserQuest is gone.
    if (const Ref<UserQuest> quests = UserQuest::Ins()) quests->Unsubscribe(observer);
}

void Quest::Notify() const {
    UserQuest::Ins()->Notify({std::to_string(detailId)});
}

const QuestDetail* Quest::GetDetail() const {
    return QuestCatalogue::Find(detailId);
}

} // namespace zelto
