/*
 * Builds and animates the column of ladder rungs. MilestoneReward creates enough rows for the
 * longest ladder once, then refills them for each mode, so rows beyond the current ladder exist
 * but are blank and hidden. Marker walks and highlight sweeps are coroutines that share one
 * handle, so starting one stops the other, while the rows run their own fades. The current index
 * joins one walk to the next: an immediate move sets the start and an animated move climbs or
 * descends from it. MilestoneGameplay spawns the rows, refills them when enabled and plays the
 * timed panel.
 */
#include "games/blockpuzzle/ladder/MilestoneReward.h"

#include "engine/core/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/board/WaitTimeCache.h"
#include "games/blockpuzzle/data/Utility.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/blockpuzzle/screens/TQCanvasTop.h"

namespace tevrinquass {

REGISTER_CLASS(UIMilestone);
REGISTER_CLASS(MilestoneReward);
REGISTER_CLASS(MilestoneGameplay);

// Only the text is required, so the methods check each image, the particles and the canvas group
// before using them.
void UIMilestone::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("canvasGroup", canvasGroup);
    f.Required("milestoneText", milestoneText);
    f.Optional("hightLightImage", hightLightImage);
    f.Optional("hightLightAnchorImage", hightLightAnchorImage);
    f.Optional("progressImage", progressImage);
    f.Optional("doneImage", doneImage);
    f.Optional("checkImage", checkImage);
    f.Optional("doneSpriteNormal", doneSpriteNormal);
    f.Optional("doneSpriteAnchor", doneSpriteAnchor);
    f.Optional("progresspriteNormal", progresspriteNormal);
    f.Optional("progresspriteAnchor", progresspriteAnchor);
    f.Optional("particleSystem", particleSystem);
}

void UIMilestone::Show(const Ref<Image>& image, float alpha) {
    if (image) image->SetAlpha(alpha);
}

void UIMilestone::Fade(const Ref<Image>& image, float from, float to, float seconds) {
    if (!image) return;
    // Set first because the tween starts from the alpha the image has at that moment.
    image->SetAlpha(from);
    Tween::Fade(image, to, seconds);
}

void UIMilestone::SetMilestone(const MilestoneData* data) {
    if (!data) {
        Log::Info("Null milestoneData");
        GetNode().SetActive(false);
        return;
    }
    // The row keeps a pointer and not a copy, so the rung list must outlive the row or be assigned
    // again.
    milestoneData = data;
    IsAnchorPoint = data->IsAnchorPoint;
    const Sprite& done = IsAnchorPoint ? doneSpriteAnchor : doneSpriteNormal;
    const Sprite& marker = IsAnchorPoint ? progresspriteAnchor : progresspriteNormal;
    // An empty sprite leaves the image with the one it already has.
    if (doneImage && done) doneImage->SetSprite(done);
    if (progressImage && marker) progressImage->SetSprite(marker);
    const std::string amount = Utility::FormatNumberWithoutPostFix(data->Money, ',');
    milestoneText->SetText(IsAnchorPoint ? "<color=#F6E13B>$ " + amount + "</color>" : "$" + amount);
}

// Clearing the safe flag matters for hidden rows as well: the second pass of the sweep skips rows
// without it.
void UIMilestone::SetNone() {
    milestoneData = nullptr;
    IsAnchorPoint = false;
    milestoneText->SetText("$ 0");
    ResetAll();
}

void UIMilestone::ResetAll() {
    for (const Ref<Image>& image : {doneImage, checkImage, progressImage, hightLightImage, hightLightAnchorImage}) {
        // A fade still running would bring the alpha back up after it is set to 0.
        if (image) Tween::Kill(image);
        Show(image, 0);
    }
}

// At once, both the passed background and the tick appear. Otherwise only the background fades,
// from 0.6 to 1, and the tick keeps its alpha.
void UIMilestone::SetCompleteMilestone(bool immediate) {
    Log::Info("Completed!!!!!");
    if (immediate) {
        Show(doneImage, 1);
        Show(checkImage, 1);
        return;
    }
    Fade(doneImage, 0.6f, 1, 0.1f);
}

void UIMilestone::SetEnableProgressImmediate(bool enable) {
    if (!progressImage) return;
    Tween::Kill(progressImage);
    progressImage->SetAlpha(enable ? 1 : 0);
}

void UIMilestone::SetEnableProgress(bool enable) {
    if (!progressImage) return;
    Tween::Kill(progressImage);
    // Starts from the current alpha, so a reversal halfway through does not jump.
    Tween::Fade(progressImage, enable ? 1 : 0, 0.4f).Ease(Ease::OutCubic);
}

