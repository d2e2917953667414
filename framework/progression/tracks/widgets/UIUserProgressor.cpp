/*
 * Drives a bar through the levels of a track, along with a label, ticks and the next reward.
 * OnStart finds the track and subscribes to its stat and its progress; UpdateProgress then either
 * moves the bar within the level or, when the level has changed, runs it to one end and lets
 * EnterLevel continue in the new range. The stored lastValue is the level on show, and the range,
 * label and ticks all depend on it.
 */
#include "framework/progression/tracks/widgets/UIUserProgressor.h"

#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/progress/StatProgressAsset.h"
#include "framework/core/definitions/records/Lookup.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/ui/rewards/UIRewardDetail.h"

namespace zelto {
namespace {

using Steps = std::vector<const ProgressDetail*>;

int StatOf(int statId) {
    return UserData::Stat(statId).AsInt();
}

void SetRange(ProgressBar& bar, Range range, int value) {
    bar.SetRange(range.min, range.max);
    bar.SetValue(static_cast<float>(value));
}

// Strictly above, so a mark just reached is skipped: marks 10, 20 and 30 with a value of 20 give
// 30. It takes the first match, which is the nearest only if the steps ascend. Null when none is
// left.
const ProgressDetail* FirstAbove(const Steps& steps, int ProgressDetail::* mark, int value) {
    const auto found = std::ranges::find_if(steps, [&](const ProgressDetail* step) { return step->*mark > value; });
    return found == steps.end() ? nullptr : *found;
}

} // namespace

REGISTER_CLASS(UIUserProgressor);

void UIUserProgressor::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("stat", stat);
    f.Optional("target", target);
    f.Optional("progressor", progressor);
    f.Optional("prefix", prefix);
    f.Optional("suffix", suffix);
    f.Optional("autoUpdate", autoUpdate);
    f.Optional("lineContainer", lineContainer);
    f.Optional("vertical", vertical);
    f.Optional("cursor", cursor);
    f.Optional("rewards", rewards);
    f.Optional("bufferProgressor", bufferProgressor);
}

void UIUserProgressor::OnAfterLoad() {
    if (!target) target = Get<Label>();
    if (!progressor) progressor = Get<ProgressBar>();
}

void UIUserProgressor::OnStart() {
    if (stat == NoId || !progressor) return;
    lastValue = StatOf(stat);
    progressGroup = StatProgressAsset::Ins()->FindGroupByStat(stat);
    if (!progressGroup) return;

    const bool isActive = progressGroup->type == StatProgressType::Active;
    // The buffer must measure the same thing as the main bar, which is the stat on an Active track
    // and the progress on others.
    bufferStat = isActive ? progressGroup->bufferedStatId : progressGroup->bufferedProgressId;
    // The label too, or it would stand empty until the next change of level.
    ShowLevel(lastValue);
    if (!autoUpdate) UpdateProgress();
    UserData::Ins()->Subscribe(this,
                               {std::to_string(progressGroup->statId), std::to_string(progressGroup->progressId)});
}

void UIUserProgressor::OnNotify(IObservable&, const Scopes&) {
    // With autoUpdate off, changes are ignored here and appear only when UpdateProgress is called
    // from outside.
    if (autoUpdate) UpdateProgress();
}

void UIUserProgressor::UpdateProgress() {
    // Still null before OnStart, or when that found no stat, bar or track.
    if (!progressGroup) return;
    if (progressGroup->accumulatable) UpdateAccumulatedProgress();
    UpdateReward();
}

int UIUserProgressor::ShownProgress() const {
    return StatOf(UseBuffer() ? bufferStat : progressGroup->progressId);
}

// The range and label come from lastValue, not from the argument, so lastValue must be up to date
// before the call.
void UIUserProgressor::ShowLevel(int value) {
    const Range range = progressGroup->GetRange(lastValue);
    SetRange(*progressor, range, value);
    if (UseBuffer()) SetRange(*bufferProgressor, range, StatOf(bufferStat));
    if (target) target->SetText(Terms::Get(prefix) + std::to_string(lastValue) + Terms::Get(suffix));
}

