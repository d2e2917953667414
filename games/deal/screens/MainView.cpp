/*
 * Runs the menu from which a table is started, and the return to it after a game. A start goes
 * through StartGame, which records the mode, hides the menu and calls the play action. OnShow
 * brings the menu back and, when a game has ended, moves the table's result index on and plays the
 * winnings. A cover keeps taps off until the game manager is there, after the app regains focus
 * and while the winnings are shown. Each update compares the time it went up and the time it is
 * held until with the clock to decide whether it may fall.
 */
#include "games/deal/screens/MainView.h"

#include "app/shell/common/GameUIManager.h"
#include "app/shell/connectivity/InternetGate.h"
#include "app/shell/counters/UICustomCurrency.h"
#include "app/shell/counters/UIMainMenuCurrencyAnimationController.h"
#include "app/shell/leaderboard/CashLeaderboard.h"
#include "app/shell/leaderboard/LeaderboardDialog.h"
#include "app/shell/loading/LoadingFadeControl.h"
#include "app/shell/player/TrackingHandler.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/popups/RatingPopup.h"
#include "app/shell/popups/SettingDialog.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/GameEventBus.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "games/deal/DealTracking.h"
#include "games/deal/GameBroker.h"
#include "games/deal/GameManager.h"
#include "games/deal/offers/PaidTables.h"

namespace {

// With no game manager the cover falls after this long, so that the menu does not stay locked for
// good.
constexpr double BlockSceneWatchdogSeconds = 30;
constexpr double BlockAfterFocusSeconds = 1;
// Should the cash animation be cut short, the cover still falls after this long.
constexpr double BlockForWinningsSeconds = 3;
constexpr int PlaysBeforeRating = 3;

} // namespace

REGISTER_CLASS(MainView);

void MainView::Show() {
    GameEventBus::Send("BackToMain");
}

void MainView::PlayMode(DealMode mode) {
    // StartGame sets the flag, and OnReturnMainMenu or FailRewardAds clears it. A second tap in
    // between would begin another table.
    if (hasPressPlay) return;
    const bool isFreeTable = mode == DealMode::p500 || mode == DealMode::p24_500;
    if (mode == DealMode::p500) {
        // Read before the flag is cleared below, so the first free table still logs True.
        Log::Info("PlayMode16_500 - Offer Trigger: {}", CheckOfferCondition() ? "True" : "False");
    }
    StartGame(mode, false);
    // Either way the whole menu goes; the condition is the offer's, read at the first free table.
    if (isFreeTable) isFirstTimePlayFreeGame = false;
}

bool MainView::CheckOfferCondition() const {
    return isFirstTimePlayFreeGame || GameDefine::show_upsale_free_play;
}

void MainView::PlayModeByAds(DealMode mode) {
    StartGame(mode, true);
}

void MainView::Describe(Fields& f) {
    BaseView::Describe(f);
    f.Required("menuParts", menuParts);
    f.Required("blockScene", blockScene);
    f.Required("mmCurrencyAnimCtl", mmCurrencyAnimCtl);
    f.Required("customCurrency", customCurrency);
    f.Action("PlayMode", &MainView::PlayMode);
    f.Action("PlayModeByAds", &MainView::PlayModeByAds);
    f.Action("OpenSetting", &MainView::OpenSetting);
    f.Action("OpenLeaderboard", &MainView::OpenLeaderboard);
    f.Action("FailRewardAds", &MainView::FailRewardAds);
    f.Action("OnReturnMainMenu", &MainView::OnReturnMainMenu);
}

void MainView::OnCreate() {
    BaseView::OnCreate();
    instance = this;
    SetBlockScene(true);
    GameUIManager::onEndGame = false;
    GameUIManager::gameManagerReadyHandle.Add(this, &MainView::OnGameManagerReady);
    // The manager may have been ready before this view subscribed, so the handler is run by hand.
    // The cover must already be up, since the handler does nothing without it.
    if (GameUIManager::isGameManagerReady) OnGameManagerReady();
}

void MainView::OnEnable() {
    GameBroker::Subscribe("PurchaseCompleted", this, &MainView::PurchaseCompleted);
    // Counts the watchdog's time from here, so time spent disabled does not use it up.
    blockSceneShownAt = Time::RealNow();
    TryReleaseBlockScene();
}

void MainView::OnDisable() {
    GameBroker::Unsubscribe("PurchaseCompleted", this);
}

// The tap that brings the app back must not land on a table.
void MainView::OnFocus(bool focused) {
    // Without focus the hold has no end. If focus returns at 50 s, the cover is held until 51 s.
    blockSceneHoldUntil = focused ? Time::RealNow() + BlockAfterFocusSeconds : std::numeric_limits<double>::max();
    if (!focused) SetBlockScene(true);
}

void MainView::OnShow() {
    BaseView::OnShow();
    isInHome = true;
    InternetGate::LevelEnded();
    // The first show is the start-up's even when the game manager was ready before it: the loading cover falls and the
    // leaderboard is set up, and no play is counted that was not played.
    if (std::exchange(hasBeenShown, true)) {
        OnReturn();
    } else {
        OnFirstShow();
    }
    OnReturnMainMenu();
    // Cleared only now, because OnReturn above still reads the flag. The exchange also keeps one
    // ended game from showing its winnings twice.
    if (std::exchange(GameUIManager::onEndGame, false)) ShowWinnings();
}

