#include "games/tilematch/shell/Match3Services.h"

#include <memory>

#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/features/tracking/MatchTracking.h"
#include "app/shell/common/MoneyText.h"
#include "engine/core/time/Calendar.h"
#include "engine/views/Popups.h"
#include "games/tilematch/dailypuzzle/DailyPuzzleDefine.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/popups/LevelLossPopups.h"
#include "games/tilematch/popups/SettingPopup.h"
#include "games/tilematch/shell/Home.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/streak/StreakAudioController.h"
#include "games/tilematch/streak/StreakManager.h"
#include "games/tilematch/streak/StreakViewController.h"
#include "games/tilematch/tutorial/TutorialController.h"

namespace Match3 {

REGISTER_CLASS(ShellLink);

namespace {

using ::Feature::Streak::StreakGameSession;
using tilematch::kMatch3Shell;

// The day chosen on the calendar; today before any was chosen.
DateTime DailyPuzzleDay() {
    const DateTime day = Feature::DailyPuzzle::DailyPuzzleDefine::day;
    return day == DateTime() ? Calendar::Today() : day;
}

Ref<GameManager> Manager() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetGameManager() : Ref<GameManager>{};
}

bool InRun() {
    return StreakGameSession::selectedMode != StreakGameSession::NoChallenge;
}

tilematch::streak::StreakAudio& Voice() {
    return tilematch::streak::AudioOf(kMatch3Shell);
}

tilematch::shell::ModeSounds& Sounds() {
    return tilematch::shell::SoundsOf(kMatch3Shell);
}

// What the level's game does when the player goes on after a loss, or gives up.
tilematch::popups::LevelLossHooks LossHooks() {
    return {
        .addBonusTime = {App,
                         [] {
                             if (const Ref<GameManager> manager = Manager()) {
                                 ++manager->continueNum;
                                 manager->AddBonusTime();
                             }
                         }},
        .cleanBox = {App,
                     [] {
                         if (const Ref<GameManager> manager = Manager()) {
                             ++manager->continueNum;
                             manager->CleanBox();
                         }
                     }},
        .quitGame = {App,
                     [](std::string cause) {
                         if (const Ref<GameManager> manager = Manager()) manager->HandleQuitGame(cause);
                     }},
    };
}

void CloseTutorialStep() {
    if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins()) {
        tutorial->NotifyCloseStep();
    }
}

class Match3Services : public ShellServices {
public:
    std::vector<int> Pool(bool dpMode) override {
        const Ref<Match3SaveData> save = Match3SaveData::Ins();
        return save ? save->Pool(dpMode) : ShellServices::Pool(dpMode);
    }
    void ShufflePoolObjects(bool dpMode) override {
        if (const Ref<Match3SaveData> save = Match3SaveData::Ins()) {
            save->ShufflePoolObjects(dpMode);
        } else {
            ShellServices::ShufflePoolObjects(dpMode);
        }
    }
    void EnterGame() override {
        if (const Ref<Match3SaveData> save = Match3SaveData::Ins()) save->EnterGame();
    }
    void EndGame() override {
        if (const Ref<Match3SaveData> save = Match3SaveData::Ins()) save->EndGame();
    }
    void AddSpecialOfferCount() override {
        if (const Ref<Match3SaveData> save = Match3SaveData::Ins()) {
            ++save->SpecialOfferCount;
            save->Save();
        }
    }
    void AddUserContProgress() override {
        if (const Ref<Match3SaveData> save = Match3SaveData::Ins()) {
            ++save->userContProgress;
            save->Save();
        }
    }

    bool DPMode() override { return dpMode; }
    void SetDPMode(bool on) override { dpMode = on; }
    int DPDay() override { return DailyPuzzleDay().Day(); }
    std::string DPTitle() override { return DailyPuzzleDay().Format("MMM dd"); }
    int DPLevel() override { return Feature::DailyPuzzle::DailyPuzzleDefine::level; }
    void AddLevelCompleted(int, int) override {
        if (dpMode) Feature::DailyPuzzle::DailyPuzzleDefine::RecordWin();
    }

    // The popup closes the tutorial's open step, so that its hand and text leave the popup alone.
    void ShowOutOfBox() override {
        CloseTutorialStep();
        OutOfBoxPopup::Show(LossHooks());
    }
    void ShowTimeUp() override {
        CloseTutorialStep();
        TimeUpPopup::Show(LossHooks());
    }
    void ShowSettings(bool inGame) override {
        tilematch::popups::LevelPause level;
        if (inGame) {
            level.pause = {App, [] { GameBroker::PauseGame(); }};
            level.resume = {App, [] { GameBroker::ResumeGame(); }};
            level.quit = {App, [] { LevelQuitPopup::Show(true, false, LossHooks()); }};
        }
        tilematch::popups::ShowSetting(kMatch3Shell, inGame, std::move(level));
    }
    void HideAllPopups() override { Popups::HideAll(); }
    bool AnyPopupVisible() override { return Popups::AnyVisible(); }
    void GoHome() override { tilematch::shell::Home::BackToHome(kMatch3Shell); }

