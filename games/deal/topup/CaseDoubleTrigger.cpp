/*
 * Carries the bonus on offer from tap to reward. A press passes StartReward, which requests the ad
 * and locks further presses while an answer is due; OnAdsCompleted then either unlocks the bonus
 * or resolves it and has the game reveal it. A form hidden by a call is watched in OnUpdate and
 * shown again when the game can take the bonus.
 */
#include "games/deal/topup/CaseDoubleTrigger.h"

#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"
#include "framework/services/analytics/TrackingManager.h"
#include "games/deal/GameManager.h"

using zelto::ads::Ads;
using zelto::ads::AdsType;

void CaseDoubleTrigger::HideOffered() {
    if (instance) instance->PlayHide();
}

void CaseDoubleTrigger::ShowOffered() {
    const GameManager& game = *GameManager::Ins();
    if (instance && !game.IsAtLastBreak() && !game.IsFinalCaseReveal()) instance->PlayShow();
}

void CaseDoubleTrigger::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("adsPlacementName", adsPlacementName);
    f.Optional("availableColor", availableColor);
    f.Optional("unavailableColor", unavailableColor);
}

void CaseDoubleTrigger::OnEnable() {
    Ads::Subscribe(this, &CaseDoubleTrigger::UpdateAvailabilityAds, false);
    Ads::Subscribe(AdsType::REWARDED, this, &CaseDoubleTrigger::UpdateAvailabilityAds, true);
}

void CaseDoubleTrigger::OnDisable() {
    Ads::Unsubscribe(this);
    Ads::Unsubscribe(AdsType::REWARDED, this);
}

void CaseDoubleTrigger::OnUpdate() {
    const GameManager& game = *GameManager::Ins();
    // Back only where a press can be taken: shown where StartReward refuses it, it would pulse and do nothing.
    if (hiddenByCall && !isResolved && !game.isShowingHint && game.CanTakeCaseDouble()) PlayShow();
}

bool CaseDoubleTrigger::StartReward() {
    if (isResolved || !isClickable || !GameManager::Ins()->CanTakeCaseDouble()) return false;
    // Read once, so that the lock and the event go by the same state.
    const bool adIsReady = Ads::IsAvailable(AdsType::REWARDED);
    // A refused request never answers, so nothing would make the bonus clickable again.
    isClickable = !adIsReady || !Ads::IsAdsEnabled(AdsType::REWARDED);
    zelto::TrackingManager::SendEvent("x5_case_tap", {{"icon", IconVariant()}, {"ads_ready", adIsReady ? 1 : 0}});
    Ads::ShowRewardAds(adsPlacementName, {this, &CaseDoubleTrigger::OnAdsCompleted}, adsPlacementName);
    return true;
}

void CaseDoubleTrigger::UpdateAvailabilityAds() {
    ApplyAvailability(Ads::IsAvailable(AdsType::REWARDED) ? availableColor : unavailableColor);
}

void CaseDoubleTrigger::StopOffering() {
    isClickable = false;
    // The other form may have become the offer since, and must not be withdrawn by this one.
    if (instance.Get() == this) instance = nullptr;
}

void CaseDoubleTrigger::OnAdsCompleted(bool completed) {
    isClickable = !completed;
    if (!completed) return;
    // Set before the game and the form react, so OnUpdate cannot bring a spent bonus back.
    // OnResolved stays last, because CaseDouble destroys its node in it.
    isResolved = true;
    GameManager::Ins()->RevealCaseDouble();
    OnResolved();
}
