/*
 * Plays the water streak's screens. WaterStreakPopup hands its UIStreakRuntime to
 * UIWaterStreak::Build, which lays out the buttons and presets the water; once the popup has
 * finished opening, Show starts the routine that scrolls, moves the water and raises a panel. The
 * panels don't touch the streak themselves: they report through callbacks to UIWaterStreak, which
 * calls WaterStreakSystem and closes the popup. Milestones are known by their index in the
 * configuration, a negative one meaning none reached. The home button opens the same popup without
 * the automatic panel, and the keep-streak warning stands apart from this flow.
 */
#include "games/watersort/waterstreak/WaterStreakPopups.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/progress/ProgressBar.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/texts/NumberExt.h"
#include "framework/ui/collecting/AnimExploseConfig.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "framework/ui/rewards/UIRewardDetail.h"
#include "games/watersort/ads/AdsExt.h"
#include "games/watersort/ads/AdsNative.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/tracking/GameTrackingKey.h"
#include "games/watersort/widgets/UIRewardExt.h"

namespace CoreKavo {

REGISTER_CLASS(WaterStreakPopup);
REGISTER_CLASS(UIWaterStreak);
REGISTER_CLASS(UIWaterStreakItem);
REGISTER_CLASS(UIWaterStreakButton);
REGISTER_CLASS(WaterStreakRewardPopup);
REGISTER_CLASS(WaterStreakKeepPopup);
REGISTER_CLASS(WaterStreakKeepPopup_Custom);

namespace WaterStreakRules {

float ItemY(int index, int count, float startY, float endY) {
    // A single milestone would divide by zero below, so it takes the first place. With five
    // buttons from 100 to 500, index 2 stands at 100 + 400 * 2 / 4 = 300.
    if (count <= 1) return startY;
    return startY + (endY - startY) * static_cast<float>(index) / static_cast<float>(count - 1);
}

float ProgressAt(int index, const std::vector<float>& itemYs, float initY, float maxRangeSize) {
    if (index < 0 || index >= static_cast<int>(itemYs.size()) || maxRangeSize <= 0) return 0;
    // Measured from initY, the water's zero, and not from the first button. With initY 0 and a
    // range of 500, a button at 300 gives 0.6.
    return std::clamp((itemYs[index] - initY) / maxRangeSize, 0.0f, 1.0f);
}

int PresetIndex(int streakIndex, int streak) {
    // For a streak of 7 that reached index 2 the water starts at button 1. An index of 0 gives -1,
    // which ProgressAt turns into an empty tube.
    return streak >= 2 ? streakIndex - 1 : -1;
}

float CentredScroll(float centre, float contentHeight, float viewportHeight) {
    const float range = contentHeight - viewportHeight;
    if (range <= 0) return 0;
    // Half a view is taken off because the scroll counts from the view's lower edge. With content
    // 2000 and a view of 800 the range is 1200: a centre at 1000 gives 600 / 1200 = 0.5, and one
    // at 300 would give -100, so it stays at the bottom.
    return std::clamp(centre - viewportHeight / 2, 0.0f, range) / range;
}

} // namespace WaterStreakRules

// The popup.

Ref<WaterStreakPopup> WaterStreakPopup::Show(UIStreakRuntime runtime) {
    // While a popup is up it is returned as it stands, and the new runtime is not applied to it.
    if (instance) return instance;
    instance = ShowWithParamsAndMethod<WaterStreakPopup>(Name, zelto::PopupShowMethod::NO_QUEUE, runtime);
    return instance;
}

void WaterStreakPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("waterStreak", waterStreak);
    f.Optional("nativeAds", nativeAds);
    f.Optional("btnClose", btnClose);
    f.Optional("txtStreak", txtStreak);
    f.Action("OnCloseClick", &WaterStreakPopup::OnCloseClick);
}