    void PlayOneShot(const std::string& name) override { Sounds().PlayOneShot(name); }
    Ref<Sound> PlaySoundSfxReturn(const std::string& name) override { return Sounds().PlaySoundSfxReturn(name); }
    void PlayInGameMusic() override { tilematch::shell::Home::PlayMusic(kMatch3Shell, "level"); }
    void StopAllSounds() override { Sounds().StopAllPoolClips(); }

    void SendLevelStart(const std::string& mode, int overrideLevel) override {
        GameTrackingManager::SendLevelStart(mode, overrideLevel);
    }
    void SendLevelRestart(const std::string& mode, int overrideLevel) override {
        GameTrackingManager::SendLevelRestart(mode, overrideLevel);
    }
    void SendLevelEnd(int overrideLevel, bool win, const std::string& loseCause) override {
        GameTrackingManager::SendLevelEnd(overrideLevel, win, loseCause);
    }
    void SendShowPopup(const std::string& name) override { GameTrackingManager::SendShowPopup(name); }
    void SendButtonClick(const std::string& name) override { GameTrackingManager::SendButtonClick(name); }
    void UpdateAndSendUseItem(const std::string& item) override { GameTrackingManager::UpdateAndSendUseItem(item); }

    void DoShowStreakTierAnimation(Callback<> onComplete) override {
        const Ref<StreakViewController> view = StreakViewController::Ins();
        if (!InRun() || !view) return onComplete();
        view->DoShowStreakTierAnimation(std::move(onComplete));
    }
    void DoCompleteStreakTierAnimation(Callback<> onComplete) override {
        const Ref<StreakViewController> view = StreakViewController::Ins();
        if (!InRun() || !view) return onComplete();
        view->DoCompleteStreakTierAnimation(std::move(onComplete));
    }
    // The won level's rung: the ladder climbs one and its play enters the next level; the top rung's claim pays.
    void DoStreakFlow(Callback<> onContinue) override {
        const Ref<StreakManager> streak = StreakManager::Ins();
        if (!InRun() || !streak) return onContinue();
        DoCompleteStreakTierAnimation({App, [onContinue] {
                                           if (const Ref<StreakManager> manager = StreakManager::Ins()) {
                                               manager->DoCompleteTier(onContinue);
                                           }
                                       }});
    }
    void SetCachedCompleteStreak() override {
        if (!InRun()) return;
        if (const Ref<Match3StreakSaveData> record = Match3StreakSaveData::Ins()) record->SetCachedCompleteStreak(true);
    }
    int RecordMilestoneEntry() override {
        const Ref<Match3StreakSaveData> record = Match3StreakSaveData::Ins();
        return record ? record->RecordMilestoneEntry(StreakGameSession::selectedMode, StreakGameSession::currentStreak)
                      : 1;
    }
    int GetMilestoneEntryCount() override {
        const Ref<Match3StreakSaveData> record = Match3StreakSaveData::Ins();
        return record
                   ? record->GetMilestoneEntryCount(StreakGameSession::selectedMode, StreakGameSession::currentStreak)
                   : 0;
    }
    void PlayEnterChallenge() override { Voice().PlayEnterChallenge(); }
    void PlayEncourage() override { Voice().PlayEncourage(); }
    void PlayTimeUp() override { Voice().PlayTimeUp(); }
    void PlayBooster(const std::string& currencyName) override { Voice().PlayBooster(currencyName); }
    void PlayHandClap() override { Voice().PlayHandClap(); }
    void PlayVictoryMusic() override { Voice().PlayVictoryMusic(); }
    bool HasStreakTier() override { return InRun() && !StreakTierText().empty(); }
    std::string StreakTierText() override {
        const auto* config = ::Feature::Streak::StreakConfig::Ins();
        if (!InRun() || !config) return {};
        const auto prizes = config->GetPrizes(GameModeEnum::Match3, StreakGameSession::selectedMode);
        const auto rung = static_cast<size_t>(StreakGameSession::currentStreak);
        return rung < prizes.size() ? MoneyText(prizes[rung].money) : std::string{};
    }

private:
    bool dpMode = false;
};

} // namespace

void ShellLink::OnCreate() {
    ShellServices::Install(std::make_unique<Match3Services>());
}

void ShellLink::OnDestroy() {
    ShellServices::Install(nullptr);
}

} // namespace Match3
