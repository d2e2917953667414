/*
 * Turns the outcome of a level into changes of the ladder run. A win, loss or reset first updates
 * TQSaveData, then the static StreakProperty, and last copies the result into StreakGameSession.
 * The interstitial checks read the mode and PrevStreak, so they belong after the outcome has been
 * recorded.
 */
#include "games/blockpuzzle/ladder/StreakManager.h"

#include "app/features/streak/StreakGameSession.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/blockpuzzle/board/BoosterManager.h"
#include "games/blockpuzzle/board/TQManager.h"

namespace tevrinquass {

using Feature::Streak::StreakGameSession;

REGISTER_CLASS(StreakManager);

void StreakManager::OnCreate() {
    // The new instance takes the reference after the old one is told to go. OnDestroy clears the
    // reference only for its current holder, so an old component destroyed late can't unset the
    // new one.
    if (instance && instance.Get() != this) instance->DestroyComponent();
    instance = this;
}

void StreakManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void StreakManager::StartMode(MoneyModeEnum mode) {
    StreakProperty::StartMode(mode);
    // Must follow the line above, which sets the mode and puts the run at rung 0; the mode's own
    // adventure data then goes into the save.
    TQSaveData::Ins()->StartMode(mode, TevrinQuassConfig::Ins()->MoneyAdventureConfig->GetMoneyAdventureData(mode));
    UpdateStreakTrackingParam();
}

void StreakManager::LoadStreakData() {
    StreakProperty::LoadFromSave();
    UpdateStreakTrackingParam();
}

void StreakManager::OnWinGame(PlayMode playMode, bool isInGame) {
    const BoosterAmounts boosters = BoosterManager::Amounts();
    TQSaveData::Ins()->SaveProgress(playMode, StreakProperty::MoneyModeEnum, isInGame, boosters);
    StreakProperty::OnWinStreak(playMode, isInGame, boosters);
    UpdateStreakTrackingParam();
}

void StreakManager::OnLoseGame() {
    TQSaveData::Ins()->SetHasProgress(false);
    StreakProperty::OnLoseStreak();
    UpdateStreakTrackingParam();
}

void StreakManager::OnGiveUp() {
    TQSaveData::Ins()->SetHasProgress(false);
    StreakProperty::OnGiveUp();
}

void StreakManager::ResetAll() {
    TQSaveData::Ins()->SetHasProgress(false);
    StreakProperty::ResetAll();
    UpdateStreakTrackingParam();
}

bool StreakManager::CheckBigWin() {
    return StreakProperty::CheckBigWin();
}

bool StreakManager::InterstitialMayShow() {
    using zelto::ads::Ads;
    using zelto::ads::AdsType;
    return UserProperty::Vip() == 0 && Ads::IsAdsEnabled(AdsType::INTERSTITIAL) &&
           Ads::IsDisplayable(AdsType::INTERSTITIAL) && Ads::IsAvailable(AdsType::INTERSTITIAL);
}

bool StreakManager::CheckInterAdsCaseWin() {
    const MoneyModeEnum mode = StreakProperty::MoneyModeEnum;
    const std::string_view key = Ladder::InterstitialKey(mode);
    // A mode without a key ends here, before remote config is asked or PrevStreak is looked at.
    if (key.empty()) return false;
    const std::string list = zelto::RemoteConfig::GetString(key, Ladder::InterstitialDefault(mode));
    return Ladder::InterstitialAfterWin(mode, StreakProperty::PrevStreak, list, InterstitialMayShow());
}

bool StreakManager::CheckInterAdsCaseLose() {
    return Ladder::InterstitialAfterLoss(StreakProperty::MoneyModeEnum, InterstitialMayShow());
}

void StreakManager::UpdateStreakTrackingParam() {
    // The session's mode number is the enum value plus one, while the streak below is copied
    // unshifted.
    StreakGameSession::selectedMode = static_cast<int>(StreakProperty::MoneyModeEnum) + 1;
    StreakGameSession::currentStreak = StreakProperty::CurrentStreak;
    StreakGameSession::level = TQManager::UseLevelTest ? TevrinQuassConfig::Ins()->LevelSelectionConfig->Level
                                                       : UserProperty::TevrinQuassLevel();
}

} // namespace tevrinquass
