#include "games/tilematch/shell/PairRemoteConfig.h"

#include "app/shell/player/UserProperty.h"
#include "engine/content/Fields.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

namespace Ziriz2 {

REGISTER_CLASS(RemoteConfigManager);

bool RemoteConfigManager::IsContinueLevelFailFree() {
    return UserProperty::MatchLevel() <= FreeContinueLevelMax();
}

bool RemoteConfigManager::IsCompleteNewUserTutorial() {
    return UserProperty::ProgressLevel() >= LevelCompleteTutorial();
}

int RemoteConfigManager::GetFeatureLevelUnlock(Feature::FeatureUnlock feature) {
    switch (feature) {
        case Feature::FeatureUnlock::DailyPuzzle:
            return zelto::RemoteConfig::GetInt(RemoteDefine::kDailyPuzzleUnlock, 15);
        case Feature::FeatureUnlock::DailyLogin:
            return zelto::RemoteConfig::GetInt(RemoteDefine::kDailyLoginUnlock, 11);
        case Feature::FeatureUnlock::LuckyBox:
            return zelto::RemoteConfig::GetInt(RemoteDefine::kDailyLoginUnlock, 13);
        default:
            return 0;
    }
}

} // namespace Ziriz2
