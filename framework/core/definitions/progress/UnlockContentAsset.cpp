/*
 * Holds the unlock conditions and the contents that refer to them, and keeps the progress steps'
 * lists of content ids in line with those conditions. The conditions live in the base's groups,
 * while the contents are a separate list with its own lookup and its own check for duplicate ids.
 * After a content's condition changes, UpdateLinkedProgress has to be called to carry the change
 * to the steps.
 */
#include "framework/core/definitions/progress/UnlockContentAsset.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/progress/StatProgressAsset.h"

namespace zelto {
namespace {

void RemoveFromSteps(StatProgressGroupDetail& track, int contentId) {
    for (ProgressDetail& step : track.progresses) std::erase(step.unlockContentIds, contentId);
}

void AddToStep(StatProgressGroupDetail& track, int requireValue, int contentId) {
    // Only an exact threshold counts, and the first step with it is taken. Without one the content
    // is put on no step.
    const auto step = std::ranges::find(track.progresses, requireValue, &ProgressDetail::requireValue);
    if (step != track.progresses.end()) step->unlockContentIds.push_back(contentId);
}

} // namespace

REGISTER_CLASS(UnlockContentAsset);

void UnlockContentAsset::Describe(Fields& f) {
    BaseGroupAsset::Describe(f);
    f.Optional("unlockContents", unlockContents);
}

void UnlockContentAsset::Validate(Problems& problems) {
    BaseGroupAsset::Validate(problems);
    ReportDuplicateIds(unlockContents, problems);
}

std::vector<int> UnlockContentAsset::StatIds() const {
    std::vector<int> ids;
    // The group's own id is read here; for a group built from a stat it equals the stat's id.
    for (const UnlockConditionGroup* group : Groups()) ids.push_back(group->id);
    return ids;
}

const UnlockContentDetail* UnlockContentAsset::FindContent(int unlockContentId) const {
    // Searched from the end, so that the later of two equal ids is found first.
    const auto found =
        std::ranges::find(unlockContents.rbegin(), unlockContents.rend(), unlockContentId, &BaseData::id);
    return found == unlockContents.rend() ? nullptr : &*found;
}

// Refused before it is added: the list would otherwise hold two contents of one id.
void UnlockContentAsset::AddContent(UnlockContentDetail content) {
    if (FindContent(content.id)) throw std::invalid_argument("Another unlock content has the id of " + content.name);
    unlockContents.push_back(std::move(content));
}

void UnlockContentAsset::RemoveContent(int unlockContentId) {
    // Every content with the id goes. Steps that list the id keep it, and their UnlockContents
    // then holds null in its place.
    std::erase_if(unlockContents, [&](const UnlockContentDetail& content) { return content.id == unlockContentId; });
}

// Const for this catalogue only: it edits the tracks that StatProgressAsset holds.
void UnlockContentAsset::UpdateLinkedProgress(const UnlockContentDetail& content) const {
    std::vector<StatProgressGroupDetail>& tracks = StatProgressAsset::Ins()->groups;
    const UnlockConditionDetail* condition = FindCondition(content.conditionId);
    for (StatProgressGroupDetail& track : tracks) {
        // A content without a condition belongs to no step, so it is taken off all the tracks.
        if (!condition) RemoveFromSteps(track, content.id);
        if (!condition || track.statId != condition->statId) continue;

        const StatProgressGroupDetail* linked = track.LinkedGroup();
        // LinkedGroup gives a const pointer into this same list. Its distance from the start is
        // the index, which leads to the track in its editable form.
        StatProgressGroupDetail& target = linked ? tracks[linked - tracks.data()] : track;
        // Removed before it is added, so a repeated call does not list the content twice.
        RemoveFromSteps(target, content.id);
        if (!linked) {
            AddToStep(target, condition->requireValue, content.id);
        } else if (const ProgressDetail* step = track.FindByStatValue(condition->requireValue)) {
            // The condition's value is a mark on this track, and the linked track counts in
            // progress. If the step marked 3 requires 250, the content goes to the linked step
            // whose requireValue is 250.
            AddToStep(target, step->requireValue, content.id);
        }
    }
}

} // namespace zelto