void WaterStreakPopup::SetParams(UIStreakRuntime value) {
    runtime = value;
    const bool viewMode = runtime.isWin && !runtime.showPopup;
    // The button appears where the player has to close the popup by hand: in view mode, and after
    // a loss with no streak, where UIWaterStreak::Show raises no panel. After a loss with a streak
    // of 3 it stays hidden and the keep panel's answer closes the popup.
    SetActiveCloseButton(viewMode || (!runtime.isWin && runtime.streak == 0));
    if (txtStreak) txtStreak->SetText(fmt::format("Streak: {}", runtime.streak));
    waterStreak->Build(runtime);
}

// The back key presses the frame's close button while it is shown, and does nothing while it is hidden.
void WaterStreakPopup::SetActiveCloseButton(bool active) {
    if (btnClose) btnClose->SetActive(active);
}

void WaterStreakPopup::OnShowDone() {
    BasePopup::OnShowDone();
    // The sequence waits for the opening to finish; the buttons and the water's starting level
    // were already prepared by Build in SetParams.
    waterStreak->Show();
    if (nativeAds) nativeAds->Show();
}

void WaterStreakPopup::OnCloseClick() {
    Hide();
}

void WaterStreakPopup::OnWillHide() {
    BasePopup::OnWillHide();
    if (nativeAds) nativeAds->Hide();
}

void WaterStreakPopup::OnHide() {
    // Only the popup held in `instance` clears it, so another one's hiding can't drop the
    // reference. Once cleared, the next Show opens a new popup.
    if (instance.Get() == this) instance = nullptr;
    BasePopup::OnHide();
}

// A milestone's button.

void UIWaterStreakItem::Describe(Fields& f) {
    BaseGameButton::Describe(f);
    f.Optional("noReward", noReward);
    f.Optional("uiDetail", uiDetail);
    f.Optional("txtRequired", txtRequired);
    f.Optional("imgBg", imgBg);
    f.Optional("activeBtnSprite", activeBtnSprite);
    f.Optional("inactiveBtnSprite", inactiveBtnSprite);
    f.Optional("fxRefresh", fxRefresh);
}

void UIWaterStreakItem::Setup(UIWaterStreak* streak, int itemIndex, const WaterMilestone& milestone) {
    uiStreak = streak;
    // The index is the milestone's place in the configuration and is what WaterStreakSystem is
    // asked about later, so it must match the order of Configs().
    index = itemIndex;
    data = milestone;
    if (txtRequired) txtRequired->SetText(std::to_string(milestone.waterRequired));
    if (uiDetail && milestone.rewardDetail) uiDetail->SetData(*milestone.rewardDetail);
    Refresh(false);
}

void UIWaterStreakItem::Refresh(bool showFx) {
    const bool claimable = WaterStreakSystem::CanClaim(index);
    const bool reward = data.haveReward && data.rewardDetail;
    // The press needs both a claimable milestone and a reward, while the background follows
    // claimable alone: a reached milestone without a reward is lit but can't be pressed.
    SetInteractable(claimable && reward);
    if (imgBg) imgBg->SetSprite(claimable ? activeBtnSprite : inactiveBtnSprite);
    if (uiDetail) uiDetail->GetNode().SetActive(reward);
    if (noReward) noReward->SetActive(!reward);
    if (showFx && claimable && reward && fxRefresh) fxRefresh->Restart();
}

void UIWaterStreakItem::OnButtonClicked() {
    // Opens the panel for this button's own milestone, which may be lower than the highest one
    // reached.
    if (uiStreak) uiStreak->ShowWinPopup(index);
}

// The reward panel.

void WaterStreakRewardPopup::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("uiDetail", uiDetail);
    f.Optional("btnClaimX2", btnClaimX2);
    f.Required("btnClaim", btnClaim);
    f.Optional("btnSkip", btnSkip);
    f.Optional("lockBtns", lockBtns);
    f.Optional("durationBonus", durationBonus);
    f.Optional("delayHidePopup", delayHidePopup);
}

void WaterStreakRewardPopup::OnCreate() {
    // Both buttons run the same claim and differ only in the multiplier; the doubled one starts
    // from the ad's reward and not from the click.
    if (btnClaimX2) btnClaimX2->onAdsRewarded.Add(this, [this] { Claim(2); });
    btnClaim->onClick.Add(this, [this] { Claim(1); });
    if (btnSkip) btnSkip->onClick.Add(this, &WaterStreakRewardPopup::OnSkip);
}

