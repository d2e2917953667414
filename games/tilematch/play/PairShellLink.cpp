/*
 * Puts the pair mode's own answers behind the service interface that the shared play calls.
 * ShellLink installs a PairServices when it is created and takes it out when it is destroyed, so
 * the services live as long as that component. Calls from the play go out to the save record, the
 * popups, the ads and the streak ladder. Calls back into the level go through the broker or
 * through the hooks built by LossHooks, which look the manager up when they run instead of holding
 * on to it.
 */
#include "games/tilematch/play/PairShellLink.h"

#include <memory>

#include "app/shell/player/Currencies.h"
#include "engine/core/time/Calendar.h"
#include "engine/motion/Tween.h"
#include "games/tilematch/dailypuzzle/DailyPuzzleDefine.h"
#include "games/tilematch/dailypuzzle/DailyPuzzlePopup.h"
#include "games/tilematch/mode/ModeServices.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/popups/PairLevelFailed.h"
#include "games/tilematch/popups/SettingPopup.h"
#include "games/tilematch/rules/PairSegment.h"
#include "games/tilematch/shell/AdsLevelHandler.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/streak/StreakManager.h"
#include "games/tilematch/tutorial/PairTutorial.h"

namespace Ziriz2 {

REGISTER_CLASS(ShellLink);

namespace {

using tilematch::kZiriz2Shell;

// Empty when no broker lives, so callers test the result before they use it.
Ref<GameManager> Manager() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetGameManager() : Ref<GameManager>{};
}

// A default DateTime stands for no day chosen, and today's date takes its place; the day number
// and the title both read it here and so agree.
DateTime Day() {
    const DateTime day = Feature::DailyPuzzle::DailyPuzzleDefine::day;
    return day == DateTime() ? Calendar::Today() : day;
}

class PairServices : public tilematch::ModeServices {
public:
    PairServices()
        : ModeServices(
              kZiriz2Shell, []() -> tilematch::shell::MatchSaveRecord* { return MatchSaveData::Ins().Get(); },
              []() -> tilematch::streak::StreakSaveRecord* { return MatchStreakSaveData::Ins().Get(); }) {}

    // The daily puzzle that the pair calendar chose.
    int DPDay() override { return Day().Day(); }
    std::string DPTitle() override { return Day().Format("MMM dd"); }
    int DPLevel() override { return Feature::DailyPuzzle::DailyPuzzleDefine::level; }
    // A won daily puzzle pays and ticks its day with the win.
    void AddLevelCompleted(int, int) override {
        // Both arguments are ignored, and outside the daily puzzle the call does nothing.
        if (DPMode()) Feature::DailyPuzzle::RecordWin();
    }

    // One life a level, restarts too, while no protection runs.
    void CheckLife() override {
        const Ref<MatchSaveData> save = MatchSaveData::Ins();
        // Without a save record the protection counts as zero seconds left.
        if (EntryTakesLife(save ? save->healthProtectTime.DiffSeconds() : 0)) Life::AddValue(-1, {}, {}, true);
    }
    void ShowTimeUp() override { LevelFailedPopup::Show(LossHooks()); }
    void ShowSettings(bool inGame) override {
        // Outside a level the three hooks stay empty.
        tilematch::popups::LevelPause level;
        if (inGame) {
            level.pause = {App, [] { GameBroker::PauseGame(); }};
            level.resume = {App, [] { GameBroker::ResumeGame(); }};
            level.quit = {App, [] {
                              const Ref<MatchSaveData> save = MatchSaveData::Ins();
                              // The daily flag and the streak are read when quit is pressed, not
                              // when the settings open, so the form matches the state at that
                              // moment.
                              LevelEndPopup::Show(LevelEndPopup::QuitForm(Match3::ShellServices::Ins().DPMode(),
                                                                          save ? save->curFortuneStreak : 0),
                                                  LevelLoseType::None, LossHooks());
                          }};
        }
        tilematch::popups::ShowSetting(kZiriz2Shell, inGame, std::move(level));
    }
    void CheckWinInterstitial(Callback<> onDone) override {
        const Ref<StreakManager> streak = StreakManager::Ins();
        // The win flow waits on onDone, so it runs at once when there is no streak manager or no
        // ad is due; otherwise the ads handler takes it over.
        if (!streak || !streak->CheckShowAds()) return onDone();
        tilematch::shell::AdsLevelHandler::CheckInterstitialAds(kZiriz2Shell, "win_level", std::move(onDone));
    }
    // The won level's rung: the ladder climbs one and its play enters the next level; the top rung's claim pays.
    void DoStreakFlow(Callback<> onContinue) override {
        // A won daily puzzle climbs no ladder: the home's loading screen takes the player back to the calendar.
        if (DPMode()) {
            GoHome();
            // App owns the delay because these services go away with the mode's scene, and
            // unscaled time keeps a changed time scale from stretching it. onContinue is not
            // called on this path, so no next level is entered.
            Tween::Delay(App, 5.1f, [] { Feature::DailyPuzzle::DailyPuzzlePopup::Show(); }).Unscaled();
            return;
        }
        const Ref<StreakManager> streak = StreakManager::Ins();
        // With no run going or no streak manager there is no rung to complete, and play continues
        // directly.
        if (!InRun() || !streak) return onContinue();
        streak->DoCompleteTier(onContinue);
    }
};

} // namespace

tilematch::popups::LevelLossHooks LossHooks() {
    return {
        .addBonusTime = {App,
                         [] {
                             if (const Ref<GameManager> manager = Manager()) manager->AddBonusTime();
                             // The lesson that the loss's pause put away comes back with the level.
                             if (const Ref<Tutorial::TutorialController> tutorial =
                                     Tutorial::TutorialController::Ins()) {
                                 tutorial->RemuseTutorial();
                             }
                         }},
        .cleanBox = {},
        .quitGame = {App,
                     [](std::string cause) {
                         if (const Ref<GameManager> manager = Manager()) manager->HandleQuitGame(cause);
                     }},
        .countAdContinue =
            [] {
                // Asking raises the count, so call it once for each continue: with continueNum at
                // 0 the first call stores and returns 1, the next 2. Without a manager the answer
                // is 1 and nothing is stored.
                const Ref<GameManager> manager = Manager();
                return manager ? ++manager->continueNum : 1;
            },
    };
}

void ShellLink::OnCreate() {
    Match3::ShellServices::Install(std::make_unique<PairServices>());
}

void ShellLink::OnDestroy() {
    Match3::ShellServices::Install(nullptr);
}

} // namespace Ziriz2
