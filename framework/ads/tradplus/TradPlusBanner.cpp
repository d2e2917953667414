/*
 * Loads, shows and hides the banner of one placement through the library's shared banner object.
 * Init subscribes and requests the first load through the base class. The first Show and the later
 * ones take different calls.
 */
#include "framework/ads/tradplus/TradPlusBanner.h"

#include <utility>

#include "platform/ads/TradPlusSdk.h"

namespace zelto::ads {
namespace {

using platform::TradPlusSdk;

constexpr int BottomCenter = 5;

} // namespace

void TradPlusBanner::Init() {
    Start(TradPlusSdk::Ins().banner);
}

void TradPlusBanner::RequestAd() {
    TradPlusSdk::Ins().banner.Load(Placement(), {{"adPosition", BottomCenter}, {"closeAutoShow", true}});
}

void TradPlusBanner::Show() {
    if (std::exchange(shownOnce, true)) return TradPlusSdk::Ins().banner.DisplayBanner(Placement());
    TradPlusSdk::Ins().banner.ShowBannerAd(Placement(), "");
}

void TradPlusBanner::Hide() {
    TradPlusSdk::Ins().banner.source.Hide();
}

Vec2 TradPlusBanner::Size() const {
    // The width stays 0; only the height is converted to pixels.
    return {0, platform::BannerAds::ToPixels(TradPlusSdk::BannerHeight)};
}

} // namespace zelto::ads
