/*
 * Gathers the displayers of one ad format and routes their events into virtual handlers that the
 * subclasses override. AddDisplayer subscribes to a displayer and files it by config.order; the
 * lookups walk that sorted list, so their first match is the preferred one. The base handlers for
 * a load and a show only notify Ads of the format.
 */
#include "framework/ads/controllers/AdsController.h"

#include <algorithm>

#include "framework/ads/Ads.h"

namespace zelto::ads {
namespace {

int OrderOf(const AdsDisplayer* displayer) {
    return displayer->config.order;
}

} // namespace

void AdsController::AddDisplayer(AdsDisplayer& displayer) {
    const auto relay = [&]<class... Args>(Event<Args...>& event,
                                          void (AdsController::*handler)(AdsDisplayer&, Args...)) {
        // The event doesn't say which displayer raised it, so the displayer is bound here. The
        // handlers are virtual, so the call reaches the subclass's override.
        event.Add(this, [this, &displayer, handler](Args... args) { (this->*handler)(displayer, args...); });
    };
    relay(displayer.onAdsLoaded, &AdsController::OnAdsLoaded);
    relay(displayer.onAdsLoadFailed, &AdsController::OnAdsLoadFailed);
    relay(displayer.onAdsShow, &AdsController::OnAdsShow);
    relay(displayer.onAdsShowFailed, &AdsController::OnAdsShowFailed);
    relay(displayer.onAdsShowCompleted, &AdsController::OnAdsShowComplete);
    relay(displayer.onAdsClicked, &AdsController::OnAdsClicked);
    relay(displayer.onAdsCancel, &AdsController::OnAdsCancel);
    relay(displayer.onAdsHide, &AdsController::OnAdsHide);

    displayer.manualLoad = adsSetting && adsSetting->manualLoad;
    // Equal orders keep the sequence in which they were added: a new 2 put into 1, 2, 3 lands
    // after the old 2.
    displayers.insert(std::ranges::upper_bound(displayers, displayer.config.order, {}, OrderOf), &displayer);
}

AdsDisplayer* AdsController::FindAdDisplayer(AdsNetworkID networkID) const {
    const auto found = std::ranges::find(displayers, networkID, &AdsDisplayer::NetworkID);
    return found == displayers.end() ? nullptr : *found;
}

AdsDisplayer* AdsController::AvailableDisplayer() const {
    const auto found = std::ranges::find_if(displayers, &AdsDisplayer::AdsAvailable);
    return found == displayers.end() ? nullptr : *found;
}

AdsDisplayer* AdsController::EnableSoleDisplayer() {
    // std::ranges::max must not be given an empty range.
    if (displayers.empty()) return nullptr;
    AdsDisplayer* chosen = std::ranges::max(displayers, {}, OrderOf);
    chosen->enabled = true;
    return chosen;
}

void AdsController::OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) {
    Ads::Notify(displayer.type);
}

void AdsController::OnAdsShow(AdsDisplayer& displayer) {
    Ads::Notify(displayer.type);
}

} // namespace zelto::ads
