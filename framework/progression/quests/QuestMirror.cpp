/*
 * Turns changes of the local quests into queued writes on the cloud document, and folds an
 * arriving document back into the local groups. Outgoing changes come from UserQuest's events: the
 * in-memory record is renewed first, then either the whole record or just the touched fields are
 * queued. Merge runs the other way. It takes a group's state before its quests, passes over paths
 * that still have a write of ours held, and ends by activating and recording what the cloud lacks.
 * Both directions depend on one path scheme, because IsHeld is asked about the same paths that
 * AddRequest was given.
 */
#include "framework/progression/quests/QuestMirror.h"

#include "engine/content/Fields.h"
#include "framework/core/collections/ListExt.h"
#include "framework/progression/quests/UserQuest.h"

namespace zelto {
namespace {

using remotedata::FirestoreUserData;
using remotedata::RemoteQuest;

constexpr const char* GroupsField = "QuestGroups";

std::string PathOf(int groupId) {
    return fmt::format("{}.{}", GroupsField, groupId);
}

// For group 7 this gives "QuestGroups.7.Quests". QueueQuest adds a single entry under it, while
// OnQuestRemoved sends the map as a whole.
std::string QuestsPathOf(int groupId) {
    return PathOf(groupId) + ".Quests";
}

// Only the current value goes out. The earlier value that Progress also holds stays local.
RemoteQuest EntryOf(const Quest& quest) {
    return {.id = quest.DetailId(), .claimed = quest.Claimed(), .progress = quest.Progress().value};
}

void QueueQuest(const Quest& quest) {
    FirestoreUserData::AddRequest(QuestsPathOf(quest.GroupId()), quest.DetailId(), ToValue(EntryOf(quest)));
}

// The map's keys are detail ids in decimal. A record without a quest map lists nothing, so
// MergeQuests then removes each local quest of the group that isn't held.
bool Lists(const remotedata::RemoteQuestGroup& record, const Quest& quest) {
    return record.quests && record.quests->Contains(std::to_string(quest.DetailId()));
}

} // namespace

// Activation, removal and refresh share one handler because each can change the whole set of
// quests. A removed group therefore keeps a record, marked as removed, rather than losing it.
void QuestMirror::Listen() {
    quests.onGroupActived.Add(this, &QuestMirror::CreateRemoteQuestGroup);
    quests.onGroupUpdated.Add(this, &QuestMirror::OnGroupUpdated);
    quests.onGroupRemoved.Add(this, &QuestMirror::CreateRemoteQuestGroup);
    quests.onGroupRefreshed.Add(this, &QuestMirror::CreateRemoteQuestGroup);
    quests.onGroupActiveNewQuests.Add(this, &QuestMirror::OnGroupActiveNewQuest);
    quests.onQuestRemoved.Add(this, &QuestMirror::OnQuestRemoved);
    quests.onQuestUpdated.Add(this, &QuestMirror::OnQuestUpdated);
}

// Starts from an empty map, so records of groups that aren't held locally drop out. StoredRecord
// looks up by the id in decimal, so Scope has to give that same text as the key.
void QuestMirror::WriteAll(FirestoreUserData& document) const {
    auto& records = document.questGroups.emplace();
    for (const auto& group : quests.FindAllGroups()) records[group->Scope()] = RecordOf(*group);
    FirestoreUserData::AddRequest(GroupsField, ToValue(records));
}

// The write is queued even when no document has arrived yet; only the in-memory copy is skipped
// then.
void QuestMirror::CreateRemoteQuestGroup(const QuestGroup& group) const {
    if (!quests.IsMirrored()) return;
    Record record = RecordOf(group);
    FirestoreUserData* document = quests.RemoteData();
    if (document && document->questGroups) (*document->questGroups)[group.Scope()] = record;
    FirestoreUserData::AddRequest(PathOf(group.Id()), ToValue(record));
}

// These fields go out one by one so that MergeState can ask about each of them separately. Quests
// and the refresh time are not part of this write.
void QuestMirror::OnGroupUpdated(const QuestGroup& group) const {
    if (!UpdateRecord(group)) return;
    const std::string path = PathOf(group.Id());
    FirestoreUserData::AddRequest(path, "Completed", group.completed);
    FirestoreUserData::AddRequest(path, "Point", group.point);
    FirestoreUserData::AddRequest(path, "PointClaimeds", ToValue(group.pointClaimeds));
    FirestoreUserData::AddRequest(path, "RemovedQuests", ToValue(group.removedQuests));
}

void QuestMirror::OnGroupActiveNewQuest(const QuestGroup& group, const QuestList& newQuests) const {
    if (!UpdateRecord(group)) return;
    for (const auto& quest : newQuests) QueueQuest(*quest);
}

// In a claim the quest has already left the local data, so the map built here no longer has it.
// RecordOf fills the map even for a group without quests, which is why it can be dereferenced
// unchecked.
void QuestMirror::OnQuestRemoved(const Quest& quest) const {
    const std::shared_ptr<QuestGroup> group = quest.QuestGroup();
    if (!group || !UpdateRecord(*group)) return;
    FirestoreUserData::AddRequest(QuestsPathOf(group->Id()), ToValue(*RecordOf(*group).quests));
}

void QuestMirror::OnQuestUpdated(const QuestList& updated) const {
    // The batch is a copy, so quests can be erased from it. One that was removed on its claim
    // drops out here; if that empties the batch, the record is still renewed but no quest is
    // queued.
    for (auto [groupId, batch] : ListExt::ToListMap(updated, &Quest::GroupId)) {
        // The removal of a quest is written by itself.
        std::erase_if(batch, [&](const auto& quest) { return quests.Find(quest->DetailId()) != quest; });
        const std::shared_ptr<QuestGroup> group = quests.FindGroup(groupId);
        // A quest whose group is not active (a saved one that the catalogue has moved) has no group to write.
        if (!group) continue;
        const Record* stored = StoredRecord(groupId);
        // This has to be asked before UpdateRecord, which overwrites the record with the current
        // quests, after which each of them would be listed. If the record lists 4 and 5 and the
        // batch holds 5 and 9, quest 9 is new to it and the whole group is written.
        if (stored && !std::ranges::all_of(batch, [&](const auto& quest) { return Lists(*stored, *quest); })) {
            CreateRemoteQuestGroup(*group);
        } else if (UpdateRecord(*group)) {
            for (const auto& quest : batch) QueueQuest(*quest);
        }
    }
}

// With the group's own state and each quest's own progress, not a fresh group's: the next merge takes the cloud's
// word, and a record of zeros would take back what was played before it was written.
QuestMirror::Record QuestMirror::RecordOf(const QuestGroup& group) const {
    // The deadline is stored in UTC, and MergeState turns it back into local time. A removed group
    // is written with an empty list of removed quests.
    Record record{.id = group.Id(),
                  .completed = group.completed,
                  .point = group.point,
                  .layerId = group.layerId,
                  .nextRefreshTime = Calendar::ToUtc(group.refreshTime.LocalTime()),
                  .pointClaimeds = group.pointClaimeds,
                  .removedQuests = group.removed ? std::vector<int>{} : group.removedQuests,
                  .quests = OrderedMap<std::string, RemoteQuest>{},
                  .removed = group.removed};
    for (const auto& quest : quests.FindByGroup(group.Id())) {
        (*record.quests)[std::to_string(quest->DetailId())] = EntryOf(*quest);
    }
    return record;
}

// Also null when the document has arrived but has no record for the group.
QuestMirror::Record* QuestMirror::StoredRecord(int groupId) const {
    FirestoreUserData* document = quests.RemoteData();
    return document && document->questGroups ? document->questGroups->Find(std::to_string(groupId)) : nullptr;
}

// Without a document the answer is true, so that changes made before it arrives are still queued.
// With a document that lacks the group it is false, since single fields would go into a record
// that was never created.
bool QuestMirror::UpdateRecord(const QuestGroup& group) const {
    if (!quests.IsMirrored()) return false;
    if (!quests.RemoteData()) return true;
    Record* stored = StoredRecord(group.Id());
    if (stored) *stored = RecordOf(group);
    return stored != nullptr;
}

// A document without any group takes the local state as it is.
void QuestMirror::Merge(FirestoreUserData& document) {
    if (!document.questGroups || document.questGroups->empty()) return WriteAll(document);

    bool hasStaleRecords = false;
    // Over a copy, since whoever hears of a merged quest may write to the document.
    for (const auto& [key, record] : OrderedMap(*document.questGroups)) {
        const QuestGroupDetail* groupDetail = quests.FindGroupDetail(record.id);
        if (!groupDetail) {
            hasStaleRecords = true;
            continue;
        }
        // The group is created before the check for a held write, so it exists locally even when
        // its record is then passed over.
        const std::shared_ptr<QuestGroup> group = quests.GetOrCreateGroup(*groupDetail);
        if (FirestoreUserData::IsHeld(PathOf(record.id))) continue;
        MergeState(*group, record);
        MergeQuests(*group, record);
        quests.DirtyAndNotify({group->Scope(), group->RefreshScope()});
    }

    // Only now are all the cloud's groups present locally, so a follow-up missing here is missing
    // on both sides.
    quests.ActiveNewGroups(MissingFollowUps());
    for (const auto& group : quests.FindAllGroups()) {
        if (!StoredRecord(group->Id())) CreateRemoteQuestGroup(*group);
    }
    // Rebuilding the field from the local groups is what drops the records whose group the
    // catalogue doesn't know. It comes last so that it carries the merged state.
    if (hasStaleRecords) WriteAll(document);
}

// The removed flag and the deadline are taken unasked: they are only written with a whole record,
// and Merge has already passed over a group whose record is held. The removed flag must be set
// before MergeQuests, which reads it.
void QuestMirror::MergeState(QuestGroup& group, const Record& record) const {
    const auto isFree = [&](const char* field) { return !FirestoreUserData::IsHeld(PathOf(record.id) + '.' + field); };
    group.removed = record.removed;
    if (isFree("Completed")) group.completed = record.completed;
    if (isFree("Point")) group.point = record.point;
    if (isFree("PointClaimeds")) group.pointClaimeds = record.pointClaimeds.value_or(std::vector<int>{});
    if (isFree("RemovedQuests")) group.removedQuests = record.removedQuests.value_or(std::vector<int>{});
    group.refreshTime.SetLocalTime(Calendar::ToLocal(record.nextRefreshTime));
}

void QuestMirror::MergeQuests(const QuestGroup& group, const Record& record) {
    const auto isHeld = [&](int questId) { return FirestoreUserData::IsHeld(QuestsPathOf(group.Id()), questId); };
    if (record.quests && !group.removed) {
        for (const auto& [key, entry] : *record.quests) {
            if (isHeld(entry.id)) continue;
            // This returns null for a quest that is held already, hence the separate lookup after
            // it.
            quests.TryAddQuest(entry.id);
            const std::shared_ptr<Quest> quest = quests.Find(entry.id);
            if (!quest) continue;
            quest->Restore(entry.progress, entry.claimed);
            // What a stat adds is never queued, so the cloud lags behind it.
            quest->FollowsStat() ? quests.UpdateQuestByStat(*quest) : quest->Notify();
        }
    }
    // Goes over a list of its own, since Remove takes quests out along the way. A quest the record
    // doesn't list stays if its own write is still held.
    for (const auto& quest : QuestList(quests.FindByGroup(group.Id()))) {
        if (!Lists(record, *quest) && !isHeld(quest->DetailId())) quests.Remove(quest);
    }
}

// Finds follow-ups of completed groups that were never activated. If group 3 is completed with
// follow-ups 4 and 5, and only 4 has a record or is active, the result is 5. Two groups may name
// the same follow-up, and ActiveNewGroups would log an error for the second mention.
std::vector<int> QuestMirror::MissingFollowUps() const {
    std::vector<int> missing;
    for (const auto& group : quests.FindAllGroups()) {
        if (!group->completed || !StoredRecord(group->Id())) continue;
        for (const int groupId : group->Detail()->activeOnCompleteds) {
            if (!quests.FindGroup(groupId) && !StoredRecord(groupId)) ListExt::AddUnique(missing, groupId);
        }
    }
    return missing;
}

} // namespace zelto
