/*
 * Answers whether immersive ads may show and how often they are fetched, from the remote config
 * with local fallbacks.
 */
#include "app/shell/ads/immersive/ImmersiveAdsConfig.h"

#include "app/shell/player/UserProperty.h"
#include "engine/content/Fields.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

using zelto::RemoteConfig;

REGISTER_CLASS(ImmersiveAdsConfig);

float ImmersiveAdsConfig::FetchInterval() {
    // The asset's own interval is the fallback for the remote one.
    return static_cast<float>(RemoteConfig::GetInt(ImmersiveAdsRemoteDefine::FetchIntervalIA, Ins()->fetchIntervalIA));
}

void ImmersiveAdsConfig::Describe(Fields& f) {
    f.Optional("fetchIntervalIA", fetchIntervalIA);
    f.Optional("resetWhenEnabledIA", resetWhenEnabledIA);
    f.Optional("startOnEnableIA", startOnEnableIA);
}

bool ImmersiveAdsHelper::CheckShowImmersiveAds() {
    // A VIP value other than 0 refuses the ads before the remote flag is read.
    return UserProperty::Vip() == 0 && RemoteConfig::GetBool(ImmersiveAdsRemoteDefine::IsShowImmersiveAds, true);
}
