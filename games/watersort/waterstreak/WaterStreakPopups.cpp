#include "games/watersort/waterstreak/WaterStreakPopups.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/progress/ProgressBar.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "games/watersort/ads/AdsExt.h"
#include "games/watersort/ads/AdsNative.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/waterstreak/WaterStreakSystem.h"

namespace CoreKavo {

REGISTER_CLASS(WaterStreakPopup);
REGISTER_CLASS(WaterStreakKeepPopup_Custom);

namespace WaterStreakRules {

float ItemY(int index, int count, float startY, float endY) {
    if (count <= 1) return startY;
    return startY + (endY - startY) * static_cast<float>(index) / static_cast<float>(count - 1);
}

float ProgressAt(int index, const std::vector<float>& itemYs, float initY, float maxRangeSize) {
    if (index < 0 || index >= static_cast<int>(itemYs.size()) || maxRangeSize <= 0) return 0;
    return std::clamp((itemYs[index] - initY) / maxRangeSize, 0.0f, 1.0f);
}

int PresetIndex(int streakIndex, int streak) {
    return streak >= 2 ? streakIndex - 1 : -1;
}

} // namespace WaterStreakRules

namespace {

// `times` counts the amounts up on a doubled claim.
std::string RewardText(const WaterMilestone& milestone, float times = 1) {
    if (!milestone.haveReward || !milestone.rewardDetail) return "";
    std::string text;
    for (const CurrencyReward& currency : milestone.rewardDetail->currencies) {
        if (!text.empty()) text += " ";
        text += (currency.contentId == 1001 ? "$" : "") +
                GroupThousands(static_cast<int64_t>(std::floor(currency.amount.max * times))) +
                (currency.contentId == 1001 ? "" : " coins");
    }
    return text;
}

} // namespace

Ref<WaterStreakPopup> WaterStreakPopup::Show(UIStreakRuntime runtime) {
    if (instance) return instance;
    const Ref<WaterStreakPopup> popup = BasePopup::Show<WaterStreakPopup>(Name, zelto::PopupShowMethod::NO_QUEUE);
    popup->runtime = runtime;
    popup->Build();
    instance = popup;
    return popup;
}

void WaterStreakPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("progressor", progressor);
    f.Optional("scrollRect", scrollRect);
    f.Optional("nativeAds", nativeAds);
    f.Required("waterStreakContentItem", waterStreakContentItem);
    f.Required("itemPrefab", itemPrefab);
    f.Required("itemInitPoint", itemInitPoint);
    f.Required("itemStartPoint", itemStartPoint);
    f.Required("itemEndPoint", itemEndPoint);
    f.Optional("lockScrollView", lockScrollView);
    f.Optional("caseObj", caseObj);
    f.Required("rewardPanel", rewardPanel);
    f.Optional("rewardText", rewardText);
    f.Optional("btnSkip", btnSkip);
    f.Optional("btnClose", btnClose);
    f.Optional("txtStreak", txtStreak);
    f.Optional("winScrollStartTime", winScrollStartTime);
    f.Optional("winMoveWaterTime", winMoveWaterTime);
    f.Optional("delayShowWinPopup", delayShowWinPopup);
    f.Optional("delayHideWinPopup", delayHideWinPopup);
    f.Optional("delayHidePopup", delayHidePopup);
    f.Optional("delayCollectReward", delayCollectReward);
    f.Optional("moveTimeClaim", moveTimeClaim);
    f.Optional("delayCollectClosePopup", delayCollectClosePopup);
    f.Optional("keepPanel", keepPanel);
    f.Optional("keepText", keepText);
    f.Optional("delayScrollWin", delayScrollWin);
    f.Optional("durationBonus", durationBonus);
    f.Optional("loseMoveWaterTime", loseMoveWaterTime);
    f.Optional("delayShowLosePopup", delayShowLosePopup);
    f.Optional("delayKeepStreak", delayKeepStreak);
    f.Optional("delayScrollLose", delayScrollLose);
    f.Optional("prefixStreak", prefixStreak);
    f.Optional("suffixStreak", suffixStreak);
    f.Action("OnClaim", &WaterStreakPopup::OnClaim);
    f.Action("OnClaimX2", &WaterStreakPopup::OnClaimX2);
    f.Action("OnSkip", &WaterStreakPopup::OnSkip);
    f.Action("OnCloseClick", &WaterStreakPopup::OnCloseClick);
    f.Action("OnKeepPopupLose", &WaterStreakPopup::OnKeepPopupLose);
    f.Action("OnSkipPopupLose", &WaterStreakPopup::OnSkipPopupLose);
}

