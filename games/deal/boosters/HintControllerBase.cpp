/*
 * Runs the cycle of click, ad and reward. A click hides the button while a ready ad plays; the
 * ad's end brings it back, and the hint is given only if the ad was completed. Changes in ad
 * availability switch the button and its no-ads block.
 */
#include "games/deal/boosters/HintControllerBase.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/Ads.h"

using zelto::ads::Ads;
using zelto::ads::AdsType;

namespace {

constexpr const char* AdsPlacement = "hint_booster";

} // namespace

void HintControllerBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("hintObj", hintObj);
    f.Required("hintTextObj", hintTextObj);
    f.Required("noAdsBlock", noAdsBlock);
    f.Required("hintBtn", hintBtn);
    f.Action("Hint_Click", &HintControllerBase::Hint_Click);
}

void HintControllerBase::OnCreate() {
    hintObj->SetActive(false);
    hintTextObj->SetActive(false);
}

void HintControllerBase::OnEnable() {
    Ads::Subscribe(this, &HintControllerBase::UpdateAvailabilityAds, false);
    Ads::Subscribe(AdsType::REWARDED, this, &HintControllerBase::UpdateAvailabilityAds, true);
}

void HintControllerBase::OnDisable() {
    Ads::Unsubscribe(this);
    Ads::Unsubscribe(AdsType::REWARDED, this);
}

void HintControllerBase::Hint_Click() {
    const bool adIsReady = Ads::IsAvailable(AdsType::REWARDED);
    // With no ad ready the button stays, and the click does no more than raise onHintClick.
    hintObj->SetActive(!adIsReady);
    onHintClick();
    if (adIsReady) Ads::ShowRewardAds(AdsPlacement, {this, &HintControllerBase::OnAdEnded}, AdsPlacement);
}

void HintControllerBase::UpdateAvailabilityAds() {
    if (!Ads::Initialized()) return;
    const bool adIsReady = Ads::IsAvailable(AdsType::REWARDED);
    noAdsBlock->SetActive(!adIsReady);
    hintBtn->SetInteractable(adIsReady);
}

void HintControllerBase::OnAdEnded(bool completed) {
    // Shown after an abandoned ad as well, so the player can try again. It comes before
    // Hint_Action, which may then change the button's state.
    hintObj->SetActive(true);
    if (completed) Hint_Action();
}
