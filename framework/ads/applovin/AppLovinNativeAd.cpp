/*
 * Forwards native-ad calls to the platform plug-in by method name. Init hands over the ad units of
 * both placement lists, and after that the calls tell ads apart by the number of their type alone.
 * Payments come in through OnPaidEvent, which sends each to analytics as an error or on to the
 * shared revenue report.
 */
#include "framework/ads/applovin/AppLovinNativeAd.h"

#include "engine/core/maths/Numbers.h"
#include "framework/ads/Ads.h"
#include "framework/ads/applovin/AppLovinAds.h"
#include "framework/ads/networks/AdsValue.h"
#include "framework/services/analytics/TrackingManager.h"
#include "platform/ads/AdPlugins.h"
#include "platform/ads/AdSource.h"
#include "platform/device/Plugins.h"

namespace zelto::ads {
namespace {

// The plug-in is given its ad units once, so a request names none.
constexpr const char* NoPlacementId = "";

Value CallPlugin(std::string_view method, const Value::List& arguments) {
    return platform::Plugins::Call(platform::AdPlugins::AppLovinHelper, method, arguments);
}

Value ListOf(const std::vector<std::string>& texts) {
    return Value::List(texts.begin(), texts.end());
}

// Keeps the first seven characters, so "#11223344" becomes "#112233".
std::string HexWithoutAlpha(const Color& color) {
    return color.ToHex().substr(0, std::string_view("#RRGGBB").size());
}

} // namespace

void AppLovinNativeAd::Init() {
    if (!enabled) return;
    NativeAdsDisplayer::Init();
    CallPlugin("InitNativeAds", {ListOf(Placements()), ListOf(Placement2nds())});
}

void AppLovinNativeAd::Show() {
    TrackingManager::OnNativeShow();
    const AdsRect& rect = adsData.rect;
    // The plug-in takes these by position, with top ahead of left. Flooring gives it whole
    // numbers: 10.7 becomes 10, and -0.5 becomes -1.
    CallPlugin("ShowNativeAds", {NoPlacementId, static_cast<int>(adsData.type), FloorToInt(rect.top),
                                 FloorToInt(rect.left), FloorToInt(rect.width), FloorToInt(rect.height),
                                 HexWithoutAlpha(adsData.textColor), HexWithoutAlpha(adsData.actionColor)});
}

void AppLovinNativeAd::Hide() {
    CallPlugin("HideNativeAds", {static_cast<int>(adsData.type)});
}

// The placement name plays no part in the answer, so two placements of one type are ready
// together.
bool AppLovinNativeAd::IsAdsReady(const NativeAdsPlacementName& placementName, NativeAdsType adsType) const {
    return CallPlugin("IsNativeAdsReady", {NoPlacementId, static_cast<int>(adsType)}).AsBool();
}

// The amount is labelled as dollars when it goes to analytics, whatever the field's name says.
void AppLovinNativeAd::OnPaidEvent(const AdsValue& paid) {
    if (TrackingManager::IsBadImpressionRevenue(paid.valueMicros)) {
        // Analytics report it as an error, and the game doesn't hear of it.
        return TrackingManager::OnAdsImpress({AppLovinAds::PlatformName, AppLovinAds::Name, paid.adsSourceName,
                                              paid.adUnit, paid.adsFormat, AdRevenue::Dollars, paid.valueMicros});
    }
    AppLovinAds::ReportRevenue(type, {paid.adUnit, paid.adsFormat, paid.adsSourceName, paid.valueMicros});
}

} // namespace zelto::ads