void UIMilestone::SetEnableNotifyByDotween(bool enable) {
    if (!progressImage) return;
    Tween::Kill(progressImage);
    if (enable) {
        Fade(progressImage, 0, 1, 0.5f);
        return;
    }
    progressImage->SetAlpha(1);
    const Ref<Image> marker = progressImage;
    // The fade stops at 0.1 and the callback then cuts to 0, so the marker ends fully off.
    Tween::Fade(marker, 0.1f, 0.5f).OnComplete(this, [marker] { marker->SetAlpha(0); });
}

// One blink lasts 1 s, longer than the step between rows, so a climb at 0.1 s per row has about
// ten rows blinking at once and a descent at 0.25 s about four.
void UIMilestone::SetHightLightNotifyByDotween(bool isCompleted) {
    if (!progressImage) return;
    Tween::Kill(progressImage);
    if (isCompleted) SetCompleteMilestone(true);
    const Ref<Image> marker = progressImage;
    marker->SetAlpha(0);
    // The sequence is created on the component but then targeted at the marker image, so the
    // methods that stop the marker's tweens stop the whole blink with it.
    Tween::Sequence(this)
        .Then(Tween::Fade(marker, 1, 0.5f))
        .ThenCall(this, [marker] { marker->SetAlpha(1); })
        .Then(Tween::Fade(marker, 0.1f, 0.5f))
        .ThenCall(this, [marker] { marker->SetAlpha(0); })
        .Target(marker);
}

// The reset also stops an earlier flash, so a repeated sweep starts clean on each row.
void UIMilestone::HightLightImage() {
    ResetAll();
    if (!hightLightImage) return;
    const Ref<Image> flash = hightLightImage;
    flash->SetAlpha(1);
    Tween::Fade(flash, 0.1f, 1).Delay(0.2f).OnComplete(this, [flash] { flash->SetAlpha(0); });
}

void UIMilestone::HightLightAnchor(bool immediate) {
    if (!hightLightAnchorImage) return;
    const Ref<Image> flash = hightLightAnchorImage;
    Tween::Kill(flash);
    // Shown at once, the flash stays lit until ResetAll or another flash takes it over.
    if (immediate) {
        flash->SetAlpha(1);
        return;
    }
    flash->SetAlpha(0);
    Tween::Sequence(this)
        .Then(Tween::Fade(flash, 1, 0.5f))
        .Then(Tween::Fade(flash, 0.1f, 1.5f))
        .ThenCall(this, [flash] { flash->SetAlpha(0); })
        .Target(flash);
}

void UIMilestone::PlayVFX(bool enable) {
    if (!particleSystem) return;
    if (enable) {
        particleSystem->Play();
    } else {
        particleSystem->Stop();
    }
}

void UIMilestone::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

// Alphas stay where the fades stopped; ResetAll is what clears them. The node is included because
// the pulse of the marked row scales it.
void UIMilestone::KillTweens() {
    Tween::Kill(GetNode());
    Tween::Kill(this);
    for (const Ref<Image>& image : {doneImage, checkImage, progressImage, hightLightImage, hightLightAnchorImage}) {
        if (image) Tween::Kill(image);
    }
}

void MilestoneReward::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("uIMilestonePrefab", uIMilestonePrefab);
    f.Optional("parentTransform", parentTransform);
}

// Can be called again: the old rows are destroyed first. Without a config the list stays empty,
// which the other methods accept.
void MilestoneReward::SpawnMilestones() {
    for (const Ref<UIMilestone>& row : uIMilestones) {
        if (row) row->GetNode().Destroy();
    }
    uIMilestones.clear();
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    MilestoneDatas =
        config && config->MoneyAdventureConfig ? config->MoneyAdventureConfig->MaxMilestoneDatas() : nullptr;
    if (!MilestoneDatas) return;
    // Without an authored parent, the rows go under this node.
    const Ref<Node> parent = parentTransform ? parentTransform : Ref<Node>(&GetNode());
    for (const MilestoneData& rung : *MilestoneDatas) {
        const Ref<UIMilestone> row = uIMilestonePrefab.Instantiate(parent);
        if (!row) continue;
        // Passes the address of the element in the config's list, hence the reference in the loop;
        // a copied rung would leave the row with a dangling pointer.
        row->SetMilestone(&rung);
        row->ResetAll();
        uIMilestones.push_back(row);
    }
}

