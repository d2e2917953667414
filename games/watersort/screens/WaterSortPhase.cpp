/*
 * Moves the mode between its lobby and a level, and answers the board's requests through a shell
 * of hooks. GoToIngame and Replay both run StartLevel and then OnShowIngame, back to back with
 * skipLoading or else as the two callbacks of LoadingPopup. OnShowIngame leads, directly or after
 * the money row's animation, to OnStreakShowDone, which lifts the loading lock that StartLevel
 * set. StartLevel reads the saved level afresh each time, so the same Replay serves a retry and,
 * once the saved level has moved on, the next level.
 */
#include "games/watersort/screens/WaterSortPhase.h"

#include <fmt/format.h>

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakPopup.h"
#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/connectivity/InternetGate.h"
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
#include "games/watersort/screens/LobbyView.h"
#include "games/watersort/screens/MainView.h"
#include "games/watersort/screens/StartUpPath.h"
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

namespace {

// The puzzle's shell in the mode: each hook is the mode's own step.
class PhaseShell : public WaterSortShell {
public:
    int UserLevel() override { return WaterSortProperty::UserLevel(); }
    int UserTubeId() override { return WaterSortProperty::UserTubeId(); }
    // Goes one up and stops at the last level: with 150 levels, 149 becomes 150 and 150 stays.
    // Unlike WaterSortProperty::SetNextLevel it also saves the user data at once.
    void SetNextLevel() override {
        WaterSortProperty::SetUserLevel(
            WaterSortProperty::ClampLevel(WaterSortProperty::UserLevel() + 1, WaterSortProperty::Counts()));
        zelto::UserData::Ins()->Save();
    }
    void SetPreviousLevel() override { WaterSortProperty::SetPreviousLevel(); }
    // Maps a level past the loop's end back into the loop; the saved level itself goes on
    // counting.
    int LevelLoop(int level) override { return WaterSortProperty::GetLevelLoop(level, WaterSortProperty::Counts()); }
    std::string LevelLabel(int level, int) override {
        return WaterSortProperty::ConvertToLevelString(level, WaterSortProperty::Counts());
    }

    void GoToIngame() override { WaterSortPhase::GoToIngame(); }
    void LevelFailTryAgain() override { WaterSortPhase::LevelFailTryAgain(); }
    void BackToLobby() override { WaterSortPhase::BackToLobby(); }
    void OnLoadingDonePlayGame() override { IngameView::OnLoadingDonePlayGame(); }

    void ShowWinLogo(Callback<> onComplete) override {
        // Without a logo the callback runs at once, so whatever the board has waiting on it still
        // goes on.
        if (const Ref<UIWinLogoAnimation> logo = IngameView::WinAnimation()) return logo->Show(std::move(onComplete));
        onComplete();
    }
    // The board moves the saved level on just before: inside its group the won rung is saved with it, so a restart
    // never finds one without the other.
    void SetCachedCompleteStreak() override { WaterSortStreakSaveData::Ins()->SetCachedCompleteStreak(true); }
    void ShowCompleteStreak(Callback<> onAutoClaim, Callback<> onAction) override {
        // The streak track is asked for before the popup opens; it comes in only after half a
        // second of fading out what plays.
        WaterSortSound::PlayStreakBGMusic();
        Feature::Streak::StreakPopup::ShowCompleteStreak(std::move(onAutoClaim), std::move(onAction));
    }
    void CompleteCurrentTier() override { StreakManager::CompleteCurrentTier(); }
    void ClaimCurrentThreshold(bool autoAddMoney) override { StreakManager::ClaimCurrentThreshold(autoAddMoney); }
    void AddWaterStreak(int amount) override { WaterStreakSystem::AddStreak(amount); }
    void ResetWaterStreak() override { WaterStreakSystem::ResetStreak(); }
    void ShowCompleteLevelPopup(int level, float comboScore) override { CompleteLevelPopup::Show(level, comboScore); }
    void ShowFailedLevelPopup() override { FailedLevelPopup::Show(); }
    void ShowFailedLevelWSPopup(Callback<> onTryAgain, Callback<> onHome) override {
        FailedLevelWSPopup::Show(std::move(onTryAgain), std::move(onHome));
    }

    void ShowToast(std::string_view message) override { ToastPopup::Show(std::string(message)); }
    void PlaySfx(std::string_view key) override { WaterSortSound::PlaySfx(std::string(key)); }
    void StopMusic() override { WaterSortSound::StopMusic(); }
    void PlayEncourage() override { StreakAudioController::PlayEncourage(); }
    void PlayCompleteSegment() override { StreakAudioController::PlayCompleteSegment(); }
    // The voice line is chosen by number (0 undo, 1 shuffle, 2 tube), so the values of BoosterType
    // have to agree with VoiceRules::BoosterKey.
    void PlayBooster(BoosterType type) override { StreakAudioController::PlayBooster(static_cast<int>(type)); }

