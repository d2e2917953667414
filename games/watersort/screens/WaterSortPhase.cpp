#include "games/watersort/screens/WaterSortPhase.h"

#include <fmt/format.h>

#include "app/features/streak/StreakGameSession.h"
#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "engine/content/Fields.h"
#include "engine/motion/Tween.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Popups.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/analytics/TrackingManager.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/popups/LevelPopups.h"
#include "games/watersort/popups/LoadingPopup.h"
#include "games/watersort/popups/MenuPopups.h"
#include "games/watersort/popups/UIWinLogoAnimation.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/screens/IngameView.h"
#include "games/watersort/screens/MainView.h"
#include "games/watersort/screens/WaterSortProperty.h"
#include "games/watersort/sound/StreakAudioController.h"
#include "games/watersort/sound/WaterSortSound.h"
#include "games/watersort/streak/StreakManager.h"
#include "games/watersort/streak/StreakViewController.h"
#include "games/watersort/streak/WaterSortStreakSaveData.h"
#include "games/watersort/tracking/TrackingHandler.h"
#include "games/watersort/tracking/WaterSortSaveData.h"
#include "games/watersort/waterstreak/WaterStreakPopups.h"
#include "games/watersort/waterstreak/WaterStreakSystem.h"

namespace CoreKavo {

REGISTER_CLASS(WaterSortPhase);

void WaterSortPhase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("startEvent", startEvent);
}

void WaterSortPhase::OnCreate() {
    instance = this;
}

void WaterSortPhase::OnStart() {
    if (WaterSortManager* manager = WaterSortManager::Ins()) {
        manager->onLevelWon.Add(this, &WaterSortPhase::OnLevelWon);
        manager->onLevelLost.Add(this, &WaterSortPhase::OnLevelLost);
    }
    StreakAudioController::CheckPlayIntro();
    if (!startEvent.empty()) GameEventBus::Send(startEvent);
}

void WaterSortPhase::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void WaterSortPhase::OnPlayButtonClick() {
    if (std::exchange(playClicked, true)) return;
    Tween::Delay(App, 0.1f, [] {
        playClicked = false;
        Popups::HideAll();
        TrackingHandler::OnButtonClick("play");
        GoToIngame();
    }).Unscaled();
}

void WaterSortPhase::CheckResetLevel() {
    if (WaterSortProperty::UserLevel() <= WaterSortProperty::Counts().levelTutGroup) WaterSortProperty::SetUserLevel(1);
}

void WaterSortPhase::StartLevel() {
    WaterSortManager* manager = WaterSortManager::Ins();
    if (!manager) return;
    const int level = WaterSortProperty::GetLevelLoop(WaterSortProperty::UserLevel(), WaterSortProperty::Counts());
    manager->PlayGame(level, WaterSortProperty::UserTubeId(), false);
    trackedLevel = manager->Level();
    TrackLevelStart(trackedLevel);
    IngameView::UpdateLevel();
}

void WaterSortPhase::CheckUnlockStats() {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    if (!config) return;
    const Ref<SaveData::WaterSortSaveData> save = SaveData::WaterSortSaveData::Ins();
    for (const UnlockStatAsset& item : config->unlockStatConfig.assets) {
        if (save->IsUnlock(item.id) || !item.CanUnlock()) continue;
        UnlockItemPopup::Show(item.id);
        GameLog::Info(fmt::format("Unlocked stat: {} (ID: {})", item.name, item.id));
    }
    save->Save();
}

void WaterSortPhase::OnShowIngame() {
    CheckUnlockStats();
    StreakAudioController::PlayEnterChallenge();
    const Ref<StreakViewController> view = StreakViewController::Ins();
    if (view && !IsCustomStreak()) {
        IngameView::ToggleStreakNode(false);
        view->DoShowStreakTierAnimation({App, [] { OnStreakShowDone(); }});
        return;
    }
    OnStreakShowDone();
}

void WaterSortPhase::OnStreakShowDone() {
    WaterSortSound::PlayBGMusic(WaterSortBgmEnum::Ingame);
    IngameView::OnLoadingDonePlayGame();
}

void WaterSortPhase::GoToIngame() {
    WaterSortSound::StopMusic();
    CheckResetLevel();
    const WaterSortConfig* config = WaterSortConfig::Ins();
    if (config && config->skipLoading) {
        IngameView::Show({App, [] {
                              StartLevel();
                              OnShowIngame();
                          }});
        return;
    }
    LoadingPopup::Show({App, [] { IngameView::Show({App, [] { StartLevel(); }}); }}, {App, [] { OnShowIngame(); }}, -1);
}

