/*
 * Only fills the boot hooks: no network starts until the boot steps call Ads::Init through
 * initAds.
 */
#include "framework/ads/InstallAds.h"

#include "framework/ads/Ads.h"
#include "framework/services/boot/BootHooks.h"
#include "platform/ads/AdPlugins.h"

namespace zelto::ads {

void InstallAds() {
    platform::AdPlugins::ProvideStandIns();
    BootHooks::initAds = {App, Ads::Init};
    BootHooks::handleAdsRemoteConfig = {App, Ads::HandleRemoteConfig};
}

} // namespace zelto::ads
