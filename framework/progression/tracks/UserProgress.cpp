/*
 * Owns the player's state of all tracks and is the way to change it. Each change goes to the group
 * first, then to Announce, then to a signal, and the Mirror methods listen to those signals to
 * queue the same change for the cloud document. Reading runs the other way: OnRemoteDataSync
 * merges the document's records into the groups, after which changes are queued as they happen.
 * Changes that a group refuses are neither announced nor mirrored.
 */
#include "framework/progression/tracks/UserProgress.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/progress/StatProgressAsset.h"
#include "framework/core/playerdata/LocalData.h"

namespace zelto {
namespace {

using remotedata::FirestoreUserData;
using remotedata::RemoteProgressGroup;

constexpr const char* ProgressesField = "Progresses";

// Group 7 is stored under "Progresses.7", and single fields hang below that path.
std::string PathOf(const StatProgressGroup& group) {
    return fmt::format("{}.{}", ProgressesField, group.Id());
}

// The lanes' loopStarts aren't part of the record, so the cloud never replaces them.
RemoteProgressGroup RecordOf(const StatProgressGroup& group) {
    return {.id = group.Id(),
            .premiumUnlocked = group.PaidPremium(),
            .canClaims = group.CanClaims(),
            .claimeds = group.Claimeds(),
            .premiumCanClaims = group.PremiumCanClaims(),
            .premiumClaimeds = group.PremiumClaimeds()};
}

} // namespace

void UserProgress::Describe(Fields& f) {
    f.Optional("groups", groups);
}

void UserProgress::OnLoad() {
    // The map is emptied and refilled, which drops saved groups whose track has no definition any
    // more.
    for (auto& [groupId, group] : std::exchange(groups, {})) {
        if (group && group->Detail()) groups.AddNew(groupId, std::move(group));
    }
    for (const StatProgressGroupDetail& track : StatProgressAsset::Ins()->groups) {
        // TryAdd leaves a loaded group as it is, so only tracks without saved state start blank.
        groups.TryAdd(track.id, std::make_shared<StatProgressGroup>(track));
    }
    onPremiumUnlocked.Add(this, &UserProgress::MirrorPremium);
    onClaimed.Add(this, &UserProgress::MirrorLane);
    onUnlocked.Add(this, &UserProgress::MirrorOpenLanes);
    onReset.Add(this, &UserProgress::MirrorGroup);
}

void UserProgress::UnlockProgress(int groupId, const ProgressDetail* progressDetail) {
    const auto group = FindGroup(groupId);
    if (!group || !progressDetail || !group->UpdateRewardCanClaim(*progressDetail)) return;
    Announce(*group);
    onUnlocked(*group);
}

void UserProgress::UnlockProgresses(int groupId, const std::vector<const ProgressDetail*>& progressDetails,
                                    bool premium) {
    const auto group = FindGroup(groupId);
    if (!group || (premium && !group->PaidPremium())) return;
    // All steps are tried before anything is announced, so a batch leads to one announcement and
    // one upload of the lists, however many steps open.
    bool hasOpened = false;
    for (const ProgressDetail* step : progressDetails) {
        if (step && group->UpdateRewardCanClaim(*step, premium)) hasOpened = true;
    }
    if (!hasOpened) return;
    Announce(*group);
    onUnlocked(*group);
}

bool UserProgress::UnlockPremium(int groupId) {
    const auto group = FindGroup(groupId);
    if (!group || !group->UnlockPremium()) return false;
    Announce(*group);
    onPremiumUnlocked(*group);
    return true;
}

void UserProgress::ClaimReward(int groupId, const ProgressDetail* progressDetail, bool premium) {
    ClaimAndReturnConsumedRewards(groupId, progressDetail, premium);
}

std::shared_ptr<ConsumedRewards> UserProgress::ClaimAndReturnConsumedRewards(int groupId,
                                                                             const ProgressDetail* progressDetail,
                                                                             bool premium) {
    const auto group = FindGroup(groupId);
    if (!group || !progressDetail) return nullptr;
    std::shared_ptr<ConsumedRewards> granted;
    {
        // The claim and its reward reach the disk in one write.
        const LocalData::Together together({this});
        granted = group->ClaimAndReturnConsumedRewards(*progressDetail, premium);
    }
    // A refused claim ends here. The block above has closed by now, so listeners run outside the
    // shared write.
    if (!granted) return nullptr;
    Announce(*group);
    onClaimed(*group, premium);
    return granted;
}

std::shared_ptr<StatProgressGroup> UserProgress::ResetGroup(int groupId) {
    const auto group = FindGroup(groupId);
    if (!group) return nullptr;
    group->Reset();
    Announce(*group);
    onReset(*group);
    return group;
}

// Steps that the document's own stats open, before its tracks are merged, must not shield our lists from that merge.
bool UserProgress::QueuesChanges() const {
    // While no document is at hand, changes are queued. Once one is, they wait until
    // hasMetDocument says that it has been handled.
    return IsMirrored() && (hasMetDocument || !RemoteData());
}

void UserProgress::MirrorGroup(const StatProgressGroup& group) {
    if (QueuesChanges()) FirestoreUserData::AddRequest(PathOf(group), ToValue(RecordOf(group)));
}

// Sends both lists whole, because a claim takes an id out of one and puts it into the other.
void UserProgress::MirrorLane(const StatProgressGroup& group, bool premium) {
    if (!QueuesChanges()) return;
    const StatProgressGroup::Lane& lane = premium ? group.premiumLane : group.freeLane;
    FirestoreUserData::AddRequest(PathOf(group), premium ? "PremiumCanClaims" : "CanClaims", ToValue(lane.canClaims));
    FirestoreUserData::AddRequest(PathOf(group), premium ? "PremiumClaimeds" : "Claimeds", ToValue(lane.claimeds));
}

void UserProgress::MirrorOpenLanes(const StatProgressGroup& group) {
    MirrorLane(group, false);
    // The premium lane can't have opened through UserProgress before it was paid for, so it is
    // left out until then.
    if (group.PaidPremium()) MirrorLane(group, true);
}

void UserProgress::MirrorPremium(const StatProgressGroup& group) {
    if (QueuesChanges()) FirestoreUserData::AddRequest(PathOf(group), "PremiumUnlocked", true);
    // The lane goes along with the flag. MirrorLane makes its own QueuesChanges test.
    MirrorLane(group, true);
}

// Each record is written with its group's own lists, not blank: the cloud wins the next read, and a blank record
// would forget the steps claimed meanwhile, which would then open and pay again.
void UserProgress::OnRemoteDataCreated(FirestoreUserData& document) {
    hasMetDocument = true;
    auto& records = document.progresses.emplace();
    for (const auto& [groupId, group] : groups) records[std::to_string(groupId)] = RecordOf(*group);
    FirestoreUserData::AddRequest(ProgressesField, ToValue(records));
}

void UserProgress::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.progresses) return OnRemoteDataCreated(document);
    // Must precede the loops below: with a document at hand, MirrorGroup queues nothing until this
    // is set.
    hasMetDocument = true;

    bool hasStaleRecords = false;
    for (const auto& [key, record] : *document.progresses) {
        // Matched by the id inside the record, not by its key in the map.
        if (const auto group = FindGroup(record.id)) {
            Merge(*group, record);
        } else {
            // This record belongs to no known track and can't be merged. It is removed by the full
            // rewrite below.
            hasStaleRecords = true;
        }
    }
    // A track that the document lacks gets its own lists too, for the reason given at OnRemoteDataCreated.
    for (const auto& [groupId, group] : groups) {
        if (document.progresses->TryAdd(std::to_string(groupId), RecordOf(*group))) MirrorGroup(*group);
    }
    // Comes after the merge, so the rewritten records carry the merged lists and not the ones held
    // before.
    if (hasStaleRecords) OnRemoteDataCreated(document);
    dirty = true;
}

// Changes the group directly and raises no signal, so what was just read from the cloud isn't
// queued to go back there.
void UserProgress::Merge(StatProgressGroup& group, const RemoteProgressGroup& record) {
    const auto take = [&](const char* field, const remotedata::RemoteIds& stored, std::vector<int>& ids) {
        // A field with a change still queued keeps the local ids, which are newer. With {3, 4}
        // here and {3} in the cloud, the result is {3, 4} if the field is held and {3} if not. A
        // list missing from the record empties ours.
        if (!FirestoreUserData::IsHeld(PathOf(group) + '.' + field)) ids = stored.value_or(std::vector<int>{});
    };
    // The cloud can unlock premium but never lock it again. The test for a held record keeps a
    // queued reset from being undone by the older flag.
    if (record.premiumUnlocked && !FirestoreUserData::IsHeld(PathOf(group))) group.UnlockPremium();
    take("CanClaims", record.canClaims, group.freeLane.canClaims);
    take("Claimeds", record.claimeds, group.freeLane.claimeds);
    take("PremiumCanClaims", record.premiumCanClaims, group.premiumLane.canClaims);
    take("PremiumClaimeds", record.premiumClaimeds, group.premiumLane.claimeds);
}

} // namespace zelto
