/*
 * Connects the triple mode's play to its shell through one service object that is installed while
 * a ShellLink component exists. Calls on that object open popups, record results, answer for the
 * daily puzzle and move the streak on. The loss popups get their actions as hooks, which find the
 * game manager when they run rather than when the popup opens.
 */
#include "games/tilematch/shell/Match3Services.h"

#include <memory>

#include "app/features/streak/StreakGameSession.h"
#include "engine/core/time/Calendar.h"
#include "engine/motion/Tween.h"
#include "engine/views/Popups.h"
#include "games/tilematch/dailypuzzle/DailyPuzzleDefine.h"
#include "games/tilematch/dailypuzzle/DailyPuzzlePopup.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/ModeServices.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/popups/ContinueLastLevel.h"
#include "games/tilematch/popups/LevelLossPopups.h"
#include "games/tilematch/popups/SettingPopup.h"
#include "games/tilematch/shell/AdsLevelHandler.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/shop/ShopPopups.h"
#include "games/tilematch/streak/StreakManager.h"
#include "games/tilematch/tutorial/TutorialController.h"
#include "games/tilematch/widgets/UIKit.h"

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

// Gives an empty Ref when there is no broker, so callers test the result before using it.
Ref<GameManager> Manager() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetGameManager() : Ref<GameManager>{};
}

} // namespace

tilematch::popups::LevelLossHooks LossHooks() {
    return {
        .addBonusTime = {App,
                         [] {
                             // The manager is looked up inside the hook and not captured, so a
                             // press after the level has gone does nothing.
                             if (const Ref<GameManager> manager = Manager()) manager->AddBonusTime();
                         }},
        .cleanBox = {App,
                     [] {
                         if (const Ref<GameManager> manager = Manager()) manager->CleanBox();
                     }},
        .quitGame = {App,
                     [](std::string cause) {
                         if (const Ref<GameManager> manager = Manager()) manager->HandleQuitGame(cause);
                     }},
        .countAdContinue =
            [] {
                const Ref<GameManager> manager = Manager();
                // The count goes up before it is returned: from 0 the first continue gives 1,
                // which is also the answer when there is no manager.
                return manager ? ++manager->continueNum : 1;
            },
    };
}

namespace {

void CloseTutorialStep() {
    if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins()) {
        tutorial->NotifyCloseStep();
    }
}

class Match3Services : public tilematch::ModeServices {
public:
    // The two save records are handed over as functions, not pointers, so each lookup happens when
    // the function is called and not when this object is built.
    Match3Services()
        : ModeServices(
              kMatch3Shell, []() -> tilematch::shell::MatchSaveRecord* { return Match3SaveData::Ins().Get(); },
              []() -> tilematch::streak::StreakSaveRecord* { return Match3StreakSaveData::Ins().Get(); }) {}

    void SetMask(bool on) override { MaskRaycastHandler::SetMask(on); }
    bool MaskShown() override { return MaskRaycastHandler::Shown(); }
    // Day and title come from the same DailyPuzzleDay, so they agree on the date, whether it was
    // chosen or is today's.
    int DPDay() override { return DailyPuzzleDay().Day(); }
    std::string DPTitle() override { return DailyPuzzleDay().Format("MMM dd"); }
    int DPLevel() override { return Feature::DailyPuzzle::DailyPuzzleDefine::level; }
    void AddLevelCompleted(int level, int star) override {
        // A daily puzzle win is recorded in addition to the completed level, not in its place.
        if (DPMode()) Feature::DailyPuzzle::DailyPuzzleDefine::RecordWin();
        UserBackupSaveData::Ins()->AddLevelCompleted(level, star);
    }
    void RemoveLevelCompleted() override { UserBackupSaveData::Ins()->RemoveLevelCompleted(); }

    // The popup closes the tutorial's open step, so that its hand and text leave the popup alone.
    void ShowOutOfBox() override {
        CloseTutorialStep();
        OutOfBoxPopup::Show(LossHooks());
    }
    void ShowTimeUp() override {
        CloseTutorialStep();
        TimeUpPopup::Show(LossHooks());
    }
    void ShowShopBooster(int currencyId, int amount, const std::string& desc, int cost) override {
        ShopBoosterPopup::Show(currencyId, amount, desc, cost);
    }
    void ShowSettings(bool inGame) override {
        // The pause, resume and quit actions are filled in only for a level; from the home they
        // stay as default-built.
        tilematch::popups::LevelPause level;
        if (inGame) {
            level.pause = {App, [] { GameBroker::PauseGame(); }};
            level.resume = {App, [] { GameBroker::ResumeGame(); }};
            level.quit = {App, [] { LevelQuitPopup::Show(true, false, LossHooks()); }};
        }
        tilematch::popups::ShowSetting(kMatch3Shell, inGame, std::move(level));
    }

    void CheckWinInterstitial(Callback<> next) override {
        // `next` runs at once when there is no streak manager or it refuses ads. Otherwise it is
        // moved into the ad check, which then has the job of continuing, so it must not be used
        // here afterwards.
        const Ref<StreakManager> streak = StreakManager::Ins();
        if (!streak || !streak->CheckShowAds()) return next();
        tilematch::shell::AdsLevelHandler::CheckInterstitialAds(kMatch3Shell, "win_level", std::move(next));
    }
    // The won puzzle has paid and ticked its day; the home's loading screen takes the player back to the calendar.
    void DailyPuzzleWon() override {
        GoHome();
        // The delay belongs to App, so it is not tied to an object of the level being left.
        // Unscaled keeps it at 5.1 seconds even if game time is slowed or stopped.
        Tween::Delay(App, 5.1f, [] { Feature::DailyPuzzle::DailyPuzzlePopup::Show(); }).Unscaled();
    }
    // The won level's rung: the ladder climbs one and its play enters the next level; the top rung's claim pays. The
    // rung's own animation has already played under the win logo.
    void DoStreakFlow(Callback<> onContinue) override {
        const Ref<StreakManager> streak = StreakManager::Ins();
        // Outside a run there is no tier to complete, so the caller continues straight away;
        // without this call the flow after a win would stop here.
        if (!InRun() || !streak) return onContinue();
        streak->DoCompleteTier(onContinue);
    }
};

} // namespace

void ShellLink::OnCreate() {
    // Ownership of the services passes to ShellServices; this component keeps no pointer to them.
    ShellServices::Install(std::make_unique<Match3Services>());
}

void ShellLink::OnDestroy() {
    // Installing null takes the mode's services out when the component goes, so its popups and
    // records are no longer reached through ShellServices.
    ShellServices::Install(nullptr);
}

} // namespace Match3
