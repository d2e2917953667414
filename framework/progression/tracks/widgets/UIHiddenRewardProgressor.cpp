/*
 * Follows one stat's track and turns each change into a bar animation, followed by an optional
 * claim. SetStat binds the track and subscribes; a notification then reaches UpdateProgress, which
 * either moves the bar within its loop or fills it before showing the next one. The claim waits
 * for the same duration, and its rewards go out through onClaimReward.
 */
#include "framework/progression/tracks/widgets/UIHiddenRewardProgressor.h"

#include "engine/core/maths/Numbers.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/progress/StatProgressAsset.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/tracks/UserProgress.h"

namespace zelto {

REGISTER_CLASS(UIHiddenRewardProgressor);

void UIHiddenRewardProgressor::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("stat", stat);
    f.Optional("progressText", progressText);
    f.Optional("progressor", progressor);
    f.Optional("autoClaim", autoClaim);
    f.Optional("progressDuration", progressDuration);
    f.Optional("useRatioDisplay", useRatioDisplay);
}

void UIHiddenRewardProgressor::OnAfterLoad() {
    if (!progressText) progressText = Get<Label>();
    if (!progressor) progressor = Get<ProgressBar>();
}

void UIHiddenRewardProgressor::OnEnable() {
    if (stat != NoId) SetStat(stat);
}

void UIHiddenRewardProgressor::OnDisable() {
    if (UserData::Ins()) UserData::Ins()->Unsubscribe(this);
}

void UIHiddenRewardProgressor::SetStat(int statId) {
    const StatProgressGroupDetail* track = StatProgressAsset::Ins()->FindGroupByStat(statId);
    stat = statId;
    // The base from which UpdateProgress measures the next change; enabling the widget again
    // renews it.
    lastValue = UserData::Stat(statId).AsInt();
    progressGroupDetail = track;
    progressGroup = track ? UserProgress::Ins()->FindGroup(track->id) : nullptr;
    UserData::Ins()->Unsubscribe(this);
    // No subscription is made without a bar, and UpdateProgress relies on this when it uses the
    // bar unchecked.
    if (!track || !progressor) return;
    UserData::Ins()->Subscribe(this, {std::to_string(track->statId), std::to_string(track->progressId)});
}

void UIHiddenRewardProgressor::UpdateProgress() {
    const int value = UserData::Stat(stat.id).AsInt();
    const int64_t change = std::abs(int64_t{value} - std::exchange(lastValue, value));
    const int full = Saturate<int>(progressor->Max());
    progressor->duration = progressDuration;

    // A change that covers the rest of the bar completes the loop. At 80 of 100, a change of 30 is
    // not below the missing 20, so the bar fills first; a change of 10 moves it directly.
    if (progressDuration <= 0 || change < full - Saturate<int>(progressor->Value())) {
        ShowLoop();
    } else {
        SetRange({progressor->Min(), progressor->Max()}, full);
        Tween::Delay(this, progressDuration, [this] {
            // The two phases share the bar, and the second runs in half the time. The next update
            // restores the full duration.
            progressor->duration /= 2;
            ShowLoop();
        });
    }
    Tween::Delay(this, progressDuration, [this] { AutoClaim(); });
}

void UIHiddenRewardProgressor::ShowLoop() {
    if (progressGroupDetail) SetRange(progressGroupDetail->GetLoopRange(lastValue), lastValue);
}

void UIHiddenRewardProgressor::SetRange(Range range, int value) {
    progressor->SetRange(range.min, range.max);
    progressor->SetValue(static_cast<float>(value));
    if (!progressText) return;
    // Ends the running count, or two of them would write to the same label.
    counting.Kill();
    counting = Tween::Int(this, Saturate<int>(progressor->Value()), value, progressor->duration,
                          [this, range](int64_t step) { SetProgressText(range, step); });
}

void UIHiddenRewardProgressor::SetProgressText(Range range, int64_t value) {
    // For a range of 100 to 150 and a value of 120, this shows 20/50 with the ratio display and
    // 120/150 without.
    const int64_t origin = useRatioDisplay ? Saturate<int64_t>(range.min) : 0;
    progressText->SetText(fmt::format("{}/{}", value - origin, Saturate<int64_t>(range.max) - origin));
}

void UIHiddenRewardProgressor::AutoClaim() {
    const auto granted = autoClaim ? ClaimRewards() : nullptr;
    // The list can be empty though rewards were waiting, since refused claims add nothing to it.
    if (granted && !granted->list.empty()) onClaimReward(granted);
}

std::shared_ptr<ConsumedRewards> UIHiddenRewardProgressor::ClaimRewards() {
    // A group is set only together with its detail, so this test covers the use of
    // progressGroupDetail below too.
    if (!progressGroup || progressGroup->CanClaims().empty()) return nullptr;
    // A vector of its own, so neither the sorting nor the claims in the loop disturb what is being
    // walked.
    std::vector<int> stepIds = progressGroup->CanClaims();
    std::ranges::sort(stepIds);

    auto all = std::make_shared<ConsumedRewards>();
    for (const int stepId : stepIds) {
        const ProgressDetail* step = progressGroupDetail->Find(stepId);
        const auto granted = UserProgress::Ins()->ClaimAndReturnConsumedRewards(progressGroup->Id(), step, false);
        if (granted) std::ranges::copy(granted->list, std::back_inserter(all->list));
    }
    return all;
}

} // namespace zelto
