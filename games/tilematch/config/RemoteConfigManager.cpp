/*
 * Answers the triple mode's questions about unlocks, the shop and the loading screen by combining
 * remote values, the player's properties and the mode's config. Most remote reads go through the
 * base's getters, which fall back to the default given here.
 */
#include "games/tilematch/config/RemoteConfigManager.h"

#include "app/shell/player/UserProperty.h"
#include "engine/content/Fields.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/tilematch/config/Match3GameConfig.h"

namespace Match3 {

REGISTER_CLASS(RemoteConfigManager);

int RemoteConfigManager::LevelCompleteTutorial() {
    return GetInt("level_complete_tutorial", 5);
}

bool RemoteConfigManager::IsCompleteNewUserTutorial() {
    // Inclusive: with the default of 5, a player at level 5 is done.
    return UserProperty::ProgressLevel() >= LevelCompleteTutorial();
}

bool RemoteConfigManager::IsShopActive() {
    const Match3GameConfig* config = Match3GameConfig::Ins();
    return config && config->isShopActive;
}

float RemoteConfigManager::FakeLoadingDuration() {
    // Read from the service directly, fetched or not.
    if (UserProperty::Match3Level() < zelto::RemoteConfig::GetInt("level_show_loading_popup", 0)) return 0;
    if (UserProperty::Vip() == 0) return static_cast<float>(GetDouble("loading_popup_ads", 5));
    const Match3GameConfig* config = Match3GameConfig::Ins();
    // Without a loaded config the default is 0, so no wait is added.
    return static_cast<float>(GetDouble("loading_popup_noads", config ? config->loadingDurForVip : 0));
}

// Daily login and the lucky box share one key and unlock together. Features without a case, such
// as FreeAdsReward, get 0.
int RemoteConfigManager::GetFeatureLevelUnlock(Feature::FeatureUnlock feature) {
    switch (feature) {
        case Feature::FeatureUnlock::DailyPuzzle:
            return GetInt("daily_puzzle_unlock", 11);
        case Feature::FeatureUnlock::DailyLogin:
        case Feature::FeatureUnlock::LuckyBox:
            return GetInt("daily_login_unlock", 13);
        case Feature::FeatureUnlock::Piggy:
            return GetInt("piggy_unlock", 6);
        default:
            return 0;
    }
}

} // namespace Match3