void WaterStreakRewardPopup::UpdateUI(int milestoneIndex, const WaterMilestone& milestone) {
    index = milestoneIndex;
    data = milestone;
    if (milestone.rewardDetail) uiDetail->SetData(*milestone.rewardDetail);
    // The last milestone must be claimed.
    if (btnSkip) btnSkip->GetNode().SetActive(milestone.waterRequired < WaterStreakSystem::Config().GetMaxWater());
}

void WaterStreakRewardPopup::Show() {
    // PlayClaim raises the blocker and Hide leaves it up, so it has to be lowered here; otherwise
    // Claim would return at once the next time the panel is used.
    if (lockBtns) lockBtns->SetActive(false);
    GetNode().SetActive(true);
}

void WaterStreakRewardPopup::Hide() {
    GetNode().SetActive(false);
}

void WaterStreakRewardPopup::Claim(int bonus) {
    // The blocker stands over the buttons from the first tap on; a second tap finds it up.
    if (lockBtns && lockBtns->IsActive()) return;
    StartRoutine(this, PlayClaim(bonus));
}

Routine WaterStreakRewardPopup::PlayClaim(int bonus) {
    // Comes first so that the tube locks its scroll before the count-up begins.
    onPreClaim();
    if (lockBtns) lockBtns->SetActive(true);
    items.clear();
    for (const Ref<zelto::UIReward>& row : uiDetail->UIRewards()) {
        // Rows without a UIRewardExt are left out of the count-up; this doesn't affect what is
        // claimed.
        if (const Ref<UIRewardExt> ext = row->Get<UIRewardExt>()) items.push_back(ext);
    }
    if (bonus >= 2) {
        // Decorative: the payment is the system's.
        for (const Ref<UIRewardExt>& row : items) {
            if (!row->GetNode().IsActive()) continue;
            const double amount = row->Reward().Amount();
            Tween::Float(this, 0, 1, durationBonus, [row, amount, bonus](float t) {
                // Runs from the plain amount to the multiplied one: 50 with bonus 2 shows 75 when
                // t is 0.5 and 100 at the end. The value is floored, so the full figure appears
                // only when t reaches 1.
                const double shown = amount + (amount * bonus - amount) * t;
                row->SetAmountText(
                    NumberExt::ToShortString(static_cast<int64_t>(std::floor(shown)), row->Digit(), row->Precision()));
            }).Ease(Ease::OutCubic);
        }
        // Covers the count-up and a short pause to read the result, 0.6 + 0.2 = 0.8 seconds with
        // the defaults. A single claim skips the wait.
        co_await Seconds(durationBonus + delayHidePopup);
    }
    // The claim is made here, through UIWaterStreak::OnClaimReward, so a routine that ends before
    // this point has claimed nothing.
    onClaim(index, bonus);
    Hide();
}

void WaterStreakRewardPopup::OnSkip() {
    onSkip(index);
}

// The keep panel.

void WaterStreakKeepPopup::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("prefixStreak", prefixStreak);
    f.Optional("suffixStreak", suffixStreak);
    f.Required("txtStreak", txtStreak);
    f.Optional("btnKeep", btnKeep);
    f.Optional("btnSkip", btnSkip);
}

void WaterStreakKeepPopup::OnCreate() {
    if (btnSkip) btnSkip->onClick.Add(this, &WaterStreakKeepPopup::OnSkip);
    if (btnKeep) btnKeep->onAdsRewarded.Add(this, &WaterStreakKeepPopup::OnKeep);
}

void WaterStreakKeepPopup::UpdateUI(int, int streak) {
    // Arms the panel again for a new question; without this, an answer given earlier would make
    // both buttons dead.
    answered = false;
    // The default prefix opens rich-text tags that the suffix closes, so the two have to be
    // changed together.
    txtStreak->SetText(prefixStreak + std::to_string(streak) + suffixStreak);
}

