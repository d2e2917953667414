/*
 * Answers the pair mode's questions about unlock levels, bonus time, the shop and the free
 * continue. The booster and bonus getters pass a default from MatchGameConfig to the inherited
 * readers, while the feature levels ask RemoteConfig directly with fixed defaults. The two player
 * checks compare a stat with one of these remote values.
 */
#include "games/tilematch/shell/PairRemoteConfig.h"

#include "app/shell/player/UserProperty.h"
#include "engine/content/Fields.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"

namespace Ziriz2 {

REGISTER_CLASS(RemoteConfigManager);

int RemoteConfigManager::LevelUnlockHint() {
    const MatchGameConfig* config = MatchGameConfig::Ins();
    // The settings may not exist yet; the default is then 0.
    return GetInt(RemoteDefine::kLevelUnlockHint, config ? config->hintUnlockLevel : 0);
}

int RemoteConfigManager::LevelUnlockFreeze() {
    const MatchGameConfig* config = MatchGameConfig::Ins();
    return GetInt(RemoteDefine::kLevelUnlockFreeze, config ? config->freezeUnlockLevel : 0);
}

float RemoteConfigManager::LevelBonusTime() {
    const MatchGameConfig* config = MatchGameConfig::Ins();
    return static_cast<float>(GetDouble(RemoteDefine::kBonusTime, config ? config->bonusTime : 0));
}

bool RemoteConfigManager::IsShopActive() {
    const MatchGameConfig* config = MatchGameConfig::Ins();
    // Without settings the shop counts as closed.
    return config && config->isShopActive;
}

bool RemoteConfigManager::IsContinueLevelFailFree() {
    // The top itself is included: with the default of 1, level 1 continues free and level 2 does
    // not.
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
        // A feature without a case here gets level 0.
        default:
            return 0;
    }
}

} // namespace Ziriz2
