#include "games/blockpuzzle/ladder/StreakManager.h"

#include "app/features/streak/StreakGameSession.h"
#include "app/shell/player/UserProperty.h"
#include "framework/ads/Ads.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/blockpuzzle/board/BoosterManager.h"
#include "games/blockpuzzle/board/TQManager.h"

namespace tevrinquass::StreakManager {

using Feature::Streak::StreakGameSession;

void StartMode(MoneyModeEnum mode) {
    StreakProperty::StartMode(mode);
    TQSaveData::Ins()->StartMode(mode, TevrinQuassConfig::Ins()->MoneyAdventureConfig->GetMoneyAdventureData(mode));
    UpdateStreakTrackingParam();
}

void LoadStreakData() {
    StreakProperty::LoadFromSave();
    UpdateStreakTrackingParam();
}

void OnWinGame(PlayMode playMode, bool isInGame) {
    const BoosterAmounts boosters = BoosterManager::Amounts();
    TQSaveData::Ins()->SaveProgress(playMode, StreakProperty::MoneyModeEnum, isInGame, boosters);
    StreakProperty::OnWinStreak(playMode, isInGame, boosters);
    UpdateStreakTrackingParam();
}

void OnLoseGame() {
    TQSaveData::Ins()->SetHasProgress(false);
    StreakProperty::OnLoseStreak();
    UpdateStreakTrackingParam();
}

void OnGiveUp() {
    TQSaveData::Ins()->SetHasProgress(false);
    StreakProperty::OnGiveUp();
}

void ResetAll() {
    TQSaveData::Ins()->SetHasProgress(false);
    StreakProperty::ResetAll();
    UpdateStreakTrackingParam();
}

bool CheckBigWin() {
    return StreakProperty::CheckBigWin();
}

bool InterstitialMayShow() {
    using zelto::ads::Ads;
    using zelto::ads::AdsType;
    return UserProperty::Vip() == 0 && Ads::IsAdsEnabled(AdsType::INTERSTITIAL) &&
           Ads::IsDisplayable(AdsType::INTERSTITIAL) && Ads::IsAvailable(AdsType::INTERSTITIAL);
}

bool CheckInterAdsCaseWin() {
    const MoneyModeEnum mode = StreakProperty::MoneyModeEnum;
    const std::string_view key = Ladder::InterstitialKey(mode);
    if (key.empty()) return false;
    const std::string list = zelto::RemoteConfig::GetString(key, Ladder::InterstitialDefault(mode));
    return Ladder::InterstitialAfterWin(mode, StreakProperty::PrevStreak, list, InterstitialMayShow());
}

bool CheckInterAdsCaseLose() {
    return Ladder::InterstitialAfterLoss(StreakProperty::MoneyModeEnum, InterstitialMayShow());
}

void UpdateStreakTrackingParam() {
    StreakGameSession::selectedMode = static_cast<int>(StreakProperty::MoneyModeEnum) + 1;
    StreakGameSession::currentStreak = StreakProperty::CurrentStreak;
    StreakGameSession::level = TQManager::UseLevelTest ? TevrinQuassConfig::Ins()->LevelSelectionConfig->Level
                                                       : UserProperty::TevrinQuassLevel();
}

} // namespace tevrinquass::StreakManager