void MainView::StartGame(DealMode mode, bool unlockedByAds) {
    hasPressPlay = true;
    PaidTables::Begin(mode, unlockedByAds);
    GameManager::Ins()->currentMode = mode;
    GameManager::Ins()->currentModeType = GameDefine::TableOf(mode)->type;
    DealTracking::LevelStart(unlockedByAds);
    TrackingHandler::SendLevelStart();
    SetMenuShown(false);
    GameUIManager::doPlayGameAction();
}

// Starts the table through PlayMode, so a start already under way is left alone.
void MainView::PurchaseCompleted() {
    if (GameUIManager::isNoAds) return;
    const DealMode table = GameUIManager::isPlayMode24_10Mil ? DealMode::p24_10Mil : DealMode::p10Mil;
    // Another mode may have spent the game on its own ladder.
    if (PaidTables::IsOwed(table)) PlayMode(table);
}

void MainView::OnReturnMainMenu() {
    hasPressPlay = false;
    SetMenuShown(true);
}

void MainView::SetMenuShown(bool shown) {
    for (const Ref<Node>& part : menuParts) part->SetActive(shown);
}

void MainView::OpenSetting() {
    SettingDialog::Show();
}

void MainView::OpenLeaderboard() {
    LeaderboardDialog::Show();
}

void MainView::OnFirstShow() {
    LoadingFadeControl::FadeOut();
    FirstSetupLeaderboard();
}

void MainView::FirstSetupLeaderboard() {
    const std::string name = UserProperty::Name();
    // Only an empty name or an old default is replaced; any other name is kept.
    if (name.empty() || GameUIManager::IsOldDefaultName(name)) UserProperty::SetName(GameUIManager::RandomUserName());
    CashLeaderboard::Enter();
}

void MainView::OnReturn() {
    UserSaveData& saved = *UserSaveData::Ins();
    ++saved.playCount;
    saved.dirty = true;
    // Equality rather than a minimum: the third return asks, and the fourth, with a count of 4,
    // does not ask again.
    if (!saved.isRated && saved.playCount == PlaysBeforeRating) RatingPopup::Show();
    // A return without an ended game leaves the result index where it is.
    if (GameUIManager::onEndGame) CheckRandomIndex();
}

void MainView::ShowWinnings() {
    const auto holdBalance = [this] {
        // Without this hold the next update would drop the cover at once, since the game manager
        // is already there.
        blockSceneHoldUntil = Time::RealNow() + BlockForWinningsSeconds;
        SetBlockScene(true);
        customCurrency->ShowLastValue(true);
    };
    const auto rollBalance = [this] {
        // Ends the hold early when the animation has run its course.
        blockSceneHoldUntil = 0;
        SetBlockScene(false);
        customCurrency->ShowCurrentValue(false);
    };
    mmCurrencyAnimCtl->Play(GameManager::Ins()->acceptedOffer, {this, holdBalance}, {this, rollBalance});
}

void MainView::CheckRandomIndex() {
    const DealMode mode = GameManager::Ins()->currentMode;
    // A reference, so the step below is stored in the list itself. There must be an entry for each
    // mode's value, or at() throws.
    int& index = GameUIManager::randomResultIndex.at(static_cast<size_t>(mode));
    // With five entries the index goes 3, 4 and then back to 0.
    if (++index >= Count(GameDefine::TableOf(mode)->randomCaseRate)) index = 0;
}

void MainView::SetBlockScene(bool active) {
    // Only a cover that was down restarts the count. Raising it again while it is up must not put
    // off the watchdog.
    if (active && !blockScene->IsActiveSelf()) blockSceneShownAt = Time::RealNow();
    blockScene->SetActive(active);
}

void MainView::TryReleaseBlockScene() {
    // The hold comes first: until it has passed, neither a present manager nor the watchdog
    // releases the cover here.
    if (!blockScene->IsActiveSelf() || Time::RealNow() < blockSceneHoldUntil) return;
    const double upFor = Time::RealNow() - blockSceneShownAt;
    if (GameManager::Ins()) {
        ReleaseBlockScene("GameManager available");
    } else if (upFor >= BlockSceneWatchdogSeconds) {
        ReleaseBlockScene(fmt::format("watchdog - no GameManager after {:.1f}s", upFor));
    }
}

void MainView::ReleaseBlockScene(const std::string& reason) {
    if (zelto::GlobalConfig::Ins()->VerboseLog()) {
        Log::Info("[MainView] menu interactive at t+{:.1f}s (blocker up for {:.1f}s, {})", Time::RealNow(),
                  Time::RealNow() - blockSceneShownAt, reason);
    }
    SetBlockScene(false);
}

void MainView::OnGameManagerReady() {
    if (blockScene->IsActiveSelf()) ReleaseBlockScene("GameManager ready");
}
