/*
 * Carries a full-screen ad from the choice of a displayer to the end of its show. ShowBestAd picks
 * from the sorted displayers, and Show sets isShowing and tells listeners before it asks the
 * displayer. A show ends through OnAdsHide when the ad closes, or through AbandonShow when it
 * fails or the request is answered first.
 */
#include "framework/ads/controllers/FullScreenAdsController.h"

#include <fmt/core.h>

#include "engine/core/Enum.h"
#include "framework/ads/Ads.h"
#include "framework/ads/applovin/MaxBidFloor.h"
#include "framework/services/analytics/TrackingManager.h"
#include "platform/storage/Preferences.h"

namespace zelto::ads {
namespace {

// Gives 1.25 for 1.2500 and 10 for 10.0000. The fixed format always writes a point, which stops
// the trimming before it reaches the zeros of the whole part.
std::string AtMostFourDecimals(double number) {
    std::string text = fmt::format("{:.4f}", number);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

} // namespace

AdsDisplayer* FullScreenAdsController::PickDisplayerToShow() const {
    AdsDisplayer* priced = nullptr;
    AdsDisplayer* plain = nullptr;
    for (AdsDisplayer* displayer : displayers) {
        // A reference to the group's slot, so the assignment below fills priced or plain. The list
        // ascends by order, so the first available displayer of each group is its preferred one
        // and later ones are passed over.
        AdsDisplayer*& candidate = displayer->ComparesPrice() ? priced : plain;
        if (!candidate && displayer->AdsAvailable()) candidate = displayer;
    }
    if (priced && plain) return &ComparePrices(*priced, *plain);
    return priced ? priced : plain;
}

AdsDisplayer& FullScreenAdsController::ComparePrices(AdsDisplayer& priced, AdsDisplayer& plain) const {
    const double ecpm = plain.ReadyEcpm();
    // Without a positive eCPM there is nothing to compare, so the configured order decides, and
    // equal orders go to the plain displayer.
    if (ecpm <= 0) {
        AdsDisplayer& chosen = priced.config.order < plain.config.order ? priced : plain;
        Ads::Log(fmt::format("{} price check: {} price unknown, configured order -> {}", EnumName(type),
                             plain.NetworkName(), chosen.NetworkName()));
        return chosen;
    }
    AdsDisplayer& chosen = priced.BeatsEcpm(ecpm) ? priced : plain;
    Ads::Log(fmt::format("{} price check: {} eCPM {} USD vs {} -> {}", EnumName(type), plain.NetworkName(),
                         AtMostFourDecimals(ecpm), priced.NetworkName(), chosen.NetworkName()));
    return chosen;
}

bool FullScreenAdsController::ShowBestAd() {
    AdsDisplayer* best = PickDisplayerToShow();
    // Reported even when no displayer has an ad; best is null then.
    MaxBidFloor::OnShowAttempt(type, adsPlacementName, best);
    if (best) Show(*best);
    return best != nullptr;
}

// The show begins before the displayer is asked, since that may fail on the spot.
void FullScreenAdsController::Show(AdsDisplayer& displayer) {
    displayer.adsPlacementName = adsPlacementName;
    isShowing = true;
    onAdsShow(displayer);
    displayer.Show();
}

void FullScreenAdsController::LoadAll() {
    for (AdsDisplayer* displayer : displayers) displayer->Load();
}

void FullScreenAdsController::CountShow(const char* preference, const char* userProperty) {
    const int count = platform::Preferences::GetInt(preference) + 1;
    platform::Preferences::SetInt(preference, count);
    TrackingManager::SetUserProperty(userProperty, std::to_string(count));
}

void FullScreenAdsController::OnAdsHide(AdsDisplayer& displayer) {
    // Listeners run while isShowing is still true.
    onAdsHide(displayer);
    isShowing = false;
}

void FullScreenAdsController::AbandonShow() {
    // The exchange lets only the first ending through: when a failed show is followed by the
    // request's answer, the event is raised once. After a normal close the flag is already false
    // and nothing is raised.
    if (std::exchange(isShowing, false)) onShowAbandoned();
}

} // namespace zelto::ads