// No rows are created here, so SpawnMilestones has to come first. With 15 rows and a ladder of 10,
// rows 0 to 9 are filled and rows 10 to 14 are blanked and hidden.
void MilestoneReward::ResetMilestone(MoneyModeEnum mode) {
    moneyMode = mode;
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    MilestoneDatas =
        config && config->MoneyAdventureConfig ? config->MoneyAdventureConfig->GetListMilestoneData(mode) : nullptr;
    const int count = MilestoneDatas ? static_cast<int>(MilestoneDatas->size()) : 0;
    for (int i = 0; i < RowCount(); ++i) {
        const Ref<UIMilestone>& row = uIMilestones[static_cast<size_t>(i)];
        // A list filled anew starts blank: a look left by another ladder would mark rungs this run never passed.
        if (i < count) {
            row->GetNode().SetActive(true);
            row->SetMilestone(&(*MilestoneDatas)[static_cast<size_t>(i)]);
            row->ResetAll();
        } else {
            row->SetNone();
            row->GetNode().SetActive(false);
        }
    }
    Tween::Delay(this, 0.05f, [this] {
        const Ref<TQCanvasTop> top = TQCanvasTop::Ins();
        if (!top) {
            Log::Info("TQcanvasTop null!!");
            return;
        }
        // Checked when the delay ends, since the list may have been hidden or emptied in the
        // meantime.
        if (GetNode().IsActive() && !uIMilestones.empty())
            top->SetSizeForUIMilestone(uIMilestones[0]->GetNode().Size());
    }).Scaled();
}

// An index outside the rows gives null, which lets callers pass a streak without checking it
// first.
Ref<UIMilestone> MilestoneReward::GetMilestoneByIndex(int index) const {
    if (index < 0 || index >= RowCount()) return nullptr;
    return uIMilestones[static_cast<size_t>(index)];
}

void MilestoneReward::EnableProgressImg(bool enable, int index) {
    // Also keeps the modulo below from dividing by zero.
    if (uIMilestones.empty()) return;
    // The second addition and modulo make negative indices wrap as well: with 15 rows, 15 marks
    // row 0 and -1 marks row 14.
    const int marked = ((index % RowCount()) + RowCount()) % RowCount();
    for (int i = 0; i < RowCount(); ++i)
        uIMilestones[static_cast<size_t>(i)]->SetEnableProgressImmediate(enable && i == marked);
}

void MilestoneReward::MoveImageProgress(int index, bool immediate) {
    // Two walks at once would both drive the markers and the current index.
    routine.Stop();
    if (immediate) {
        // Stored as given, while the marker wraps; an animated walk stores the wrapped index.
        currentIndex = index;
        EnableProgressImg(true, index);
        return;
    }
    if (uIMilestones.empty()) return;
    routine = StartRoutine(this, MoveMarker(((index % RowCount()) + RowCount()) % RowCount()));
}

Routine MilestoneReward::MoveMarker(int target) {
    // The index changes only when a walk finishes, so after one that was stopped midway the next
    // starts from the same row again.
    const int from = currentIndex;
    EnableProgressImg(false, 0);
    // Climbing from 2 to 4 marks rows 0 and 1 passed at once, blinks rows 2 and 3 as they are
    // passed, and fades the marker in on row 4. The pulse starts after three steps, 0.3 s. With an
    // equal start and target, only the marker and the pulse remain.
    if (target >= from) {
        for (int i = 0; i < from; ++i) {
            if (const Ref<UIMilestone> row = GetMilestoneByIndex(i)) row->SetCompleteMilestone(true);
        }
        for (int i = from; i <= target; ++i) {
            if (const Ref<UIMilestone> row = GetMilestoneByIndex(i)) {
                if (i < target) {
                    row->SetHightLightNotifyByDotween(true);
                } else {
                    row->SetEnableNotifyByDotween(true);
                }
            }
            co_await WaitTimeCache::Wait0_1;
        }
        if (const Ref<UIMilestone> row = GetMilestoneByIndex(target)) {
            Node& node = row->GetNode();
            // The pulse swings between the current scale and 1.05, so it has to start from 1. It
            // has no end of its own; StopRows ends it.
            node.SetLocalScale(1);
            Tween::Scale(node, 1.05f, 1).Ease(Ease::InOutSine).Yoyo();
        }
        currentIndex = target;
        co_return;
    }
    // On the way down, the passed looks are cleared first and none are set again. From 4 to 2,
    // rows 4 and 3 blink, then row 2 takes the marker, without a pulse.
    for (const Ref<UIMilestone>& row : uIMilestones) row->ResetAll();
    for (int i = from; i >= target; --i) {
        if (const Ref<UIMilestone> row = GetMilestoneByIndex(i)) {
            if (i > target) {
                row->SetHightLightNotifyByDotween(false);
            } else {
                row->SetEnableNotifyByDotween(true);
            }
        }
        co_await WaitTimeCache::Wait0_25;
    }
    currentIndex = target;
}

