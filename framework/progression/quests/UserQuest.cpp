// The life of the quest groups. UserQuestProgress.cpp has progress and claims.
#include "framework/progression/quests/UserQuest.h"

#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/layers/LayerDetail.h"
#include "framework/core/definitions/progress/QuestAsset.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {
namespace {

using Details = std::vector<const QuestDetail*>;

bool RefreshesOnTime(const QuestGroupDetail& groupDetail) {
    return groupDetail.refreshConfig.type == QuestRefeshType::OnTime;
}

// With candidates in slots 1, 1 and 2 this gives two quests: one of the first two at random, and
// the one in slot 2.
Details PickOnePerSlot(const Details& candidates) {
    Details picks;
    for (const auto& [slot, rivals] : ListExt::ToListMap(candidates, &QuestDetail::slot)) {
        picks.push_back(ListExt::Random(rivals));
    }
    return picks;
}

// Quests marked showAlways come first and aren't cut by the limit. With maxQuest 3 and two such
// quests, one more is drawn at random; with four such quests, all four stay and none is drawn. Too
// few candidates simply give a shorter list.
Details PickUpTo(int maxQuest, Details candidates) {
    Details picks = ListExt::RemoveAll(candidates, [](const QuestDetail* quest) { return quest->showAlways; });
    while (Count(picks) < maxQuest && !candidates.empty()) picks.push_back(ListExt::PopRandom(candidates));
    return picks;
}

} // namespace

// RegisterStatHandler replaces an earlier subscription, so a quest that CreateNew has registered
// isn't subscribed twice. The mirror listens last, so events raised while loading aren't queued by
// it.
void UserQuest::OnLoad() {
    RemotableUserDataGroup::OnLoad();
    for (const auto& [detailId, quest] : datas) RegisterStatHandler(*quest);
    mirror.Listen();
}

// Takes the ids by value because the loop can suspend, and the caller's list may be gone when it
// resumes.
Task<> UserQuest::ActiveNewGroups(std::vector<int> activeOnCompleteds) {
    if (activeOnCompleteds.empty()) co_return;
    QuestList loginQuests;
    for (const int groupId : activeOnCompleteds) {
        const QuestGroupDetail* groupDetail = FindGroupDetail(groupId);
        if (!groupDetail) {
            Log::Error("Can not active quest group id {} because group id not exists!", groupId);
        } else if (FindGroup(groupId)) {
            Log::Error("Can not active quest group id {} because group already active!", groupId);
        } else {
            const std::shared_ptr<QuestGroup> group = ActivateGroup(*groupDetail);
            // The wait may refill the group once more if its deadline has passed. Login quests are
            // collected only afterwards, or the list could hold quests that have just been
            // replaced.
            if (group->IsRefreshOnTime()) co_await RefreshGroupByTime(group);
            CollectLoginQuests(*group, loginQuests);
        }
    }
    // Passing the list limits the action to the newly activated quests, so login quests in other
    // groups don't count this login again. An empty list advances nothing; it is not the same as
    // passing none.
    DoAction(ActionDefinition::LoginDayAction(), 1, loginQuests);
}

void UserQuest::UpdateLogin() {
    QuestList loginQuests;
    for (const QuestGroupDetail* groupDetail : GroupDetails()) {
        if (!RefreshesOnTime(*groupDetail)) continue;
        if (const auto active = FindGroup(groupDetail->id)) {
            // The deadline is requested but not compared with the clock, so an active group is not
            // refilled on this path.
            active->refreshTime.GetTime(UserData::UserId());
        } else if (groupDetail->activeOnLoad) {
            const std::shared_ptr<QuestGroup> group = ActivateGroup(*groupDetail);
            UpdateRefreshTimeAndNotify(group);
            CollectLoginQuests(*group, loginQuests);
        }
    }
    DoAction(ActionDefinition::LoginDayAction(), 1, loginQuests);
}

// Groups are checked one after another, and the callback runs after the last. A refill's deadline
// push isn't awaited by RefreshGroupByTime, so it may still be under way by then. The login action
// is not raised here.
Task<> UserQuest::UpdateNewDayLogin(Callback<> onCompleted) {
    for (const QuestGroupDetail* groupDetail : GroupDetails()) {
        const bool isWanted = groupDetail->activeOnLoad || FindGroup(groupDetail->id);
        if (RefreshesOnTime(*groupDetail) && isWanted) co_await RefreshGroupByTime(GetOrCreateGroup(*groupDetail));
    }
    onCompleted();
}

void UserQuest::ForceRefreshAndActive(int groupId) {
    const std::shared_ptr<QuestGroup> group = FindGroup(groupId);
    if (!group || group->Removed()) return;
    // The deadline keeps its record: the advance below starts from now anyway, and a fresh record would drop the id
    // under which the server keeps the group's deadline.
    UpdateNewGroup(*group);
    UpdateRefreshTimeAndNotify(group);
    QuestList loginQuests;
    CollectLoginQuests(*group, loginQuests);
    // The refilled quests are new objects that haven't seen the login action, so it is given to
    // them alone.
    DoAction(ActionDefinition::LoginDayAction(), 1, loginQuests);
}

// Sets no deadline; for groups that refresh on time the callers see to that. The event comes after
// the quests are created, so the record the mirror writes already contains them.
std::shared_ptr<QuestGroup> UserQuest::ActivateGroup(const QuestGroupDetail& groupDetail) {
    const std::shared_ptr<QuestGroup> group = GetOrCreateGroup(groupDetail);
    UpdateNewGroup(*group);
    dirty = true;
    onGroupActived(*group);
    return group;
}

