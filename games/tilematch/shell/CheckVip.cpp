/*
 * Applies the player's standing to ads and loading time through one shared subscription.
 * StandingCheck subscribes to `Vip` at its start, and each change reaches a subclass through the
 * virtual OnChanged. The ad checkers pass ApplyVip their mode's own way of showing the banner,
 * while the pair mode's CheckVip writes the loading time.
 */
#include "games/tilematch/shell/CheckVip.h"

#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/ads/policy/CheckAds.h"
#include "app/shell/modes/GameModeController.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/shell/PairRemoteConfig.h"

namespace tilematch::shell {

void StandingCheck::OnStart() {
    UserProperty::Subscribe(UserProperty::Vip.Scope(), this, &StandingCheck::OnChanged);
}

void StandingCheck::OnDestroy() {
    UserProperty::Unsubscribe(UserProperty::Vip.Scope(), this);
}

} // namespace tilematch::shell

namespace Match3 {

REGISTER_CLASS(CheckAds);
REGISTER_CLASS(CheckVip);

void CheckAds::OnChanged() {
    ::CheckAds::ApplyVip([] { zelto::ads::Ads::ShowBanner(); });
}

} // namespace Match3

namespace Ziriz2 {

REGISTER_CLASS(CheckAds);
REGISTER_CLASS(CheckVip);

void CheckAds::OnChanged() {
    ::CheckAds::ApplyVip([] {
        if (GameModeController::CurrentMode() == GameModeEnum::Match)
            GameModeAdsController::ShowBanner(GameModeEnum::Match);
    });
}

void CheckVip::SetLoadingDuration() {
    double seconds = 0;
    // Exactly 1 picks the no-ads time; every other value picks the ads time. If the config is
    // absent, the no-ads default is 0 seconds.
    if (UserProperty::Vip() == 1) {
        const MatchGameConfig* config = MatchGameConfig::Ins();
        seconds =
            RemoteConfigManager::GetDouble(RemoteDefine::kLoadingTimeNoAds, config ? config->loadingDurForVip : 0);
    } else {
        seconds = RemoteConfigManager::GetDouble(RemoteDefine::kLoadingTimeAds, 5);
    }
    UserProperty::LoadingDuration.Set(static_cast<float>(seconds));
}

} // namespace Ziriz2