void WaterStreakPopup::Build() {
    const bool viewMode = runtime.isWin && !runtime.showPopup;
    if (lockScrollView) lockScrollView->SetActive(!viewMode);
    if (btnClose) btnClose->SetActive(viewMode || (!runtime.isWin && runtime.streak == 0));
    rewardPanel->SetActive(false);
    if (keepPanel) keepPanel->SetActive(false);
    if (caseObj) caseObj->SetActive(false);
    for (Node* child : waterStreakContentItem->Children()) child->Destroy();
    items.clear();
    maxRangeSize = itemEndPoint->AnchoredPosition().y - itemInitPoint->AnchoredPosition().y;
    progressor->duration = runtime.isWin ? winMoveWaterTime : loseMoveWaterTime;
    if (txtStreak) txtStreak->SetText(fmt::format("Streak: {}", runtime.streak));

    const auto& milestones = WaterStreakSystem::Config().Configs();
    const int count = static_cast<int>(milestones.size());
    for (int i = 0; i < count; ++i) {
        const Ref<Node> item = itemPrefab.Instantiate(waterStreakContentItem);
        item->SetName(fmt::format("Milestone_{}", milestones[i].waterRequired));
        const float y =
            WaterStreakRules::ItemY(i, count, itemStartPoint->AnchoredPosition().y, itemEndPoint->AnchoredPosition().y);
        item->SetAnchoredPosition({itemStartPoint->AnchoredPosition().x, y});
        if (const Ref<Label> required =
                item->FindDescendant("Required") ? item->FindDescendant("Required")->Get<Label>() : nullptr) {
            required->SetText(std::to_string(milestones[i].waterRequired));
        }
        if (const Ref<Node> reward = item->FindDescendant("Reward")) {
            if (const Ref<Label> label = reward->Get<Label>()) label->SetText(RewardText(milestones[i]));
        }
        if (const Ref<Button> button = item->Get<Button>()) button->onClick.Add(this, [this, i] { OnItemClick(i); });
        items.push_back(item);
    }
    streakIndex = WaterStreakSystem::Config().FindHighestReachableIndex(runtime.streak);
    RefreshItems();
    const std::vector<float> ys = [&] {
        std::vector<float> out;
        for (const Ref<Node>& item : items) out.push_back(item->AnchoredPosition().y);
        return out;
    }();
    const int preset = runtime.isWin ? WaterStreakRules::PresetIndex(streakIndex, runtime.streak) : streakIndex;
    progressor->SetProgressAtOnce(
        WaterStreakRules::ProgressAt(preset, ys, itemInitPoint->AnchoredPosition().y, maxRangeSize));
}

void WaterStreakPopup::RefreshItems() {
    const auto& milestones = WaterStreakSystem::Config().Configs();
    for (size_t i = 0; i < items.size(); ++i) {
        const bool claimable = WaterStreakSystem::CanClaim(static_cast<int>(i)) && milestones[i].haveReward;
        if (const Ref<Button> button = items[i]->Get<Button>()) button->SetInteractable(claimable);
        if (const Ref<Node> lit = items[i]->FindDescendant("Lit"))
            lit->SetActive(WaterStreakSystem::CanClaim(static_cast<int>(i)));
    }
}

float WaterStreakPopup::ScrollTo(int index) const {
    if (!scrollRect || index < 0 || index >= static_cast<int>(items.size())) return 0;
    const float content = scrollRect->Content()->Size().y;
    const float viewport = scrollRect->Viewport()->Size().y;
    const float range = content - viewport;
    if (range <= 0) return 0;
    // From the content's bottom, as the fraction counts.
    const float centre = items[index]->AnchoredPosition().y;
    return std::clamp(centre - viewport / 2, 0.0f, range) / range;
}

void WaterStreakPopup::SetWater(float value, float seconds) {
    progressor->duration = seconds;
    progressor->SetProgress(value);
}

void WaterStreakPopup::OnShowDone() {
    BasePopup::OnShowDone();
    if (nativeAds) nativeAds->Show();
    if (runtime.streak == 0) {
        if (lockScrollView) lockScrollView->SetActive(false);
        if (scrollRect) scrollRect->SetOffset(scrollRect->OffsetAtVerticalNormalized(0));
        return;
    }
    StartRoutine(this, PlayShow());
}

Routine WaterStreakPopup::PlayShow() {
    if (!runtime.isWin) {
        // A lost streak: the tube shows where it stood, then asks whether to keep it.
        co_await NextFrame();
        if (scrollRect) scrollRect->SetOffset(scrollRect->OffsetAtVerticalNormalized(ScrollTo(streakIndex)));
        co_await Seconds(delayShowLosePopup);
        ShowLosePopup();
        co_return;
    }
    if (scrollRect) scrollRect->SetOffset(scrollRect->OffsetAtVerticalNormalized(0));
    co_await NextFrame();
    if (delayScrollWin > 0) co_await Seconds(delayScrollWin);
    if (scrollRect) {
        scrollRect->GlideTo(scrollRect->OffsetAtVerticalNormalized(ScrollTo(streakIndex)), winScrollStartTime,
                            Ease::OutSine);
    }
    co_await Seconds(winScrollStartTime);
    std::vector<float> ys;
    for (const Ref<Node>& item : items) ys.push_back(item->AnchoredPosition().y);
    SetWater(WaterStreakRules::ProgressAt(streakIndex, ys, itemInitPoint->AnchoredPosition().y, maxRangeSize),
             winMoveWaterTime);
    if (!runtime.showPopup) {
        co_await Seconds(winMoveWaterTime);
        if (lockScrollView) lockScrollView->SetActive(false);
        co_return;
    }
    co_await Seconds(winMoveWaterTime + delayShowWinPopup);
    if (WaterStreakSystem::HaveReward(runtime.streak)) {
        ShowRewardPanel(streakIndex);
    } else {
        DelayHide(delayHideWinPopup);
    }
}

