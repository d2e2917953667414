// How quests advance and are claimed. UserQuest.cpp has the life of their groups.
#include "framework/core/collections/ListExt.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/quests/UserQuest.h"

namespace zelto {
namespace {

std::string StatScopeOf(const Quest& quest) {
    return std::to_string(quest.StatRequire().statId);
}

} // namespace

// Claimed quests are included; DoAction takes them out itself.
QuestList UserQuest::FindByAction(int actionId) const {
    QuestList found;
    for (const auto& [detailId, quest] : datas) {
        if (quest->ContainsAction(actionId)) found.push_back(quest);
    }
    return found;
}

bool UserQuest::HaveReward(int groupId) {
    return FindGroup(groupId) && std::ranges::any_of(FindByGroup(groupId), &Quest::AwaitsClaim);
}

// With 50 points and thresholds at 20 and 60, only 20 is reached, and it counts only while
// CanClaim still allows it.
bool UserQuest::HavePointReward(int groupId) const {
    const std::shared_ptr<QuestGroup> group = FindGroup(groupId);
    if (!group || !group->Detail()->pointEnabled) return false;
    return std::ranges::any_of(group->Detail()->pointRewards, [&](const PointReward& threshold) {
        return threshold.point <= group->Point() && group->CanClaim(threshold.point);
    });
}

// A list given by the caller is used as it is, without taking out claimed quests. Whether one of
// them advances is then up to Accepts.
void UserQuest::DoAction(const ActionData& action, int64_t value, std::optional<QuestList> listQuest) {
    if (!listQuest) {
        listQuest = Ins()->FindByAction(action.id);
        std::erase_if(*listQuest, std::mem_fn(&Quest::Claimed));
    }
    Ins()->Advance(action, value, *listQuest);
}

// Changes all the quests first and raises the events afterwards, so that listeners such as the
// mirror get one batch instead of one call per quest.
void UserQuest::Advance(const ActionData& action, int64_t value, const QuestList& quests) {
    QuestList updated;
    std::vector<std::shared_ptr<QuestGroup>> autoClaimGroups;
    Scopes groupScopes;
    for (const auto& quest : quests) {
        dirty = true;
        if (!quest->Accepts(action)) continue;
        quest->AddProgress(value);
        const std::shared_ptr<QuestGroup> group = quest->QuestGroup();
        // The claim comes before the quest's notification, so its viewers see it claimed at once.
        // TryAutoClaim is true only when there is a group, so no null gets into the list.
        if (TryAutoClaim(*quest)) ListExt::AddUnique(autoClaimGroups, group);
        quest->Notify();
        updated.push_back(quest);
        ListExt::AddUnique(groupScopes, std::to_string(quest->GroupId()));
    }
    Notify(groupScopes);
    for (const auto& group : autoClaimGroups) onGroupUpdated(*group);
    if (!updated.empty()) onQuestUpdated(updated);
}

// Such a claim gives the points and nothing else.
bool UserQuest::TryAutoClaim(Quest& quest) {
    const std::shared_ptr<QuestGroup> group = quest.QuestGroup();
    const bool claimsItself = group && group->Detail()->pointAutoClaimed && quest.Detail()->pointEnabled;
    // This is read after the progress was added, so the action that fills a quest also claims it.
    if (!claimsItself || !quest.AwaitsClaim()) return false;
    quest.SetClaimed(true);
    group->AddPoint(quest.Detail()->point);
    return true;
}

// The quest owns its handler, which therefore ends with it.
void UserQuest::RegisterStatHandler(Quest& quest) {
    if (!quest.FollowsStat()) return;
    // Registering again would otherwise leave two handlers that both update the quest.
    UnregisterStatHandler(quest);
    UserData::Ins()->Subscribe(StatScopeOf(quest), &quest, [&quest] { Ins()->UpdateQuestByStat(quest); });
}

void UserQuest::UnregisterStatHandler(const Quest& quest) {
    if (quest.FollowsStat()) UserData::Ins()->Unsubscribe(StatScopeOf(quest), &quest);
}

// The stat's value replaces the progress rather than adding to it: a stat going from 7 to 9 is
// passed on as 9. No onQuestUpdated is raised, so the mirror queues nothing, and a merge calls
// this again to catch up. The group hears of it only once the requirement is met.
void UserQuest::UpdateQuestByStat(Quest& quest) {
    const int value = UserData::Stat(quest.StatRequire().statId).AsInt();
    const int groupId = quest.GroupId();
    const bool isSatisfied = quest.StatRequire().Satify(value);
    quest.UpdateProgress(value);
    quest.Notify();
    if (isSatisfied) Notify({std::to_string(groupId)});
}

// The pointer is taken by value, which keeps the quest alive after the claim has removed it from
// the data.
void UserQuest::DoClaim(std::shared_ptr<Quest> quest, int rewardMultiply) {
    // A screen may still hold a quest that a refill has replaced.
    if (!quest || !quest->AwaitsClaim() || Ins()->Find(quest->DetailId()) != quest) return;
    if (const auto group = quest->QuestGroup()) Ins()->Claim(quest, *group, rewardMultiply);
}

void UserQuest::Claim(const std::shared_ptr<Quest>& quest, QuestGroup& group, int rewardMultiply) {
    const QuestDetail& detail = *quest->Detail();
    const QuestGroupDetail& groupDetail = *group.Detail();
    // The claim and its reward reach the disk in one write.
    const LocalData::Together together;

    // Marked before anything else runs, so that a claim of the same quest from within the calls
    // below finds nothing to claim.
    quest->SetClaimed(true);
    CoreHandler::DoAction(ActionDefinition::CompleteQuestAction(group.Id()));
    // Follow-ups have to be in the group before its completion is checked. Otherwise claiming the
    // last quest would complete a group that is about to get more.
    const QuestList newQuests = ActiveQuestInGroup(group, detail.activeOnCompleteds);
    // Because the removal precedes the event, the mirror leaves this quest out of its batch and
    // writes the removal through onQuestRemoved below.
    if (detail.removeOnClaimed) RemoveClaimed(quest, group);
    onQuestUpdated({quest});

    if (groupDetail.pointEnabled) group.AddPoint(detail.point);
    const bool paysPointsOnly = groupDetail.pointEnabled && groupDetail.pointRewardOnly;
    if (rewardMultiply > 0 && !paysPointsOnly) RewardConsumer::ConsumeReward(group.GetReward(*quest), rewardMultiply);

    // The new groups are started without waiting for them, so one with a deadline may finish its
    // activation after this claim has returned.
    if (UpdateGroupCompleted(group)) ActiveNewGroups(groupDetail.activeOnCompleteds);
    Save();
    // For a group removed on completion, onGroupRemoved has already had the whole record written.
    if (group.Removed()) return;

    if (!newQuests.empty()) onGroupActiveNewQuests(group, newQuests);
    if (groupDetail.pointEnabled || detail.removeOnClaimed) onGroupUpdated(group);
    if (detail.removeOnClaimed) onQuestRemoved(*quest);
}

QuestList UserQuest::ActiveQuestInGroup(const QuestGroup& group, const std::vector<int>& questIds) {
    QuestList created;
    for (const int questId : questIds) {
        if (auto quest = TryAddQuest(questId)) created.push_back(std::move(quest));
    }
    if (!created.empty()) Notify({group.RefreshScope()});
    return created;
}

// The id is remembered so that CanCreateData keeps the quest out of a later fill. The caller's
// pointer keeps the quest valid for the steps after Remove.
void UserQuest::RemoveClaimed(const std::shared_ptr<Quest>& quest, QuestGroup& group) {
    ListExt::AddUnique(group.removedQuests, quest->DetailId());
    Remove(quest);
    Notify({group.RefreshScope()});
    UnregisterStatHandler(*quest);
}

// A group that refills on completion is incomplete again by the time this returns.
bool UserQuest::UpdateGroupCompleted(QuestGroup& group) {
    // A group without quests counts as completed. That is what lets a group finish whose quests
    // are all removed on their claim: after the last one goes, nothing is left to check.
    group.completed = std::ranges::all_of(FindByGroup(group.Id()), &Quest::Claimed);
    if (group.completed) {
        // Raised before the refill or removal below, so that listeners see the group completed
        // with its old state.
        onGroupUpdated(group);
        group.Notify();
        if (group.IsRefreshOnCompleted()) {
            UpdateNewGroup(group);
            DirtyAndNotifyRefreshGroup(group);
        } else if (group.RemoveOnCompleted()) {
            // The flag, the cleared claims and the removal of the quests all precede
            // onGroupRemoved, because the mirror builds the group's final record from them in that
            // event.
            group.removed = true;
            group.pointClaimeds.clear();
            RemoveByGroup(group.Id());
            onGroupRemoved(group);
        }
    }
    group.Notify();
    return group.completed;
}

} // namespace zelto
