/*
 * Keeps the list of progress tracks and answers questions about a stat's steps. Those calls go
 * through TrackOf, which throws when the stat has no track, and the track then does the work. The
 * editing calls find their track through PlaceOf instead, where a missing track is an ordinary
 * case.
 */
#include "framework/core/definitions/progress/StatProgressAsset.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {

REGISTER_CLASS(StatProgressAsset);

void StatProgressAsset::Describe(Fields& f) {
    f.Optional("groups", groups);
}

void StatProgressAsset::Validate(Problems& problems) {
    ReportDuplicateIds(groups, problems);
}

std::vector<int> StatProgressAsset::StatIds() const {
    std::vector<int> ids;
    for (const StatProgressGroupDetail& track : groups) ids.push_back(track.statId);
    return ids;
}

const StatProgressGroupDetail* StatProgressAsset::FindGroup(int groupId) const {
    return FindById(groups, groupId);
}

const StatProgressGroupDetail* StatProgressAsset::FindGroupByStat(int statId) const {
    return FindBy(groups, &StatProgressGroupDetail::statId, statId);
}

const StatProgressGroupDetail* StatProgressAsset::FindGroupByProgress(int progressId) const {
    // Tracks without a progress stat hold NoId, so a search for NoId would match one of them.
    return FindBy(groups, &StatProgressGroupDetail::progressId, progressId);
}

Range StatProgressAsset::GetRange(int statId, int statValue) const {
    return TrackOf(statId).GetRange(statValue);
}

const ProgressDetail* StatProgressAsset::Find(int statId, int statValue) const {
    return TrackOf(statId).FindByStatValue(statValue);
}

const ProgressDetail* StatProgressAsset::FindByRequire(int statId, int requireValue) const {
    return TrackOf(statId).FindByRequireValue(requireValue);
}

StatProgressGroupDetail* StatProgressAsset::CreateGroup(const StatDefinition* stat) {
    if (!stat) return nullptr;
    // An existing track is returned as it stands, and no event is raised because the list has not
    // changed.
    if (const auto track = PlaceOf(*stat); track != groups.end()) return &*track;
    groups.emplace_back(*stat);
    // Raised once the track is in the list, so that listeners can find it. They must not add or
    // erase tracks themselves, since back() is read after they return.
    onGroupChanged();
    return &groups.back();
}

void StatProgressAsset::DeleteGroup(const StatDefinition& stat) {
    if (const auto track = PlaceOf(stat); track != groups.end()) groups.erase(track);
    // Raised even when the stat had no track to erase.
    onGroupChanged();
}

void StatProgressAsset::UpdateProgressType(const StatDefinition& stat) {
    // The track holds its own copy of the type from when it was made, so a change on the stat has
    // to be carried over here. No event follows.
    if (const auto track = PlaceOf(stat); track != groups.end()) track->type = stat.progressType;
}

const StatProgressGroupDetail& StatProgressAsset::TrackOf(int statId) const {
    const StatProgressGroupDetail* track = FindGroupByStat(statId);
    if (!track) throw std::invalid_argument("Group by stat id does not exists!");
    return *track;
}

std::vector<StatProgressGroupDetail>::iterator StatProgressAsset::PlaceOf(const StatDefinition& stat) {
    return std::ranges::find(groups, stat.id, &StatProgressGroupDetail::statId);
}

} // namespace zelto