void MilestoneReward::EnableCurrentProgress(bool enable) {
    if (const Ref<UIMilestone> row = GetMilestoneByIndex(currentIndex)) row->SetEnableProgress(enable);
}

void MilestoneReward::Refresh() {
    for (const Ref<UIMilestone>& row : uIMilestones) row->ResetAll();
}

void MilestoneReward::PlayInitHightLight() {
    routine.Stop();
    routine = StartRoutine(this, SweepHighlights(0.1f, false));
}

void MilestoneReward::PlayInitHightLightWithSound() {
    routine.Stop();
    routine = StartRoutine(this, SweepHighlights(3.9f, true));
}

// The first pass spends 0.1 s on each row, hidden ones included, so the pause begins later the
// more rows were spawned. The second pass visits safe rungs only.
Routine MilestoneReward::SweepHighlights(float pause, bool voiced) {
    for (const Ref<UIMilestone>& row : uIMilestones) {
        row->HightLightImage();
        co_await WaitTimeCache::Wait0_1;
    }
    co_await WaitTimeCache::Get(pause);
    // Silent sweeps use 0.5 s between safe rungs; voiced ones use 1 s for M500K and 0.7 s for any
    // other mode.
    const float between = !voiced ? 0.5f : moneyMode == MoneyModeEnum::M500K ? 1.0f : 0.7f;
    int point = 0;
    for (const Ref<UIMilestone>& row : uIMilestones) {
        if (!row->IsAnchorPoint) continue;
        row->HightLightAnchor(false);
        // The sound index counts safe rungs, not rows: with safe rungs on rows 4 and 9, they play
        // points 0 and 1.
        if (const auto sound = SoundManager::Ins(); sound && voiced) sound->PlayPoint(point++);
        co_await WaitTimeCache::Get(between);
    }
}

void MilestoneReward::StopRows() {
    // The coroutine goes first, or its next step could start new fades on rows already stopped.
    routine.Stop();
    for (const Ref<UIMilestone>& row : uIMilestones) {
        if (!row) continue;
        row->KillTweens();
        // A stopped pulse leaves the row somewhere between 1 and 1.05.
        row->GetNode().SetLocalScale(1);
    }
}

void MilestoneReward::OnDisable() {
    StopRows();
}

void MilestoneGameplay::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("overlay", overlay);
    f.Required("milestoneReward", milestoneReward);
}

void MilestoneGameplay::OnCreate() {
    milestoneReward->SpawnMilestones();
}

void MilestoneGameplay::OnEnable() {
    // Refilled each time the panel is enabled, so it follows a mode changed while it was hidden.
    milestoneReward->ResetMilestone(StreakProperty::MoneyModeEnum);
}

Tween MilestoneGameplay::StartAdventure() {
    // Activated first, so that a hidden panel gets its rows filled before the markers are touched.
    GetNode().SetActive(true);
    const Ref<Node> frame = overlay;
    const Ref<MilestoneReward> list = milestoneReward;
    Tween::Kill(frame);
    list->StopRows();
    frame->SetActive(true);
    frame->SetLocalScale(0);
    list->EnableProgressImg(false, 0);
    return Tween::Sequence(this)
        .Then(Tween::Scale(frame, 1.0f, 0.3f).Ease(Ease::OutBack))
        .ThenCall(this, [frame] { frame->SetLocalScale(1); })
        .ThenWait(0.1f)
        .ThenCall(this, [list] { list->MoveImageProgress(StreakProperty::PrevStreak, true); })
        .ThenWait(0.5f)
        .ThenCall(this, [list] { list->MoveImageProgress(StreakProperty::CurrentStreak, false); })
        .ThenWait(1.2f)
        .Then(Tween::Scale(frame, 0.0f, 0.2f).Ease(Ease::OutBack))
        .ThenWait(0.2f);
}

const MilestoneData* MilestoneGameplay::GetMilestoneData() const {
    const Ref<UIMilestone> row = milestoneReward->GetMilestoneByIndex(StreakProperty::CurrentStreak);
    // Null when the streak lies outside the rows, and also when its row was blanked by SetNone.
    return row ? row->Data() : nullptr;
}

} // namespace tevrinquass
