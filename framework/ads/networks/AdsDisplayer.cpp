/*
 * Holds what displayers of different networks share: their placements and the closing of an ad.
 * Subclasses call the report methods when their library says that an ad has closed.
 */
#include "framework/ads/networks/AdsDisplayer.h"

#include "framework/ads/Ads.h"
#include "framework/ads/networks/AdsNetwork.h"

namespace zelto::ads {
namespace {

std::vector<std::string> ListOf(const std::string& placement) {
    // An unset placement gives an empty list, not a list with one empty name.
    if (placement.empty()) return {};
    return {placement};
}

} // namespace

AdsDisplayer::AdsDisplayer(AdsType type, AdsNetwork& network, DisplayConfig display)
    : type(type), config(std::move(display)), network(network) {}

AdsNetworkID AdsDisplayer::NetworkID() const {
    return network.Id();
}

std::string AdsDisplayer::NetworkName() const {
    return network.ToString();
}

std::vector<std::string> AdsDisplayer::Placements() const {
    return config.useMultiPlacements ? config.placements : ListOf(config.placement);
}

std::vector<std::string> AdsDisplayer::Placement2nds() const {
    return config.useMultiPlacements ? config.placement2nds : ListOf(config.placement2nd);
}

// The order is fixed: listeners hear of the close first, then the game resumes, and the request is
// answered last, when the game is already running again.
void AdsDisplayer::ReportClose(bool completed) {
    onAdsHide();
    Ads::ResumeGame();
    Ads::UpdateShowAdsComplete(type, completed);
}

void AdsDisplayer::ReportRewardedClose(bool earned) {
    (earned ? onAdsShowCompleted : onAdsCancel)();
    ReportClose(earned);
}

} // namespace zelto::ads
