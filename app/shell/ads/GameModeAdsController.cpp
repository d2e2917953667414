/*
 * Builds the ad placement names from the mode asset, and on a mode switch changes the banner, the
 * interstitial gaps and the camera used for viewability. The naming and showing functions are
 * static and need no instance, while the switch handlers are subscribed when the component is
 * created. The default gaps are copied from the ads config once the ads are initialized, and they
 * go back into it when the new mode is not Match.
 */
#include "app/shell/ads/GameModeAdsController.h"

#include "app/shell/modes/GameModeAsset.h"
#include "app/shell/modes/GameModeController.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "platform/ads/immersive/Viewability.h"

using zelto::RemoteConfig;
using zelto::ads::Ads;

namespace {

constexpr float BannerSwapDelay = 0.1f;
constexpr float CameraSwapDelay = 0.5f;

// Takes the first camera whose node has exactly this name, or else the main camera.
Ref<Camera> UiCamera() {
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->GetNode().Name() == "Camera UI") return camera;
    }
    return Camera::Main();
}

} // namespace

REGISTER_CLASS(GameModeAdsController);

std::string GameModeAdsController::GetAdsPlacementName(GameModeEnum mode) {
    return GameModeAsset::Ins()->GetAdsPlacementName(mode);
}

// The mode's own banner name replaces the joined name as a whole; it is not added to it.
std::string GameModeAdsController::GetBannerAdsPlacementName(GameModeEnum mode) {
    const GameModeAsset& modes = *GameModeAsset::Ins();
    if (const std::string& own = modes.GetOverrideBannerAdsPlacementName(mode); !own.empty()) return own;
    return JoinSubStrings("_", {GetAdsPlacementName(mode), modes.bannerDefaultPlacementName});
}

void GameModeAdsController::ShowBanner(GameModeEnum mode) {
    Ads::ShowBanner(GetBannerAdsPlacementName(mode));
}

// An empty subKey leaves the mode's placement name alone, with no underscore after it.
void GameModeAdsController::ShowInterstitial(GameModeEnum mode, std::string_view subKey, std::string context,
                                             Callback<bool> onDone) {
    Ads::ShowInterstitial(std::move(context), std::move(onDone),
                          JoinSubStrings("_", {GetAdsPlacementName(mode), subKey}));
}

std::string GameModeAdsController::JoinSubStrings(std::string_view separator,
                                                  std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (const std::string_view part : parts) {
        // The separator goes in only between two texts that are not empty: "a", "" and "b" give
        // "a_b", and "" and "b" give "b".
        if (!joined.empty() && !part.empty()) joined += separator;
        joined += part;
    }
    return joined;
}

void GameModeAdsController::OnCreate() {
    const Ref<GameModeController> modes = GameModeController::Ins();
    // Without a mode controller nothing is subscribed, and a switch changes none of the three.
    if (!modes) return;
    modes->onGameModeSwitched.Add(this, &GameModeAdsController::CheckUpdateBannerAds);
    modes->onGameModeSwitched.Add(this, &GameModeAdsController::CheckUpdateInterstitialGap);
    modes->onGameModeSwitched.Add(this, &GameModeAdsController::CheckUpdateImmersiveAdsCamera);
}

void GameModeAdsController::OnStart() {
    SingletonMono::OnStart();
    StartRoutine(this, CaptureDefaultGaps());
}

// The wait comes first so that the copy is of the config as it stands after initialization; until
// then both fields hold 60.
Routine GameModeAdsController::CaptureDefaultGaps() {
    co_await Until(Ads::Initialized);
    defaultInterstitialShowTimGap = Ads::interstitialConfig.showTimeGap;
    defaultRewardedGap = Ads::interstitialConfig.showTimeRewardedAdsGap;
}

void GameModeAdsController::CheckUpdateBannerAds(GameModeEnum mode) {
    Ads::HideBanner();
    // The delay is bound to App and not to this component, and the step carries only the mode.
    Tween::Delay(App, BannerSwapDelay, [mode] { ShowBanner(mode); });
}

void GameModeAdsController::CheckUpdateInterstitialGap(GameModeEnum mode) {
    if (!Ads::Initialized()) return;
    auto& config = Ads::interstitialConfig;
    if (mode == GameModeEnum::Match) {
        config.showTimeGap = RemoteConfig::GetInt("velmire_pair_interstitial_ads_show_gap", 5);
        config.showTimeRewardedAdsGap = RemoteConfig::GetInt("velmire_pair_rewarded_ads_show_gap_inter", 0);
    } else {
        // Both gaps are put back together, since Match replaces both.
        config.showTimeGap = defaultInterstitialShowTimGap;
        config.showTimeRewardedAdsGap = defaultRewardedGap;
    }
}

void GameModeAdsController::CheckUpdateImmersiveAdsCamera() {
    // The camera is looked up when the delay ends, not at the switch, so the search covers the
    // cameras that exist by then.
    Tween::Delay(App, CameraSwapDelay, [] { platform::Viewability::activeCamera = UiCamera(); });
}