void UIUserProgressor::UpdateAccumulatedProgress() {
    const int level = StatOf(progressGroup->statId);
    if (level == lastValue) {
        progressor->SetValue(static_cast<float>(StatOf(progressGroup->progressId)));
        if (UseBuffer()) bufferProgressor->SetValue(static_cast<float>(StatOf(bufferStat)));
        return UpdateLines();
    }
    // Stores the new level before the delay, so a further notification in the meantime doesn't
    // take it for another change.
    const bool rose = level > std::exchange(lastValue, level);
    progressor->SetValue(rose ? progressor->Max() : progressor->Min());
    // Gives the bar time to reach its end. From level 3 to 4 it fills up first, and only then
    // starts over in the range of level 4.
    Tween::Delay(this, progressor->duration, [this, rose] { EnterLevel(rose); });
}

void UIUserProgressor::EnterLevel(bool rose) {
    const Range range = progressGroup->GetRange(lastValue);
    progressor->SetRange(range.min, range.max);
    // Starts from the end that the bar enters by, the bottom after a rise and the top after a
    // fall, so that ShowLevel moves it on from there.
    progressor->SetValueAtOnce(rose ? range.min : range.max);
    // The progress is read only now, so changes made during the delay are included.
    ShowLevel(StatOf(progressGroup->progressId));
    UpdateLines();
}

// The mark depends on the track: the stat against requireValue when Active, the shown progress
// against requireValue when accumulatable, and otherwise the stat against statValue.
const ProgressDetail* UIUserProgressor::NextStep() const {
    const StatProgressGroupDetail& track = *progressGroup;
    if (track.type == StatProgressType::Active) {
        return FirstAbove(PointersTo(track.progresses), &ProgressDetail::requireValue, StatOf(track.statId));
    }
    const Steps steps = track.linkedProgress ? track.FindLinkedProgresses(lastValue) : PointersTo(track.progresses);
    return track.accumulatable ? FirstAbove(steps, &ProgressDetail::requireValue, ShownProgress())
                               : FirstAbove(steps, &ProgressDetail::statValue, StatOf(track.statId));
}

void UIUserProgressor::UpdateReward() {
    // After the last step there is no next one, and the reward shown before is left in place.
    if (const ProgressDetail* next = rewards ? NextStep() : nullptr) rewards->SetData(next->reward);
}

// Turns a share of the container into an offset from its pivot: with size 200 and pivot 0.5, a
// share of 0.25 gives -50.
Vec2 UIUserProgressor::AlongLines(float share) const {
    const Vec2 point = (share - lineContainer->Pivot()) * lineContainer->Size();
    return vertical ? Vec2(0, point.y) : Vec2(point.x, 0);
}

void UIUserProgressor::UpdateLines() {
    if (!lineContainer) return;
    // Hides all ticks first, as an earlier level may have used more of them than this one does.
    for (const Ref<Node>& line : lineContainer->ChildRefs()) line->SetActive(false);
    const Steps steps = progressGroup->FindLinkedProgresses(lastValue);
    const ProgressDetail* next = FirstAbove(steps, &ProgressDetail::requireValue, ShownProgress());
    const int count = static_cast<int>(steps.size());

    // Ticks stand only between steps, so 4 steps give three, at 0.25, 0.5 and 0.75. Child 0 is
    // left out as the pattern, and without it no tick can be made.
    for (int i = 1; i < count && lineContainer->ChildCount() > 0; ++i) {
        // One clone is enough for each pass, since i grows by one and the children before it exist
        // already.
        if (lineContainer->ChildCount() <= i) Clone(Ref<Node>(&lineContainer->Child(0)), lineContainer);
        Node& line = lineContainer->Child(i);
        line.SetActive(true);
        line.SetAnchoredPosition(AlongLines(static_cast<float>(i) / static_cast<float>(count)));
        if (cursor && steps[static_cast<size_t>(i)] == next) cursor->SetAnchoredPosition(line.AnchoredPosition());
    }
    // With every step reached, the cursor goes to the far end.
    if (cursor && !next) cursor->SetAnchoredPosition(AlongLines(1));
}

} // namespace zelto
