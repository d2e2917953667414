/*
 * Decides whether an interstitial comes before the caller's next step, and passes that step on as
 * a callback. One gate checks the level and Vip and then hands over to the shared game-mode
 * controller; the other has no level check and asks the ads facade directly.
 */
#include "games/tilematch/shell/AdsLevelHandler.h"

#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/player/UserProperty.h"
#include "framework/ads/Ads.h"

namespace tilematch::shell::AdsLevelHandler {

bool WantsInterstitial(int level, int vip) {
    // The bound is exclusive: level 3 gets no ad, level 4 is the first that can.
    return level > levelStartShowInterstitial && vip == 0;
}

void CheckInterstitialAds(const ShellMode& mode, const std::string& tracking, Callback<> callBack) {
    const int level = mode.fork == streak::Fork::Triple ? UserProperty::Match3Level() : UserProperty::MatchLevel();
    if (!WantsInterstitial(level, UserProperty::Vip())) return callBack();
    // The ad's bool result is dropped, so the caller goes on in the same way whatever it reports.
    GameModeAdsController::ShowInterstitial(mode.gameMode, tracking, tracking, {App, [callBack](bool) { callBack(); }});
}

} // namespace tilematch::shell::AdsLevelHandler

namespace Match3::CustomAdsManager {

void ShowInterstitialAds(const std::string& tracking, Callback<> callBack) {
    using zelto::ads::Ads;
    using zelto::ads::AdsType;
    const bool show = UserProperty::Vip() == 0 && Ads::IsAdsEnabled(AdsType::INTERSTITIAL) &&
                      Ads::IsDisplayable(AdsType::INTERSTITIAL);
    if (!show) return callBack();
    try {
        Ads::ShowInterstitial(tracking, {App, [callBack](bool) { callBack(); }}, {});
    } catch (const std::exception&) {
        // A facade that fails to start the ad leaves the caller to go on at once.
        callBack();
    }
}

} // namespace Match3::CustomAdsManager
