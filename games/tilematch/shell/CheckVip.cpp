#include "games/tilematch/shell/CheckVip.h"

#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/shell/PairRemoteConfig.h"

namespace Ziriz2 {

REGISTER_CLASS(CheckVip);

void CheckVip::SetLoadingDuration() {
    double seconds = 0;
    if (UserProperty::Vip() == 1) {
        const MatchGameConfig* config = MatchGameConfig::Ins();
        seconds =
            RemoteConfigManager::GetDouble(RemoteDefine::kLoadingTimeNoAds, config ? config->loadingDurForVip : 0);
    } else {
        seconds = RemoteConfigManager::GetDouble(RemoteDefine::kLoadingTimeAds, 5);
    }
    UserProperty::LoadingDuration.Set(static_cast<float>(seconds));
}

void CheckVip::OnStart() {
    UserProperty::Subscribe(UserProperty::Vip.Scope(), this, [] { SetLoadingDuration(); });
}

void CheckVip::OnDestroy() {
    UserProperty::Unsubscribe(UserProperty::Vip.Scope(), this);
}

} // namespace Ziriz2
