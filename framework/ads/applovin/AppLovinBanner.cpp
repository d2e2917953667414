/*
 * Passes the library's banner events on to the displayer's own, and forwards showing and hiding.
 * Load results only update isAdReady and raise events; no retry is made here.
 */
#include "framework/ads/applovin/AppLovinBanner.h"

#include "framework/ads/applovin/AppLovinAds.h"
#include "platform/ads/MaxSdk.h"

namespace zelto::ads {

using namespace platform;

void AppLovinBanner::Init() {
    BannerAds& banner = MaxSdk::Ins().banner;
    banner.onLoaded.Add(this, [this] {
        isAdReady = true;
        onAdsLoaded(nullptr);
    });
    banner.onLoadFailed.Add(this, [this](const std::string&, const AdError& error) {
        isAdReady = false;
        onAdsLoadFailed(error.code, error.message);
    });
    banner.onClicked.Add(this, [this] { onAdsClicked(); });
    banner.onRevenuePaid.Add(this,
                             [this](const std::string&, const AdInfo& ad) { AppLovinAds::ReportRevenue(type, ad); });
    // Comes after the subscriptions, because creating the banner starts its loading and an early
    // result would otherwise be missed.
    banner.Create(Placement());
    banner.backgroundColor = Color::Black();
}

void AppLovinBanner::Show() {
    MaxSdk::Ins().banner.Show();
}

void AppLovinBanner::Hide() {
    MaxSdk::Ins().banner.Hide();
}

Vec2 AppLovinBanner::Size() const {
    // Only the height is given, converted to pixels; the width stays 0.
    return {0, BannerAds::ToPixels(BannerAds::AdaptiveHeight())};
}

} // namespace zelto::ads
