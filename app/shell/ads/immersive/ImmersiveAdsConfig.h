// The settings and remote keys of the square ads that stand inside the game's layouts.
#pragma once

#include "framework/core/singletons/SingletonScriptObject.h"

namespace ImmersiveAdsRemoteDefine {
inline constexpr const char* IsShowImmersiveAds = "is_show_immersive_ads";
inline constexpr const char* FetchIntervalIA = "IA_fetch_interval";
} // namespace ImmersiveAdsRemoteDefine

class ImmersiveAdsConfig : public zelto::SingletonScriptObject<ImmersiveAdsConfig> {
public:
    // The width for which a creative is designed.
    static constexpr float ImmersiveSizeOnScreen = 300;

    // Seconds between fetches: the remote value, or else the authored one.
    static float FetchInterval();

    void Describe(Fields& f) override;

    int fetchIntervalIA = 15;
    bool resetWhenEnabledIA = false;
    bool startOnEnableIA = true;
};

namespace ImmersiveAdsHelper {
// The show gate: shut for a player with any no-ads level, and by the remote switch.
bool CheckShowImmersiveAds();
} // namespace ImmersiveAdsHelper
