// The catalogue of progress tracks.
#pragma once

#include "engine/core/Event.h"
#include "framework/core/definitions/progress/StatProgressGroupDetail.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace zelto {

// Lookups take different keys: a track's own id, the stat it runs over, or the stat that measures
// its progress.
class StatProgressAsset : public SingletonScriptObject<StatProgressAsset> {
public:
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    std::vector<int> StatIds() const;
    const StatProgressGroupDetail* FindGroup(int groupId) const;
    const StatProgressGroupDetail* FindGroupByStat(int statId) const;
    const StatProgressGroupDetail* FindGroupByProgress(int progressId) const;

    // These throw for a stat without a track.
    Range GetRange(int statId, int statValue) const;
    // Matches the step's statValue exactly and gives null when no step has it, where GetRange
    // throws.
    const ProgressDetail* Find(int statId, int statValue) const;
    const ProgressDetail* FindByRequire(int statId, int requireValue) const;

    // Gives the existing track when the stat has one.
    StatProgressGroupDetail* CreateGroup(const StatDefinition* stat);
    void DeleteGroup(const StatDefinition& stat);
    void UpdateProgressType(const StatDefinition& stat);

    // Held by value: CreateGroup and DeleteGroup can move the tracks, so pointers from the find
    // calls must not be kept across them.
    std::vector<StatProgressGroupDetail> groups;
    Event<> onGroupChanged;

private:
    const StatProgressGroupDetail& TrackOf(int statId) const;
    // Gives end() when the stat has no track, so check before dereferencing.
    std::vector<StatProgressGroupDetail>::iterator PlaceOf(const StatDefinition& stat);
};

} // namespace zelto
