// A progress track over one of the player's stats.
#pragma once

#include "framework/core/definitions/progress/ProgressDetail.h"
#include "framework/core/definitions/properties/StatDefinition.h"

namespace zelto {

// An Active track compares its stat with the steps' `requireValue`. On a Passive one the stat marks the step reached,
// and `progressId` names the stat that is compared.
struct StatProgressGroupDetail : BaseData {
    StatProgressGroupDetail() = default;
    explicit StatProgressGroupDetail(const StatDefinition& stat);

    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    const ProgressDetail* Find(int stepId) const;
    const ProgressDetail* FindByStatValue(int statValue) const;
    // The step that so much progress reaches.
    const ProgressDetail* FindByRequireValue(int requireValue) const;
    // Null after the last step.
    const ProgressDetail* After(const ProgressDetail& step) const;

    // The span of a step's progress bar. Throws when no step has that value.
    Range GetRange(int statValue) const;
    Range GetLoopRange(int statValue) const;

    // The track of the progress stat, when `linkedProgress` is set.
    const StatProgressGroupDetail* LinkedGroup() const;
    // The linked track's steps that lie within one step of this Passive track.
    std::vector<const ProgressDetail*> FindLinkedProgresses(int statValue) const;

    StatProgressType type = StatProgressType::Passive;
    int stepValue = 1; // the width of one loop
    int statId = 0;
    int bufferedStatId = NoId; // when set, views read the reached step from it
    int progressId = NoId;
    int bufferedProgressId = NoId;
    bool accumulatable = false; // progress doesn't restart at each step
    bool loopProgress = false;
    StatProgressLoopType loopProgressType = StatProgressLoopType::Restart;
    bool premiumReward = true;
    int premiumStatId = NoId;
    bool linkedProgress = false;
    int linkedStatId = NoId;
    std::vector<ProgressDetail> progresses; // by ascending requireValue
};

} // namespace zelto