// Replaces all quests of the group but tells nobody. Callers must mark the data dirty and notify,
// as ActivateGroup and DirtyAndNotifyRefreshGroup do.
void UserQuest::UpdateNewGroup(QuestGroup& group) {
    const LayerDetail* layer = QuestAsset::Ins()->GetActiveLayer();
    group.Reset();
    if (layer) group.layerId = layer->id;
    // Must come before the removal, after which the group's quests can no longer be found. A
    // screen may keep a replaced quest alive, and its stat would go on updating it.
    for (const auto& quest : FindByGroup(group.Id())) UnregisterStatHandler(*quest);
    RemoveByGroup(group.Id());
    CreateQuestsInGroup(group);
}

// A refreshing Slot group ignores maxQuest, and a refreshing group with a limit draws from all its
// quests. Only the last case looks at activeOnLoad and at the quests removed earlier.
void UserQuest::CreateQuestsInGroup(const QuestGroup& group) {
    const QuestRefreshConfig& refresh = group.Detail()->refreshConfig;
    Details picks = FindDetailsByGroup(group.Id());
    if (refresh.Enabled() && group.Detail()->type == QuestGroupType::Slot) {
        picks = PickOnePerSlot(picks);
    } else if (refresh.Enabled() && refresh.maxQuest > 0) {
        picks = PickUpTo(refresh.maxQuest, picks);
    } else {
        std::erase_if(picks, [&](const QuestDetail* detail) { return !CanCreateData(*detail, group); });
    }
    for (const QuestDetail* detail : picks) Add(CreateNew(*detail));
}

void UserQuest::DirtyAndNotifyRefreshGroup(QuestGroup& group) {
    DirtyAndNotify({group.Scope(), group.RefreshScope()});
    onGroupRefreshed(group);
}

Task<> UserQuest::UpdateRefreshTimeAndNotify(std::shared_ptr<QuestGroup> group) {
    // The deadline moves first, so that countdowns and the cloud get the new one with the new quests.
    const Task<> push = group->refreshTime.Advance(UserData::UserId(), group->Detail()->refreshConfig.period);
    DirtyAndNotifyRefreshGroup(*group);
    // Local listeners have been told by now and don't wait for the push; they are notified once
    // more when it is done. The shared pointer taken by value keeps the group alive meanwhile.
    co_await push;
    DirtyAndNotify({group->Scope()});
}

Task<> UserQuest::RefreshGroupByTime(std::shared_ptr<QuestGroup> group) {
    if (group->Removed()) co_return;
    const DateTime deadline = co_await group->refreshTime.GetTime(UserData::UserId());
    // A deadline equal to the current time counts as passed: at 10:00 a deadline of 10:00 refills
    // the group, one of 10:01 only notifies.
    if (deadline <= Calendar::Now()) {
        UpdateNewGroup(*group);
        UpdateRefreshTimeAndNotify(group);
    } else {
        group->Notify();
    }
}

void UserQuest::CollectLoginQuests(const QuestGroup& group, QuestList& loginQuests) {
    for (const auto& quest : FindByGroup(group.Id())) {
        if (quest->ActionRequire().action.id == ActionDefinition::kLoginDay) loginQuests.push_back(quest);
    }
}

// The group has to be active first, which is why a merge creates the group before it restores its
// quests.
std::shared_ptr<Quest> UserQuest::TryAddQuest(int detailId) {
    const QuestDetail* detail = FindDetail(detailId);
    if (!detail || Contains(detailId) || !FindGroup(detail->groupId)) return nullptr;
    const std::shared_ptr<Quest> quest = CreateNew(*detail);
    Add(quest);
    return quest;
}

// Groups that refresh on time are left to the login updates, which also give them their deadline.
bool UserQuest::AutoCreateNewGroup(const QuestGroupDetail& groupDetail) const {
    return groupDetail.activeOnLoad && !RefreshesOnTime(groupDetail);
}

// Keeps out a quest that was removed on its claim, and follow-ups, which wait for TryAddQuest.
bool UserQuest::CanCreateData(const QuestDetail& detail, const QuestGroup& group) const {
    return detail.activeOnLoad && !ListExt::Contains(group.removedQuests, detail.id);
}

// The stat subscription holds the quest's address, so the quest is created in its final place
// before registering.
std::shared_ptr<Quest> UserQuest::CreateNew(const QuestDetail& detail) {
    auto quest = std::make_shared<Quest>(detail);
    RegisterStatHandler(*quest);
    return quest;
}

std::shared_ptr<QuestGroup> UserQuest::CreateNewGroup(const QuestGroupDetail& groupDetail) {
    return std::make_shared<QuestGroup>(groupDetail);
}

const QuestDetail* UserQuest::FindDetail(int detailId) const {
    return QuestCatalogue::Find(detailId);
}

Details UserQuest::FindDetailsByGroup(int groupId) const {
    return QuestCatalogue::FindByGroup(groupId);
}

const QuestGroupDetail* UserQuest::FindGroupDetail(int groupId) const {
    return QuestCatalogue::FindGroup(groupId);
}

const QuestGroupDetail* UserQuest::FindGroupDetail(const QuestDetail& detail) const {
    return FindGroupDetail(detail.groupId);
}

std::vector<const QuestGroupDetail*> UserQuest::GroupDetails() const {
    return QuestCatalogue::Groups();
}

} // namespace zelto
