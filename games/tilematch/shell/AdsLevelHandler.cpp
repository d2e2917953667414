#include "games/tilematch/shell/AdsLevelHandler.h"

#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/player/UserProperty.h"

namespace tilematch::shell::AdsLevelHandler {

bool WantsInterstitial(int level, int vip) {
    return level > levelStartShowInterstitial && vip == 0;
}

void CheckInterstitialAds(const ShellMode& mode, const std::string& tracking, Callback<> callBack) {
    const int level = mode.fork == streak::Fork::Triple ? UserProperty::Match3Level() : UserProperty::MatchLevel();
    if (!WantsInterstitial(level, UserProperty::Vip())) return callBack();
    GameModeAdsController::ShowInterstitial(mode.gameMode, tracking, tracking, {App, [callBack](bool) { callBack(); }});
}

} // namespace tilematch::shell::AdsLevelHandler