void WaterStreakKeepPopup::Show() {
    GetNode().SetActive(true);
}

void WaterStreakKeepPopup::Hide() {
    GetNode().SetActive(false);
}

// One answer only: a double tap, or an ad's reward after "Let it go", changes nothing.
void WaterStreakKeepPopup::OnKeep() {
    if (!std::exchange(answered, true)) onKeep();
}

void WaterStreakKeepPopup::OnSkip() {
    if (!std::exchange(answered, true)) onSkip();
}

// The tube.

void UIWaterStreak::Describe(Fields& f) {
    Component::Describe(f);
    // References bound as Required are used below without a null check, while Optional ones are
    // tested first; moving a field from one to the other means changing its uses too.
    f.Required("popup", popup);
    f.Optional("caseObj", caseObj);
    f.Required("streakRewardPopup", streakRewardPopup);
    f.Required("keepStreakPopup", keepStreakPopup);
    f.Required("progressor", progressor);
    f.Required("waterStreakContentItem", waterStreakContentItem);
    f.Required("itemPrefab", itemPrefab);
    f.Required("itemInitPoint", itemInitPoint);
    f.Required("itemStartPoint", itemStartPoint);
    f.Required("itemEndPoint", itemEndPoint);
    f.Optional("scrollRect", scrollRect);
    f.Optional("lockScrollView", lockScrollView);
    f.Optional("moveEase", moveEase);
    f.Optional("delayHidePopup", delayHidePopup);
    f.Optional("winScrollStartTime", winScrollStartTime);
    f.Optional("winMoveWaterTime", winMoveWaterTime);
    f.Optional("delayShowWinPopup", delayShowWinPopup);
    f.Optional("delayHideWinPopup", delayHideWinPopup);
    f.Optional("delayScrollWin", delayScrollWin);
    f.Optional("loseMoveWaterTime", loseMoveWaterTime);
    f.Optional("delayShowLosePopup", delayShowLosePopup);
    f.Optional("delayScrollLose", delayScrollLose);
    f.Optional("delayKeepStreak", delayKeepStreak);
    f.Optional("delayCollectReward", delayCollectReward);
    f.Optional("moveTimeClaim", moveTimeClaim);
    f.Optional("delayCollectClosePopup", delayCollectClosePopup);
}

void UIWaterStreak::OnCreate() {
    // The panels call these without knowing the tube, so a change to the streak goes through the
    // handlers below.
    streakRewardPopup->onPreClaim = {this, &UIWaterStreak::OnPreClaimReward};
    streakRewardPopup->onClaim = {this, &UIWaterStreak::OnClaimReward};
    streakRewardPopup->onSkip = {this, &UIWaterStreak::OnSkipPopupWin};
    keepStreakPopup->onKeep = {this, &UIWaterStreak::OnKeepPopupLose};
    keepStreakPopup->onSkip = {this, &UIWaterStreak::OnSkipPopupLose};
}

void UIWaterStreak::Build(UIStreakRuntime value) {
    runtime = value;
    const bool viewMode = runtime.isWin && !runtime.showPopup;
    // The scroll is locked while the sequence plays; in view mode the player may scroll from the
    // start.
    if (lockScrollView) lockScrollView->SetActive(!viewMode);
    streakRewardPopup->Hide();
    keepStreakPopup->Hide();
    for (Node* child : waterStreakContentItem->Children()) child->Destroy();
    items.clear();
    // The water's full height runs from the init point to the end point, while the buttons run
    // from the start point to the end point. The last button of several therefore stands at
    // progress 1, and the first can stand above 0.
    maxRangeSize = itemEndPoint->AnchoredPosition().y - itemInitPoint->AnchoredPosition().y;
    progressor->duration = winMoveWaterTime;
    progressor->ease = moveEase;

    const auto& milestones = WaterStreakSystem::Config().Configs();
    const int count = static_cast<int>(milestones.size());
    const Vec2 start = itemStartPoint->AnchoredPosition();
    for (int i = 0; i < count; ++i) {
        const Ref<UIWaterStreakItem> item = itemPrefab.Instantiate(waterStreakContentItem);
        item->GetNode().SetName(fmt::format("Milestone_{}", milestones[i].waterRequired));
        item->Setup(this, i, milestones[i]);
        item->Rect().SetAnchoredPosition(
            {start.x, WaterStreakRules::ItemY(i, count, start.y, itemEndPoint->AnchoredPosition().y)});
        items.push_back(item);
    }
    // Kept for the whole showing: the scroll, the water and the automatic panel all aim at this
    // index, even after the system's own count has changed.
    streakIndex = WaterStreakSystem::Config().FindHighestReachableIndex(runtime.streak);
    if (caseObj) caseObj->SetActive(false);
    // Lowered before the routine starts, so that PlayShow waits for this build's preset and not
    // for an earlier one.
    presetDone = false;
    StartRoutine(this, PreBuildEndFrame());
}

