/*
 * Switches a rewarded-ad button to free play while its table is owed.
 */
#include "games/deal/offers/AdTableButton.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/deal/offers/PaidTables.h"

REGISTER_CLASS(AdTableButton);

void AdTableButton::Describe(Fields& f) {
    UIRewardAdsButton::Describe(f);
    f.Optional("mode", mode);
    f.Required("captionText", captionText);
}

void AdTableButton::OnCreate() {
    UIRewardAdsButton::OnCreate();
    // Kept so that the caption can return once the table is no longer owed.
    adCaption = captionText->Term();
}

void AdTableButton::UpdateAvailabilityAds() {
    UIRewardAdsButton::UpdateAvailabilityAds();
    const bool owed = PaidTables::IsOwed(mode);
    captionText->SetTerm(owed ? "TXT_MENU_PLAY_PAID" : adCaption);
    // Comes after the base's update, so that a missing ad can't leave an owed table hidden.
    if (owed) SetActive(true);
}

bool AdTableButton::IsReady() const {
    return PaidTables::IsOwed(mode) || UIRewardAdsButton::IsReady();
}

void AdTableButton::ShowAd() {
    if (!PaidTables::IsOwed(mode)) return UIRewardAdsButton::ShowAd();
    // Raises the reward event without an ad.
    onAdsRewarded();
    UpdateAvailabilityAds();
}