void WaterSortPhase::Replay() {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    if (config && config->skipLoading) {
        StartLevel();
        OnShowIngame();
        return;
    }
    LoadingPopup::Show({App, [] { StartLevel(); }}, {App, [] { OnShowIngame(); }}, -1);
}

bool WaterSortPhase::IsCustomStreak() {
    const WaterSortManager* manager = WaterSortManager::Ins();
    return manager && manager->useCustomWaterStreak;
}

void WaterSortPhase::BackToLobby() {
    if (WaterSortManager* manager = WaterSortManager::Ins()) manager->ClearLevel();
    LoadingPopup::Show({}, {App, [] { MainView::Show(); }}, -1);
}

void WaterSortPhase::ContinueEndGame() {
    if (WaterStreakSystem::Config().Release) return CheckStreak(true);
    Replay();
}

void WaterSortPhase::CheckStreak(bool isWin) {
    const int backup = WaterStreakSystem::StreakClone();
    if (backup < 1) return Replay();
    const Ref<WaterStreakPopup> popup = WaterStreakPopup::Show({.isWin = isWin, .showPopup = true, .streak = backup});
    popup->onHide = {App, [] { Replay(); }};
}

void WaterSortPhase::TrackLevelStart(int level) {
    const int tutorial = WaterSortProperty::Counts().levelTutGroup;
    if (level <= tutorial) TrackingHandler::OnTutorialBegin();
    if (level == 1 || level > tutorial) TrackingHandler::OnLevelStart();
}

void WaterSortPhase::OnUpdate() {
    // The board plays through the tutorial group by itself: each level it moves to is a tutorial step won.
    const WaterSortManager* manager = WaterSortManager::Ins();
    if (!manager || manager->Level() == trackedLevel || trackedLevel == 0) return;
    if (manager->Level() == trackedLevel + 1 && trackedLevel < WaterSortProperty::Counts().levelTutGroup) {
        TrackingHandler::OnTutorialStepCompleted(trackedLevel);
        StreakAudioController::PlayCompleteSegment();
    }
    trackedLevel = manager->Level();
    TrackLevelStart(trackedLevel);
}

void WaterSortPhase::OnLevelWon(int level) {
    if (level == WaterSortProperty::Counts().levelTutGroup) TrackingHandler::OnTutorialCompleted();
    TrackingHandler::OnLevelComplete(0);
    const WaterSortConfig* config = WaterSortConfig::Ins();
    const float delay = config ? config->timeDelayShowComplete : 0.5f;
    if (IsCustomStreak()) {
        if (level > WaterSortProperty::Counts().levelTutGroup) WaterStreakSystem::AddStreak(1);
        WaterSortProperty::SetUserLevel(WaterSortProperty::ClampLevel(level + 1, WaterSortProperty::Counts()));
        Tween::Delay(this, delay, [level] { CompleteLevelPopup::Show(level, 0); }).Unscaled();
        return;
    }
    WaterSortSound::StopMusic();
    Tween::Delay(this, delay, [level] {
        const auto onTap = Callback<>{App, [level] {
                                          ConfirmWin(level);
                                          StreakManager::ShowCompleteStreak();
                                      }};
        if (const Ref<UIWinLogoAnimation> logo = IngameView::WinAnimation()) {
            logo->Show(onTap);
        } else {
            onTap();
        }
    }).Unscaled();
}

void WaterSortPhase::ConfirmWin(int wonLevel) {
    // The next level and the rung waiting to be taken are saved as one, so a restart never finds one without the other.
    const zelto::LocalData::Together together({zelto::UserData::Ins(), WaterSortStreakSaveData::Ins()});
    WaterSortProperty::SetUserLevel(WaterSortProperty::ClampLevel(wonLevel + 1, WaterSortProperty::Counts()));
    zelto::UserData::Ins()->dirty = true;
    WaterSortStreakSaveData::Ins()->SetCachedCompleteStreak(true);
}

void WaterSortPhase::OnLevelLost(int) {
    TrackingHandler::OnLevelFail();
    if (!IsCustomStreak()) {
        FailedLevelPopup::Show();
        return;
    }
    FailedLevelWSPopup::Show({App, [] { LevelFailTryAgain(); }}, {App, [] {
                                                                      WaterStreakSystem::ResetStreak();
                                                                      BackToLobby();
                                                                  }});
}

} // namespace CoreKavo