Routine UIWaterStreak::PreBuildEndFrame() {
    progressor->SetRange(0, 1);
    co_await NextFrame();
    if (runtime.isWin) {
        progressor->duration = winMoveWaterTime;
        // A win starts one button lower so that PlayShow has a rise to show. The water stops at
        // buttons and not at the exact count, so a streak between two milestones replays the rise
        // to the lower of them.
        progressor->SetProgressAtOnce(GetProgressByIndex(WaterStreakRules::PresetIndex(streakIndex, runtime.streak)));
    } else {
        progressor->duration = loseMoveWaterTime;
        // After a loss the water stands at the level already reached, ready to drain if the streak
        // is let go.
        progressor->SetProgressAtOnce(GetProgressByIndex(streakIndex));
    }
    presetDone = true;
}

float UIWaterStreak::GetProgressByIndex(int index) const {
    std::vector<float> ys;
    // Heights are read from the placed buttons on each call, so the result holds only after Build
    // has filled `items` and set maxRangeSize.
    for (const Ref<UIWaterStreakItem>& item : items) ys.push_back(item->GetNode().AnchoredPosition().y);
    return WaterStreakRules::ProgressAt(index, ys, itemInitPoint->AnchoredPosition().y, maxRangeSize);
}

float UIWaterStreak::GetNormalizedPositionByIndex(int index) const {
    // An index with no button gives 0, the bottom of the scroll, so a streak below the first
    // milestone simply shows the lower end.
    if (!scrollRect || index < 0 || index >= static_cast<int>(items.size())) return 0;
    // The buttons stand from the content's bottom, as the position counts.
    return WaterStreakRules::CentredScroll(items[index]->GetNode().AnchoredPosition().y,
                                           scrollRect->Content()->Size().y, scrollRect->Viewport()->Size().y);
}

void UIWaterStreak::SetScroll(float normalized) {
    if (scrollRect) scrollRect->SetOffset(scrollRect->OffsetAtVerticalNormalized(normalized));
}

void UIWaterStreak::GlideScroll(float normalized, float duration) {
    if (scrollRect) scrollRect->GlideTo(scrollRect->OffsetAtVerticalNormalized(normalized), duration, moveEase);
}

void UIWaterStreak::FocusToIndex(int index, float duration, Callback<> onComplete) {
    GlideScroll(GetNormalizedPositionByIndex(index), duration);
    // The callback runs on its own delay of the same length and not on the scroll's end, so it
    // comes even when there is no scroll view.
    if (onComplete) Tween::Delay(this, duration, [onComplete] { onComplete(); });
}

void UIWaterStreak::RefreshItems(bool showFx) {
    for (const Ref<UIWaterStreakItem>& item : items) item->Refresh(showFx);
}

void UIWaterStreak::Show() {
    RefreshItems(false);
    // With no streak there is nothing to animate or ask, so the scroll is released and no routine
    // starts.
    if (runtime.streak == 0) {
        if (lockScrollView) lockScrollView->SetActive(false);
        return;
    }
    StartRoutine(this, PlayShow());
}