void WaterStreakPopup::OnItemClick(int index) {
    ShowRewardPanel(index);
}

void WaterStreakPopup::ShowRewardPanel(int index) {
    const auto& milestones = WaterStreakSystem::Config().Configs();
    if (index < 0 || index >= static_cast<int>(milestones.size())) return;
    panelIndex = index;
    if (rewardText) rewardText->SetText(RewardText(milestones[index]));
    if (btnSkip) btnSkip->SetActive(milestones[index].waterRequired < WaterStreakSystem::Config().GetMaxWater());
    rewardPanel->SetActive(true);
}

void WaterStreakPopup::OnClaim() {
    Claim(1);
}

void WaterStreakPopup::OnClaimX2() {
    Claim(2);
}

void WaterStreakPopup::Claim(int bonus) {
    if (claiming || panelIndex < 0) return;
    claiming = true;
    if (lockScrollView) lockScrollView->SetActive(true);
    if (bonus < 2 || !rewardText) return Collect(bonus);
    // A doubled claim counts the amounts up before it pays.
    const WaterMilestone& milestone = WaterStreakSystem::Config().Configs()[panelIndex];
    Tween::Float(this, 1, static_cast<float>(bonus), durationBonus, [this, &milestone](float times) {
        rewardText->SetText(RewardText(milestone, times));
    }).Ease(Ease::OutCubic);
    Tween::Delay(this, durationBonus + delayHidePopup, [this, bonus] { Collect(bonus); });
}

void WaterStreakPopup::Collect(int bonus) {
    rewardPanel->SetActive(false);
    if (caseObj) caseObj->SetActive(true);
    if (btnClose) btnClose->SetActive(false);
    WaterStreakSystem::Claim(panelIndex, bonus);
    RefreshItems();
    Tween::Delay(this, delayCollectReward, [this] {
        SetWater(0, moveTimeClaim);
        if (scrollRect) scrollRect->GlideTo(scrollRect->OffsetAtVerticalNormalized(0), moveTimeClaim, Ease::OutSine);
        DelayHide(delayCollectClosePopup);
    });
}

void WaterStreakPopup::OnSkip() {
    rewardPanel->SetActive(false);
    if (panelIndex == streakIndex && runtime.showPopup) Hide();
}

void WaterStreakPopup::ShowLosePopup() {
    if (!keepPanel) return;
    if (keepText) keepText->SetText(prefixStreak + std::to_string(runtime.streak) + suffixStreak);
    keepPanel->SetActive(true);
}

void WaterStreakPopup::OnKeepPopupLose() {
    if (std::exchange(answeredLose, true)) return;
    WaterStreakSystem::KeepStreak();
    if (lockScrollView) lockScrollView->SetActive(true);
    if (keepPanel) keepPanel->SetActive(false);
    RefreshItems();
    DelayHide(delayHidePopup + delayKeepStreak);
}

void WaterStreakPopup::OnSkipPopupLose() {
    if (std::exchange(answeredLose, true)) return;
    WaterStreakSystem::ResetAll();
    if (keepPanel) keepPanel->SetActive(false);
    StartRoutine(this, PlaySkipLose());
}

Routine WaterStreakPopup::PlaySkipLose() {
    if (lockScrollView) lockScrollView->SetActive(true);
    if (delayScrollLose > 0) co_await Seconds(delayScrollLose);
    SetWater(0, loseMoveWaterTime);
    if (scrollRect) scrollRect->GlideTo(scrollRect->OffsetAtVerticalNormalized(0), loseMoveWaterTime, Ease::OutSine);
    DelayHide(delayHidePopup);
}

void WaterStreakPopup::OnCloseClick() {
    Hide();
}

void WaterStreakPopup::DelayHide(float seconds) {
    if (lockScrollView) lockScrollView->SetActive(true);
    Tween::Delay(this, seconds, [this] { Hide(); });
}

void WaterStreakPopup::OnWillHide() {
    if (nativeAds) nativeAds->Hide();
    BasePopup::OnWillHide();
}

void WaterStreakPopup::OnHide() {
    if (instance.Get() == this) instance = nullptr;
    BasePopup::OnHide();
}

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
    if (std::exchange(answered, true)) return;
    Hide();
    WaterStreakSystem::ResetAll();
    AdsExt::ShowInterstitial("level_quit", AdsExt::Placement("_quit_level"));
    WaterSortPhase::BackToLobby();
}

} // namespace CoreKavo
