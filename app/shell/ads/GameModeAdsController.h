// Names each mode's ad placements, and changes the banner and the interstitial gaps when the mode changes.
#pragma once

#include <initializer_list>
#include <string>

#include "app/shell/modes/GameModeEnum.h"
#include "engine/motion/Routine.h"
#include "framework/core/singletons/SingletonMono.h"

class GameModeAdsController : public zelto::SingletonMono<GameModeAdsController> {
public:
    static std::string GetAdsPlacementName(GameModeEnum mode);
    static std::string GetBannerAdsPlacementName(GameModeEnum mode);
    static void ShowBanner(GameModeEnum mode);
    static void ShowInterstitial(GameModeEnum mode, std::string_view subKey, std::string context,
                                 Callback<bool> onDone);

    // Leaves out the empty parts.
    static std::string JoinSubStrings(std::string_view separator, std::initializer_list<std::string_view> parts);

private:
    void OnCreate() override;
    void OnStart() override;
    Routine CaptureDefaultGaps();

    void CheckUpdateBannerAds(GameModeEnum mode);
    void CheckUpdateInterstitialGap(GameModeEnum mode);
    void CheckUpdateImmersiveAdsCamera();

    int defaultInterstitialShowTimGap = 60;
    int defaultRewardedGap = 60;
};