// Waits for the preset first: the popup may be ready before PreBuildEndFrame has run, and its
// SetProgressAtOnce would then overwrite the movement started here.
Routine UIWaterStreak::PlayShow() {
    while (!presetDone) co_await NextFrame();
    if (!runtime.isWin) {
        // A loss jumps straight to the milestone reached and ends with the question; the popup
        // then closes from the answer's handler.
        SetScroll(GetNormalizedPositionByIndex(streakIndex));
        co_await Seconds(delayShowLosePopup);
        ShowLosePopup();
        co_return;
    }
    // A win travels up from the bottom. With the defaults the scroll takes 1.5 seconds, the water
    // 0.5 and the pause 0.5, so the panel comes after about 2.5 seconds.
    SetScroll(0);
    if (delayScrollWin > 0) co_await Seconds(delayScrollWin);
    FocusToIndex(streakIndex, winScrollStartTime);
    co_await Seconds(winScrollStartTime);
    // After the scroll: the water rises to the milestone reached.
    progressor->duration = winMoveWaterTime;
    progressor->SetProgress(GetProgressByIndex(streakIndex));
    // In view mode no panel opens by itself; the milestone buttons open it when pressed.
    if (!runtime.showPopup) {
        co_await Seconds(winMoveWaterTime);
        if (lockScrollView) lockScrollView->SetActive(false);
        co_return;
    }
    co_await Seconds(winMoveWaterTime + delayShowWinPopup);
    // This asks with the streak count, while the panel is opened with the milestone's index.
    // Without a reward the popup closes by itself after delayHideWinPopup.
    if (WaterStreakSystem::HaveReward(runtime.streak)) {
        ShowWinPopup(streakIndex);
    } else {
        DelayHidePopup(delayHideWinPopup);
    }
}

void UIWaterStreak::ShowWinPopup(int index) {
    // Drops an index with no button behind it, such as -1 when no milestone is reached.
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    streakRewardPopup->UpdateUI(index, items[index]->Data());
    streakRewardPopup->Show();
}

void UIWaterStreak::ShowLosePopup() {
    keepStreakPopup->UpdateUI(streakIndex, runtime.streak);
    keepStreakPopup->Show();
}

void UIWaterStreak::OnPreClaimReward() {
    if (lockScrollView) lockScrollView->SetActive(true);
}

void UIWaterStreak::OnClaimReward(int index, int bonus) {
    StartRoutine(this, PlayClaim(index, bonus));
}

Routine UIWaterStreak::PlayClaim(int index, int bonus) {
    if (caseObj) caseObj->SetActive(true);
    popup->SetActiveCloseButton(false);
    // Paired with PopAllowPopup near the end; a return added between the two would leave the push
    // without its pop.
    zelto::CollectingManager::PushAllowPopup();
    // Claimed before the buttons are refreshed, because each button reads its state back from
    // WaterStreakSystem.
    WaterStreakSystem::Claim(index, bonus);
    RefreshItems(false);
    co_await Seconds(delayCollectReward);
    progressor->duration = moveTimeClaim;
    progressor->SetProgress(0);
    FocusToIndex(0, moveTimeClaim);
    // This wait runs alongside the drain and not after it. Both last 2 seconds by default, so a
    // longer moveTimeClaim alone would let the popup begin to close before the water is down.
    co_await Seconds(delayCollectClosePopup);
    zelto::CollectingManager::PopAllowPopup();
    DelayHidePopup(delayHidePopup);
}

void UIWaterStreak::OnSkipPopupWin(int index) {
    // Skipping the panel that opened by itself after a win ends the whole popup. In view mode, or
    // for another milestone, only the panel closes and the tube stays.
    if (index == streakIndex && runtime.showPopup) {
        popup->Hide();
    } else {
        streakRewardPopup->Hide();
    }
}

void UIWaterStreak::OnKeepPopupLose() {
    // The streak is kept before the buttons refresh, so that they show the kept state. The popup
    // closes after 0.2 + 0.5 = 0.7 seconds with the defaults.
    WaterStreakSystem::KeepStreak();
    if (lockScrollView) lockScrollView->SetActive(true);
    keepStreakPopup->Hide();
    RefreshItems(false);
    DelayHidePopup(delayHidePopup + delayKeepStreak);
}

