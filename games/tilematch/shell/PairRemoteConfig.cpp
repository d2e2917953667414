#include "games/tilematch/shell/PairRemoteConfig.h"

#include "app/shell/player/UserProperty.h"
#include "engine/content/Fields.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

namespace Ziriz2 {

REGISTER_CLASS(RemoteConfigManager);

void RemoteConfigManager::Describe(Fields& f) {
    SingletonMono::Describe(f);
    f.Optional("remoteConfigEnabled", remoteConfigEnabled);
}

bool RemoteConfigManager::UseRemote() {
    const Ref<RemoteConfigManager> manager = Ins();
    return manager && manager->remoteConfigEnabled && zelto::FirebaseManager::IsRemoteConfigFetched();
}

int RemoteConfigManager::GetInt(std::string_view key, int defaultValue) {
    return UseRemote() ? zelto::RemoteConfig::GetInt(key, defaultValue) : defaultValue;
}

bool RemoteConfigManager::GetBool(std::string_view key, bool defaultValue) {
    return UseRemote() ? zelto::RemoteConfig::GetBool(key, defaultValue) : defaultValue;
}

std::string RemoteConfigManager::GetString(std::string_view key, std::string_view defaultValue) {
    return UseRemote() ? zelto::RemoteConfig::GetString(key, defaultValue) : std::string(defaultValue);
}

double RemoteConfigManager::GetDouble(std::string_view key, double defaultValue) {
    return UseRemote() ? zelto::RemoteConfig::GetDouble(key, defaultValue) : defaultValue;
}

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