    void OnLevelStart() override { TrackingHandler::OnLevelStart(); }
    void OnLevelComplete() override { TrackingHandler::OnLevelComplete(0); }
    void OnLevelFail() override { TrackingHandler::OnLevelFail(); }
    void OnTutorialBegin() override { TrackingHandler::OnTutorialBegin(); }
    void OnTutorialCompleted() override { TrackingHandler::OnTutorialCompleted(); }
    void OnTutorialStepCompleted(int level) override { TrackingHandler::OnTutorialStepCompleted(level); }
    void OnButtonClick(std::string_view name) override { TrackingHandler::OnButtonClick(std::string(name)); }
};

} // namespace

REGISTER_CLASS(WaterSortPhase);

void WaterSortPhase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("startEvent", startEvent);
}

void WaterSortPhase::OnCreate() {
    // Set here and not in OnStart, so that GoToIngame already finds a living phase when the start
    // event is sent.
    instance = this;
    // The host's variants and the ladders' interstitial rungs start afresh with each load of the mode's scene.
    StreakAudioController::ForgetPicks();
    StreakManager::ForgetAdSteps();
}

void WaterSortPhase::OnStart() {
    shell = std::make_unique<PhaseShell>();
    // The shell has to be in place before the start event below, whose handler may lead straight
    // into a level that asks it for the level and the sounds.
    WaterSortShell::Install(shell.get(), this);
    StreakAudioController::CheckPlayIntro();
    // Empty unless the scene sets it, and then nothing is sent.
    if (!startEvent.empty()) GameEventBus::Send(startEvent);
}

void WaterSortPhase::OnDestroy() {
    // The board has to let go of the shell while it still exists: the unique_ptr frees it right
    // after, with this component.
    WaterSortShell::Uninstall(shell.get());
    // A newer phase may have put itself here before this one is destroyed; its entry must stay.
    if (instance.Get() == this) instance = nullptr;
}

void WaterSortPhase::OnPlayButtonClick() {
    // exchange sets the flag and returns its old value, so a second tap within the 0.1 s finds
    // true and is dropped. The flag is static and is cleared only when the delay fires.
    if (std::exchange(playClicked, true)) return;
    // The delay hangs on App and not on a phase, so the scene may have gone by the time it fires;
    // GoToIngame checks for that itself. It runs on unscaled time, so a paused or slowed game
    // doesn't hold it up.
    Tween::Delay(App, 0.1f, [] {
        playClicked = false;
        Popups::HideAll();
        TrackingHandler::OnButtonClick("play");
        GoToIngame();
    }).Unscaled();
}

void WaterSortPhase::CheckResetLevel() {
    // With a group of 4, a saved 2, 3 or 4 goes back to 1, while 5 is kept. It writes the saved
    // level, so it has to run before StartLevel reads it.
    if (WaterSortProperty::UserLevel() <= WaterSortProperty::Counts().levelTutGroup) WaterSortProperty::SetUserLevel(1);
}

void WaterSortPhase::StartLevel() {
    // Without a board nothing starts, and the label isn't touched either.
    WaterSortManager* manager = WaterSortManager::Ins();
    if (!manager) return;
    manager->PlayGame(WaterSortProperty::UserLevel(), WaterSortProperty::UserTubeId(), false);
    // No tube takes a tap until the money row has come in.
    manager->SetLoading(true);
    IngameView::UpdateLevel();
}

void WaterSortPhase::CheckUnlockStats() {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    if (!config) return;
    const Ref<SaveData::WaterSortSaveData> save = SaveData::WaterSortSaveData::Ins();
    for (const UnlockStatAsset& item : config->unlockStatConfig.assets) {
        // Skips what was unlocked before, which keeps an item from being announced again on the
        // next level, and what the player can't have yet.
        if (save->IsUnlock(item.id) || !item.CanUnlock()) continue;
        UnlockItemPopup::Show(item.id);
        GameLog::Info(fmt::format("Unlocked stat: {} (ID: {})", item.name, item.id));
    }
    // One save after the loop covers all the items, and it runs even when none was unlocked.
    save->Save();
}

void WaterSortPhase::OnShowIngame() {
    // Comes first, since the unlock popups don't depend on the sounds or the streak row below.
    CheckUnlockStats();
    // What still plays from the screens before, and not the track: here the mode's tracks share the sound module.
    WaterSortSound::StopAllPoolClips();
    // Has to follow the stop above, which would otherwise cut this line as soon as it began.
    StreakAudioController::PlayEnterChallenge();
    const Ref<StreakViewController> view = StreakViewController::Ins();
    // The in-level streak node is hidden while the row plays its animation. The standalone water
    // streak has no money ladder, so it goes straight on, as does a scene without the streak view.
    if (view && !IsCustomStreak()) {
        IngameView::ToggleStreakNode(false);
        // Tube taps stay locked until this callback runs, so the animation must report its end.
        view->DoShowStreakTierAnimation({App, [] { OnStreakShowDone(); }});
        return;
    }
    OnStreakShowDone();
}

