/*
 * Keeps one displayer for each format, starts them, and reports the outcome of the start and paid
 * impressions. Displayers must be registered before they are started, as the start covers only
 * those present at that moment.
 */
#include "framework/ads/networks/AdsNetwork.h"

#include <fmt/core.h>

#include "engine/core/Enum.h"
#include "framework/ads/Ads.h"
#include "framework/core/device/ApplicationExt.h"
#include "framework/services/analytics/TrackingManager.h"

namespace zelto::ads {

AdsDisplayer& AdsNetwork::RegisterDisplayer(AdsType type, const DisplayConfig& displayConfig) {
    // When creation throws, nothing is stored, and the next call tries again. For a format already
    // present, the new displayConfig is ignored.
    if (!displayers.Contains(type)) displayers.AddNew(type, CreateAdsDisplayer(type, displayConfig));
    return *displayers[type];
}

void AdsNetwork::RefuseFormat(std::string_view reason, AdsType type) {
    throw std::out_of_range(fmt::format("{}{}", reason, EnumName(type)));
}

void AdsNetwork::RefuseUndefined(std::string_view buildSwitch, AdsType type) {
    RefuseFormat(fmt::format("{} not defined. Can not find creators of ", buildSwitch), type);
}

void AdsNetwork::ReportImpression(const std::string& platformName, const AdRevenue& revenue) {
    TrackingManager::OnAdsImpress({platformName, revenue.adNetwork, revenue.adsSourceName, revenue.adUnit,
                                   revenue.adsFormat, revenue.currencyCode, revenue.value});
    Ads::onAdRevenuePaid(revenue);
}

void AdsNetwork::InitDisplayersStaggered(const OrderedMap<AdsType, float>& delays) {
    // A delay of 1.5 seconds becomes 3 on a weak device; zero stays zero.
    const float factor = DeviceTier::IsLowEnd() ? 2 : 1;
    for (const auto& [type, displayer] : displayers) {
        const float delay = delays.GetOr(type) * factor;
        if (delay > 0) {
            Ads::CallDelay(delay, {displayer.get(), &AdsDisplayer::Init});
        } else {
            displayer->Init();
        }
    }
}

void AdsNetwork::FinishInit(bool success) {
    // Set before the task completes, so that whoever waits on it already reads the right value
    // from Initialized.
    initialized = success;
    started.Complete(success);
}

} // namespace zelto::ads
