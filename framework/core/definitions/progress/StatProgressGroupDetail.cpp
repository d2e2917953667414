/*
 * Works out which step a value belongs to and what span of progress that step covers. Two kinds of
 * value come in: a statValue is the mark of a step and must match exactly, while a requireValue is
 * an amount of progress set against the steps' thresholds. The thresholds must ascend, or the next
 * step found would be the wrong one; Validate reports a list that does not. A track can also reach
 * a second one through StatProgressAsset, when its progress stat has a track of its own.
 */
#include "framework/core/definitions/progress/StatProgressGroupDetail.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/progress/StatProgressAsset.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {
namespace {

// Braces reject a silent conversion from int to float, hence the casts.
Range Between(int min, int max) {
    return {static_cast<float>(min), static_cast<float>(max)};
}

} // namespace

// The track takes over the stat's id, so here its own id and statId are equal.
StatProgressGroupDetail::StatProgressGroupDetail(const StatDefinition& stat)
    : BaseData(stat.id, stat.name), type(stat.progressType), statId(stat.id) {}

void StatProgressGroupDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("type", type);
    f.Optional("stepValue", stepValue);
    f.Optional("statId", statId);
    f.Optional("bufferedStatId", bufferedStatId);
    f.Optional("progressId", progressId);
    f.Optional("bufferedProgressId", bufferedProgressId);
    f.Optional("accumulatable", accumulatable);
    f.Optional("loopProgress", loopProgress);
    f.Optional("loopProgressType", loopProgressType);
    f.Optional("premiumReward", premiumReward);
    f.Optional("premiumStatId", premiumStatId);
    f.Optional("linkedProgress", linkedProgress);
    f.Optional("linkedStatId", linkedStatId);
    f.Optional("progresses", progresses);
}

void StatProgressGroupDetail::Validate(Problems& problems) {
    ReportDuplicateIds(progresses, problems);
    // Equal neighbours pass; only a step lower than the one before it is reported.
    if (!std::ranges::is_sorted(progresses, {}, &ProgressDetail::requireValue)) {
        problems.Add("the steps of '" + name + "' are not in the order of their requireValue");
    }
}

const ProgressDetail* StatProgressGroupDetail::Find(int stepId) const {
    return FindById(progresses, stepId);
}

const ProgressDetail* StatProgressGroupDetail::FindByStatValue(int statValue) const {
    return FindBy(progresses, &ProgressDetail::statValue, statValue);
}

const ProgressDetail* StatProgressGroupDetail::FindByRequireValue(int requireValue) const {
    // With steps at 0, 100 and 250, a progress of 120 reaches the step at 100.
    return FindLastReached(progresses, requireValue);
}

const ProgressDetail* StatProgressGroupDetail::After(const ProgressDetail& step) const {
    // Each step is looked at as the predecessor of step i, so the last one is never matched, and a
    // list of one or none goes straight to null.
    for (size_t i = 1; i < progresses.size(); ++i) {
        if (&progresses[i - 1] == &step) return &progresses[i];
    }
    return nullptr;
}

Range StatProgressGroupDetail::GetRange(int statValue) const {
    const ProgressDetail* current = FindByStatValue(statValue);
    if (!current) throw std::invalid_argument(name + " has no step " + std::to_string(statValue));

    const int reached = current->requireValue;
    // Strictly greater, so steps that share the current threshold are passed over and do not end
    // the bar.
    const auto next = std::ranges::find_if(progresses, [&](const auto& step) { return step.requireValue > reached; });
    const bool accumulates = type == StatProgressType::Passive && accumulatable;
    // With steps at 0, 100 and 250, the step at 100 spans 0 to 250, or 100 to 250 on an
    // accumulatable Passive track. The last step ends at its own threshold, so there the
    // accumulating span is 250 to 250.
    return Between(accumulates ? reached : 0, next == progresses.end() ? reached : next->requireValue);
}

Range StatProgressGroupDetail::GetLoopRange(int statValue) const {
    // Without a width there are no loops, and the division below would be by zero.
    if (stepValue == 0) return {};
    // Integer division drops the remainder: with a stepValue of 50, a statValue of 120 gives 2
    // whole loops and the range 100 to 150.
    const int low = stepValue * (statValue / stepValue);
    // The sum is made in 64 bits and then clamped, as it could overflow an int.
    return Between(low, Saturate<int>(int64_t{low} + stepValue));
}

const StatProgressGroupDetail* StatProgressGroupDetail::LinkedGroup() const {
    // progressId is a stat's id, not a track's, so the search is by stat. It too gives null when
    // that stat has no track.
    return linkedProgress ? StatProgressAsset::Ins()->FindGroupByStat(progressId) : nullptr;
}

std::vector<const ProgressDetail*> StatProgressGroupDetail::FindLinkedProgresses(int statValue) const {
    const StatProgressGroupDetail* linked = LinkedGroup();
    const ProgressDetail* from = FindByStatValue(statValue);
    if (type != StatProgressType::Passive || !linked || !from) return {};

    const ProgressDetail* until = After(*from);
    return PointersWhere(linked->progresses, [&](const ProgressDetail& step) {
        // The upper bound is exclusive: between steps at 100 and 250, linked steps from 100 to 249
        // belong here and one at 250 to the next. The last step has no upper bound.
        return step.requireValue >= from->requireValue && (!until || step.requireValue < until->requireValue);
    });
}

} // namespace zelto