void UIWaterStreak::OnSkipPopupLose() {
    // The system is reset at once and the draining water only illustrates it, so the loss stands
    // even if the animation is cut short.
    WaterStreakSystem::ResetAll();
    keepStreakPopup->Hide();
    StartRoutine(this, PlaySkipLose());
}

Routine UIWaterStreak::PlaySkipLose() {
    if (lockScrollView) lockScrollView->SetActive(true);
    if (delayScrollLose > 0) co_await Seconds(delayScrollLose);
    progressor->duration = loseMoveWaterTime;
    progressor->SetProgress(0);
    FocusToIndex(0, loseMoveWaterTime);
    DelayHidePopup(delayHidePopup);
}

void UIWaterStreak::DelayHidePopup(float seconds) {
    // The common ending of the win, claim, keep and let-go paths: the scroll is locked so that the
    // tube can't be dragged while the popup waits to close.
    if (lockScrollView) lockScrollView->SetActive(true);
    Tween::Delay(this, seconds, [this] { popup->Hide(); });
}

// The home view's button.

void UIWaterStreakButton::Describe(Fields& f) {
    BaseGameButton::Describe(f);
    f.Action("OnButtonClicked", &UIWaterStreakButton::OnButtonClicked);
}

void UIWaterStreakButton::OnEnable() {
    if (!WaterStreakSystem::Config().Release) GetNode().SetActive(false);
}

void UIWaterStreakButton::OnButtonClicked() {
    if (!WaterStreakSystem::Config().Release) return;
    for (const Ref<zelto::AnimExploseConfig>& anim : World::FindAll<zelto::AnimExploseConfig>()) {
        // Only those enabled now are switched off and remembered, so one that was already off
        // stays off afterwards. A second press while the popup is up finds them disabled and
        // doesn't list them twice.
        if (!anim->IsEnabled()) continue;
        anim->SetEnabled(false);
        allExplose.push_back(anim);
    }
    const Ref<WaterStreakPopup> popup =
        WaterStreakPopup::Show({.isWin = true, .showPopup = false, .streak = WaterStreakSystem::Streak()});
    popup->onHide = {this, [this] {
                         for (const Ref<zelto::AnimExploseConfig>& anim : allExplose) {
                             // One of them may have been destroyed while the popup was open, hence
                             // the test before it is enabled again.
                             if (anim) anim->SetEnabled(true);
                         }
                         allExplose.clear();
                     }};
}

// The keep-streak warning.

Ref<WaterStreakKeepPopup_Custom> WaterStreakKeepPopup_Custom::Show(int streak) {
    const Ref<WaterStreakKeepPopup_Custom> popup =
        BasePopup::Show<WaterStreakKeepPopup_Custom>("WS_KeepStreakPopup", zelto::PopupShowMethod::NO_QUEUE);
    if (popup->txtStreak) popup->txtStreak->SetText(popup->prefixStreak + std::to_string(streak) + popup->suffixStreak);
    return popup;
}

void WaterStreakKeepPopup_Custom::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("txtStreak", txtStreak);
    f.Optional("prefixStreak", prefixStreak);
    f.Optional("suffixStreak", suffixStreak);
    f.Action("OnHomeBtnClick", &WaterStreakKeepPopup_Custom::OnHomeBtnClick);
}

void WaterStreakKeepPopup_Custom::OnHomeBtnClick() {
    // Nothing here sets `answered` back to false, so one popup accepts a single press; a double
    // tap can't reset, show the ad or leave twice.
    if (std::exchange(answered, true)) return;
    Hide();
    // The streak is given up before the ad and the lobby. BackToLobby follows the ad call directly
    // and doesn't depend on its outcome.
    WaterStreakSystem::ResetAll();
    AdsExt::ShowInterstitial(GameTrackingKey::level_quit, AdsExt::Placement("_quit_level"));
    WaterSortPhase::BackToLobby();
}

} // namespace CoreKavo