// Both branches of OnShowIngame end here, and this is where the lock from StartLevel is lifted.
// The lock goes last, after the track and the in-level view have been dealt with.
void WaterSortPhase::OnStreakShowDone() {
    WaterSortSound::PlayBGMusic(WaterSortBgmEnum::Ingame);
    IngameView::OnLoadingDonePlayGame();
    if (WaterSortManager* manager = WaterSortManager::Ins()) manager->SetLoading(false);
}

void WaterSortPhase::GoToIngame() {
    // A popup of the mode may outlive its scene, such as a ladder opened by a play tapped just after home: its play
    // then leads nowhere, since the way in would show the in-level view of whichever mode is current.
    if (!instance) return;
    WaterSortSound::StopMusic();
    // Has to come before either branch: both read the saved level later, in StartLevel.
    CheckResetLevel();
    const WaterSortConfig* config = WaterSortConfig::Ins();
    // Without the loading cover one callback does both steps, once the in-level view has shown.
    // The order matters: OnShowIngame may lift the loading lock at once, and StartLevel after it
    // would set the lock again.
    if (config && config->skipLoading) {
        IngameView::Show({App, [] {
                              StartLevel();
                              OnShowIngame();
                          }});
        return;
    }
    // The first callback swaps the view and builds the level; the second starts the voice, the row
    // and the track once the popup is through.
    LoadingPopup::Show({App, [] { IngameView::Show({App, [] { StartLevel(); }}); }}, {App, [] { OnShowIngame(); }}, -1);
}

// Differs from GoToIngame in two ways: it doesn't show the in-level view, which is taken to be up
// already, and it doesn't call CheckResetLevel, so a retry at level 3 of the tutorial group stays
// at 3.
void WaterSortPhase::Replay() {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    if (config && config->skipLoading) {
        StartLevel();
        OnShowIngame();
        return;
    }
    LoadingPopup::Show({App, [] { StartLevel(); }}, {App, [] { OnShowIngame(); }}, -1);
}

// False without a board, which leaves the money ladder's behaviour in force.
bool WaterSortPhase::IsCustomStreak() {
    const WaterSortManager* manager = WaterSortManager::Ins();
    return manager && manager->useCustomWaterStreak;
}

void WaterSortPhase::BackToLobby() {
    InternetGate::LevelEnded();
    // The level is cleared before either way out begins, so it is gone by the time another view
    // shows.
    if (WaterSortManager* manager = WaterSortManager::Ins()) manager->ClearLevel();
    // Ends only music started by key. The level's track plays on until OnShowLobby fades it over
    // to the main one.
    WaterSortSound::StopMusic();
    if (IsCustomStreak()) {
        LoadingPopup::Show({App,
                            [] {
                                if (WaterSortManager* manager = WaterSortManager::Ins()) {
                                    manager->OnPlayObjectHandle(false);
                                }
                                // The start-up loading screen may be holding at its full bar, and
                                // this lets it finish.
                                if (const Ref<WSGameLoading> loading = WSGameLoading::Ins()) loading->EnableNext();
                            }},
                           {App,
                            [] {
                                MainView::Show();
                                OnShowLobby();
                            }},
                           -1);
        return;
    }
    const WaterSortConfig* config = WaterSortConfig::Ins();
    if (config && config->skipLoading) {
        // Here the music waits for the lobby to show; the covered way below hands it to the
        // popup's second callback instead.
        LobbyView::Show(false, {App, [] { OnShowLobby(); }});
        return;
    }
    LoadingPopup::Show({App, [] { LobbyView::Show(false); }}, {App, [] { OnShowLobby(); }}, -1);
}

void WaterSortPhase::OnShowLobby() {
    WaterSortSound::PlayBGMusic(WaterSortBgmEnum::Main);
}

void WaterSortPhase::BootGoToLobby(Callback<> onComplete) {
    // Before the lobby shows, so that it already reads the corrected level.
    CheckResetLevel();
    LobbyView::Show(true, std::move(onComplete));
}

void WaterSortPhase::ContinueEndGame() {
    // CheckStreak ends in Replay as well, so the next level starts either way; the setting only
    // decides whether the streak screen may come in between.
    if (WaterStreakSystem::Config().Release) return CheckStreak(true);
    Replay();
}

void WaterSortPhase::CheckStreak(bool isWin) {
    const int backup = WaterStreakSystem::StreakClone();
    // Nothing to show for a streak of 0. With 3 the popup opens with 3, and the replay waits until
    // it hides.
    if (backup < 1) return Replay();
    const Ref<WaterStreakPopup> popup = WaterStreakPopup::Show({.isWin = isWin, .showPopup = true, .streak = backup});
    popup->onHide = {App, [] { Replay(); }};
}

} // namespace CoreKavo
