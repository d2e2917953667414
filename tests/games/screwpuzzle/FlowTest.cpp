// The stage flow on the mode's real scene: a saved run that no play mode holds, a fresh run's boosters, the
// payout of a run's end, the stage end taken once, and a pause that holds the clock.
#include <cmath>
#include <map>
#include <optional>

#include <gmock/gmock.h>

#include "app/features/streak/StreakMoneyTierView.h"
#include "app/features/streak/StreakPopup.h"
#include "app/shell/modes/GameModeController.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/content/Content.h"
#include "engine/content/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Value.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "engine/views/View.h"
#include "framework/services/analytics/TrackingConfig.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/ui/collecting/CollectHandler.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "games/screwpuzzle/ads/NativeAds.h"
#include "games/screwpuzzle/audio/MC.h"
#include "games/screwpuzzle/audio/UIEventManager.h"
#include "games/screwpuzzle/board/BlockManager.h"
#include "games/screwpuzzle/boosters/BoosterManager.h"
#include "games/screwpuzzle/config/Constant.h"
#include "games/screwpuzzle/config/HZConfig.h"
#include "games/screwpuzzle/effects/HZParticleManager.h"
#include "games/screwpuzzle/effects/HZParticleManagerUI.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/gameplay/InputManager.h"
#include "games/screwpuzzle/gameplay/InputManagerUI.h"
#include "games/screwpuzzle/popups/HZPopups.h"
#include "games/screwpuzzle/rules/Money.h"
#include "games/screwpuzzle/save/HZSaveData.h"
#include "games/screwpuzzle/screens/HZGameplayUI.h"
#include "games/screwpuzzle/screens/HZMenu.h"
#include "games/screwpuzzle/shell/HZBroker.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "games/screwpuzzle/tools/Tool.h"
#include "games/screwpuzzle/tracking/TrackingController.h"
#include "platform/backend/LocalBackend.h"
#include "platform/device/Browser.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

class Flow : public testing::Test {
protected:
    void SetUp() override {
        Finish(Scenes::Load("OrdoVantle"));
        // As in the app, the connectivity probes are answered here: unanswered, a slow run's probes would fail in
        // turn until the no-internet popup stood over what a test looks at.
        platform::LocalBackend::Serve();
        Instantiate("app/shell/services");
        RunFrames(2);
        // The menu comes once the level list, which the scene unpacks on a thread, is in.
        RunUntil([] { return !Resources::IsUnpacking(Constant::LevelListPath); });
    }

    static HZGameplay& Game() { return *HZManager::Ins()->GameplayManager(); }
    static GameState State() { return HZManager::Ins()->State(); }

    // The app's cloud analytics, as the boot starts it, writing to the stand-in's file.
    static void StartAnalytics() {
        zelto::tracking::VendorConfig cloud;
        cloud.id = 1;
        cloud.className = "FirebaseTrackingVendor";
        zelto::tracking::TrackingConfig::Ins().vendors = {cloud};
        zelto::TrackingManager::Init();
        zelto::FirebaseManager::onInitialized();
    }

    static std::vector<Value> AnalyticsLines() {
        std::vector<Value> lines;
        for (const std::string& text :
             Split(ReadFile(platform::DataFolder::Path() / "analytics.jsonl").value_or(""), '\n'))
            lines.push_back(Value::ParseJson(text).value_or(Value()));
        return lines;
    }

    // Into the free ladder's first level, up to its first playable frame.
    static void EnterLevel() {
        RunUntil([] { return State() == GameState::MENU; });
        RunSeconds(4);
        HZManager::Ins()->GoToGameplay(0);
        RunSeconds(2);
        Game().LoadLevel();
        RunUntil([] { return State() == GameState::PLAYING; });
    }

    // Level 1 won at once, then the next level by hand (the complete flow is not pressed on), up to its first
    // playable frame.
    static void EnterLevelAfterAWin() {
        EnterLevel();
        Game().CheatWin();
        RunSeconds(8);
        Game().LoadLevel();
        RunUntil([] { return State() == GameState::PLAYING; });
    }
};

// Leaving the mode takes all of it away: its toolbox does not keep the shell, the input and the listeners alive into
// the next scene.
TEST_F(Flow, LeavingTheModeLeavesNothingOfItBehind) {
    RunUntil([] { return State() == GameState::MENU; });
    ASSERT_TRUE(Tool::Ins());
    Finish(Scenes::Load("Empty"));
    RunFrames(2);
    EXPECT_FALSE(HZManager::Ins());
    EXPECT_FALSE(World::FindNode("HZRoot", Search::IncludeInactive));
    EXPECT_FALSE(World::Find<InputManager>(Search::IncludeInactive));
}

// The menu stands over no stage: the board of the level left goes when play is switched off, and the next level
// builds its own.
TEST_F(Flow, NoStageIsKeptUnderTheMenu) {
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        EnterLevel();
        ASSERT_TRUE(Game().Board());
        HZManager::Ins()->GoToMenu();
        RunUntil([] { return State() == GameState::MENU && !Game().GetNode().IsActiveSelf(); });
        RunFrames(2);
        EXPECT_FALSE(Game().Board());
        EXPECT_FALSE(World::Find<StageBoard>(Search::IncludeInactive));
    }
}

// The level list is unpacked on a thread from the scene's entry. However long that takes against the splash's frames,
// no frame waits for it: the frames go on past the splash's half second while it unpacks, and the game is loaded, and
// its menu after it, only once the list is in.
TEST(FlowEntry, TheSplashGoesOnWhileTheLevelListUnpacks) {
    Value list = Content::FindByName("HZLevelGeneralConfig", "asset")->Unpacked();
    Value levels = list["levels"];
    const Value::List shipped = levels.Items();
    // Five times the shipped list takes far longer to unpack than the splash's frames take to run.
    for (int copy = 1; copy < 5; ++copy)
        levels.EditItems().insert(levels.EditItems().end(), shipped.begin(), shipped.end());
    list.Set("levels", std::move(levels));
    Content::Add("test/HZLevelGeneralConfig.asset.yaml", list);
    Finish(Scenes::Load("OrdoVantle"));
    Instantiate("app/shell/services");
    std::vector<std::string> heard;
    HZManager::Ins()->OnGameLoadedEvent.Add(App, [&] {
        heard.push_back(Resources::IsUnpacking(Constant::LevelListPath) ? "loaded while unpacking" : "loaded");
    });
    HZManager::Ins()->LoadMenuUIEvent.Add(App, [&](const LoadMenuContext&) { heard.push_back("menu"); });
    RunSeconds(0.6f);
    EXPECT_TRUE(Resources::IsUnpacking(Constant::LevelListPath));
    EXPECT_TRUE(heard.empty());
    RunUntil([&] { return heard.size() == 2; }, 600);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "menu"}));
}

// The purchase notices reach the bought mode's button through the notice board: only a completion after that
// button's own press starts its run; no press, or a failure in between, starts nothing.
TEST_F(Flow, APurchaseNoticeStartsTheBoughtModeOnlyForARunItsOrderHolds) {
    RunUntil([] { return State() == GameState::MENU; });
    RunSeconds(4);
    Ref<PlayModeMenuBtn> bought;
    for (const Ref<PlayModeMenuBtn>& button : World::FindAll<PlayModeMenuBtn>())
        if (button->PlayModeId() == 2) bought = button;
    ASSERT_TRUE(bought);
    struct Case {
        const char* name;
        bool press;
        bool failFirst;
        bool held;
    };
    // The one that starts a run comes last: an order approved after its attempt failed still starts its run.
    for (const Case c :
         {Case{"pressed, nothing held", true, false, false}, Case{"failed, then approved", true, true, true}}) {
        SCOPED_TRACE(c.name);
        if (c.press) bought->OnIAPClick();
        if (c.failFirst) HZBroker::Ins()->Notify({"OnPurchaseFailed"});
        UserProperty::PaidScrewLadders.Set(c.held ? 1 : 0);
        HZBroker::Ins()->Notify({"OnPurchaseCompleted"});
        RunSeconds(2);
        EXPECT_EQ(State() != GameState::MENU, c.held);
        EXPECT_EQ(HZSaveData::Ins()->PlayingModeId() == 2, c.held);
        EXPECT_EQ(UserProperty::PaidScrewLadders(), 0);
    }
}

// The board holds a handler once a scope for each owner, and calls it with the shell at once when asked.
TEST_F(Flow, TheNoticeBoardHoldsAHandlerOnceAndCanCallItAtOnce) {
    struct Counter : Component {
        int heard = 0;
        void Hear(HZManager&) { ++heard; }
    };
    const Ref<Counter> counter = Node::Create("Counter")->Add<Counter>();
    HZBroker& broker = *HZBroker::Ins();
    broker.Subscribe("OnRestorePurchaseBegin", counter, &Counter::Hear, false);
    broker.Subscribe("OnRestorePurchaseBegin", counter, &Counter::Hear, true);
    EXPECT_EQ(counter->heard, 1);
    broker.Notify({"OnRestorePurchaseBegin", "OnPurchaseBegin"});
    EXPECT_EQ(counter->heard, 2);
    broker.Unsubscribe("OnRestorePurchaseBegin", counter, &Counter::Hear);
    broker.Notify({"OnRestorePurchaseBegin"});
    EXPECT_EQ(counter->heard, 2);
    EXPECT_EQ(broker.GameManager(), HZManager::Ins());
}

// The rung shown at a level's start: the screen dims and the rung fades fully in, then it comes to the middle (heard as
// the step's start), pulses, rests and settles, on a timeline of 4.2 s eased in; only then does the stage start, as
// the dim lifts.
TEST_F(Flow, TheRungShownAtALevelsStartTakesItsWholeTimelineBeforeTheStage) {
    RunUntil([] { return State() == GameState::MENU; });
    RunSeconds(4);
    HZManager::Ins()->GoToGameplay(0);
    RunSeconds(2);
    const Ref<Node> witness = Node::Create("Witness");
    int frame = 0;
    int initAt = -1;
    int stepAt = -1;
    int startAt = -1;
    Game().OnInitLevelUIEvent.Add(witness, [&](Callback<>, InitLevelContext) { initAt = frame; });
    UIEventManager::OnWinStreakStepStartEvent.Add(witness, [&] { stepAt = frame; });
    Game().OnStageStartedEvent.Add(witness, [&] { startAt = frame; });
    Game().LoadLevel();
    const Ref<Node> dim = World::FindNode("StreakOverlay", Search::IncludeInactive);
    ASSERT_TRUE(dim);
    float deepest = 0;
    for (; frame < 60 * 10 && startAt < 0; ++frame) {
        RunFrames(1);
        if (initAt >= 0) deepest = std::max(deepest, dim->Get<CanvasGroup>()->Alpha());
    }
    ASSERT_GE(initAt, 0);
    ASSERT_GE(startAt, 0);
    // Frames of 1/60 s: the step starts where 1 s of the 4.2 s falls on the eased timeline.
    EXPECT_NEAR((stepAt - initAt) / 60.0, 4.2 * std::sqrt(1 / 4.2), 0.05);
    EXPECT_NEAR((startAt - initAt) / 60.0, 4.2, 0.05);
    EXPECT_NEAR(deepest, 0.7f, 0.01f);
    RunSeconds(1.1f);
    EXPECT_LT(dim->Get<CanvasGroup>()->Alpha(), 0.01f);
    witness->Destroy();
}

// The stage notices and the victory, payout and lose popups take their turns in the popup queue, behind whatever
// waits there; the failed popup, which must answer at once, does not.
TEST_F(Flow, TheResultPopupsTakeTheirTurnsInThePopupQueue) {
    RunUntil([] { return State() == GameState::MENU; });
    RunSeconds(4);
    struct Case {
        const char* name;
        std::function<void()> show;
        bool queued;
    };
    const Case cases[] = {
        {"failed", [] { FailedPopup::Show(); }, false},
        {"stage clear", [] { PopupExt::Show(Constant::COMPLETE_POPUP_NAME); }, true},
        {"lose", [] { LosePopup::Show({}); }, true},
        {"payout", [] { CongratulationPopup::Show(1'000, false); }, true},
        {"victory", [] { VictoryPopup::Show(1'000); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = Popups::QueueCount();
        c.show();
        RunFrames(2);
        EXPECT_EQ(Popups::QueueCount() - before, c.queued ? 1 : 0);
    }
    // The failed popup and the first queued one are up; the rest wait for their turns.
    std::vector<std::string> up;
    for (const Ref<Popup>& popup : Popups::Visible()) up.push_back(popup->Name());
    EXPECT_EQ(up, (std::vector<std::string>{Constant::FAILED_POPUP_NAME, Constant::COMPLETE_POPUP_NAME}));
}

TEST_F(Flow, ASavedRunOfAPlayModeThatIsGoneIsDroppedForTheMenu) {
    HZSaveData::Ins()->SetPlayingModeId(7);
    HZSaveData::Ins()->SetWinStreakStep(3);
    Finish(Scenes::Load("OrdoVantle"));
    RunUntil([] { return !Resources::IsUnpacking(Constant::LevelListPath); });
    RunSeconds(8);
    EXPECT_EQ(HZSaveData::Ins()->PlayingModeId(), -1);
    EXPECT_EQ(HZSaveData::Ins()->WinStreakStep(), 0);
    EXPECT_EQ(State(), GameState::MENU);
}

TEST_F(Flow, AFreshRunStartsEachBoosterWithItsModesNumberAndLevelOneHasNoTimer) {
    HZSaveData::Ins()->SetBoosterQty(BoosterType::UNDO, 9);
    EnterLevel();
    EXPECT_EQ(BoosterManager::Ins().QuantityLeft(BoosterType::UNDO), 1);
    EXPECT_EQ(Game().Level(), 1);
    const float before = Game().TimeRemain();
    RunSeconds(3);
    EXPECT_EQ(Game().TimeRemain(), before);
}

TEST_F(Flow, TheLastStageWonOnceClimbsOneRungAndALaterCompleteDoesNothing) {
    EnterLevel();
    Game().CheatWin();
    Game().Complete();
    Game().CheatWin();
    EXPECT_EQ(Game().GetWinStreak().CurrentStep(), 1);
    EXPECT_EQ(HZSaveData::Ins()->WinStreakStep(), 1);
    EXPECT_EQ(State(), GameState::ENDING);
}

TEST_F(Flow, ARunsEndPaysItsRungIntoCashWithTheRunsEndAndOnlyOnce) {
    EnterLevel();
    Game().CheatWin();
    const double before = Cash::Value();
    // Lost on the next level, confirmed: rung 1 is the consolation.
    Game().Loss(false);
    EXPECT_EQ(Cash::Value(), before + 1000);
    EXPECT_EQ(HZSaveData::Ins()->PlayingModeId(), -1);
    EXPECT_FALSE(HZSaveData::Ins()->IsInWinStreak());
    Game().Loss(false);
    EXPECT_EQ(Cash::Value(), before + 1000);
}

// The payout popup shows the wallet as it stood before the prize, which the run's end has already paid into it; the
// claim credits it once.
TEST_F(Flow, ThePayoutShowsTheBalanceBeforeItsPrize) {
    RunUntil([] { return State() == GameState::MENU; });
    RunSeconds(4);
    const double before = Cash::Value();
    Cash::SetValue(before + 1000);
    const Ref<CongratulationPopup> popup = CongratulationPopup::Show(1000, false);
    RunSeconds(3);
    const Ref<Node> balance = popup->GetNode().FindDescendant("uiCurrency");
    ASSERT_TRUE(balance);
    const Ref<Label> amount = balance->GetInChildren<Label>(Search::IncludeInactive);
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->Text(), ToCommaCash(static_cast<int64_t>(before)));
    popup->OnClaimBtnClicked();
    RunSeconds(3);
    EXPECT_EQ(Cash::Value(), before + 1000);
}

// The doubled claim is credited only once its count has reached the double, and the popup goes 2 s of game time
// after the credit: while game time stands still (a full-screen ad) neither comes.
TEST_F(Flow, TheDoubledClaimCreditsAfterItsCountAndTheHideFollowsGameTime) {
    RunUntil([] { return State() == GameState::MENU; });
    RunSeconds(4);
    const double before = Cash::Value();
    Cash::SetValue(before + 1000);
    const Ref<CongratulationPopup> popup = CongratulationPopup::Show(1000, false);
    RunSeconds(3);
    popup->OnClaimMultiBtnClicked();
    RunSeconds(0.5f);
    EXPECT_EQ(Cash::Value(), before + 1000) << "credited before the count ended";
    RunSeconds(0.6f);
    EXPECT_EQ(Cash::Value(), before + 2000);
    const auto standing = [] {
        for (const Ref<Popup>& shown : Popups::Visible())
            if (shown->Name() == Constant::CONGRATULATION_POPUP_NAME) return true;
        return false;
    };
    Time::SetScale(0);
    RunSeconds(3);
    EXPECT_TRUE(standing()) << "hidden on the wall clock";
    Time::SetScale(1);
    RunSeconds(3);
    EXPECT_FALSE(standing());
    EXPECT_EQ(Cash::Value(), before + 2000);
}

// The give-up question's status: the cash of the rung being played for, and the rung the run keeps; a new run keeps
// none, and after a won level it keeps the first rung.
TEST_F(Flow, TheGiveUpStatusShowsTheStakeAndWhatTheRunKeeps) {
    EnterLevel();
    const auto stake = [] {
        const Ref<ConfirmStopPlayModePopup> popup = ConfirmStopPlayModePopup::Show(&Game().GetWinStreak(), {}, {}, {});
        RunSeconds(1);
        const std::string shown = popup->GetNode().FindDescendant("Stake")->Get<Label>()->Text();
        popup->Hide();
        RunSeconds(1);
        return shown;
    };
    EXPECT_EQ(stake(), "$1,000");
    Game().CheatWin();
    EXPECT_EQ(stake(), "$2,000");
}

TEST_F(Flow, APauseHoldsTheClockAndTheResumeFreesIt) {
    EnterLevelAfterAWin();
    ASSERT_GT(Game().Level(), 1);
    Game().PauseGame();
    const float held = Game().TimeRemain();
    RunSeconds(2);
    EXPECT_EQ(Game().TimeRemain(), held);
    Game().ResumeGame();
    RunSeconds(2);
    EXPECT_LT(Game().TimeRemain(), held - 1.5f);
}

TEST_F(Flow, PickingAScrewToRemoveHoldsTheClockAndATapTakesTheNearestScrewOnOneUnscrew) {
    EnterLevelAfterAWin();
    InputManager& input = *HZManager::Ins()->GetInputManager();
    BoosterManager::Ins().AddFree(BoosterType::UNSCREW);
    const int unscrews = BoosterManager::Ins().QuantityLeft(BoosterType::UNSCREW);
    // A screw that is up goes back down as the mode changes.
    StageBoard& lifting = *Game().Board();
    int up = 0;
    while (lifting.ScrewIn(up) < 0) ++up;
    ASSERT_EQ(lifting.TapHole(up), StageBoard::Tap::Lifted);
    input.ToggleInputMode();
    EXPECT_EQ(lifting.LiftedHole(), -1);
    EXPECT_EQ(lifting.ScrewIn(up) >= 0, true);
    EXPECT_FALSE(Game().IsTimeRunning());
    const float held = Game().TimeRemain();
    RunSeconds(1);
    EXPECT_EQ(Game().TimeRemain(), held);

    const StageBoard& board = *Game().Board();
    int hole = 0;
    while (board.ScrewIn(hole) < 0) ++hole;
    // A press far from every screw keeps the mode armed and spends nothing.
    input.HandleTouch(Vec2(50, 50));
    EXPECT_EQ(input.Mode(), InputMode::DESTROY_SCREW);
    input.HandleTouch(board.HolePosition(hole) + Vec2(0.1f, 0));
    EXPECT_EQ(board.ScrewIn(hole), -1);
    EXPECT_EQ(input.Mode(), InputMode::LOOSEN_SCREW);
    // The free use goes first; the stock stays.
    EXPECT_EQ(BoosterManager::Ins().QuantityLeft(BoosterType::UNSCREW), unscrews);
    EXPECT_EQ(BoosterManager::Ins().GetBooster(BoosterType::UNSCREW)->FreeQty(), 0);
    EXPECT_TRUE(Game().IsTimeRunning());
}

// A highlight lifts its element onto the highlight canvas where it stood, dims the rest under a cover that takes the
// touches, keeps the settings shut, and ends with everything as it was but the element, which its caller puts back.
TEST_F(Flow, AHighlightLiftsItsElementOverTheCoverAndKeepsTheSettingsShut) {
    EnterLevel();
    const Ref<Node> settings = World::Find<HZGameplayUI>()->GetNode().FindDescendant("settingBtn");
    ASSERT_TRUE(settings);
    const Vec3 at = settings->Position();
    Game().SetHighlight(true, settings);
    RunFrames(1);
    EXPECT_TRUE(Game().IsHighlightCameraOn());
    EXPECT_EQ(settings->Parent()->Name(), "HighlightCanvas");
    EXPECT_NEAR(glm::distance(settings->Position(), at), 0, 1e-3f);
    const Ref<Node> cover = World::FindNode("HighlightCover", Search::IncludeInactive);
    ASSERT_TRUE(cover);
    EXPECT_TRUE(cover->IsActive());
    const int popups = Popups::VisibleCount();
    World::Find<HZGameplayUI>()->OnClickSetting();
    RunFrames(2);
    EXPECT_EQ(Popups::VisibleCount(), popups);

    Game().SetHighlight(false);
    RunFrames(1);
    EXPECT_FALSE(Game().IsHighlightCameraOn());
    EXPECT_FALSE(cover->IsActive());
}

// A continue after the board locked up dims it for the free pick: the highlight comes on with the hint lifted above the
// cover, the settings stay shut by their button and the back key alike, and the pick puts everything back.
TEST_F(Flow, ADeadTimeContinueDimsTheBoardForItsFreePickAndKeepsTheSettingsShut) {
    EnterLevelAfterAWin();
    StageBoard& board = *Game().Board();
    // Every empty hole locked: nothing is left to move into, and the dead time runs out.
    for (int hole = 0; hole < board.HoleCount(); ++hole)
        if (!board.HasScrew(hole)) board.Holes().GetHole(hole)->SetIsLockedByAds(true);
    RunUntil([] { return State() == GameState::ENDING; });
    ASSERT_TRUE(Game().IsInDeadTime());
    Popups::HideAll(Pace::Instant);
    RunFrames(1);
    Game().Continue();
    RunFrames(2);
    EXPECT_TRUE(Game().IsHighlightCameraOn());
    EXPECT_TRUE(World::FindNode("HighlightCover", Search::IncludeInactive)->IsActive());
    const Ref<Node> hint = World::FindNode("continuePanel", Search::IncludeInactive);
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->IsActive());
    EXPECT_EQ(hint->Parent()->Name(), "HighlightCanvas");
    EXPECT_EQ(HZManager::Ins()->GetInputManager()->Mode(), InputMode::DESTROY_SCREW);
    const int popups = Popups::VisibleCount();
    World::Find<HZGameplayUI>()->OnClickSetting();
    RunFrames(2);
    EXPECT_EQ(Popups::VisibleCount(), popups);

    int hole = 0;
    while (board.ScrewIn(hole) < 0) ++hole;
    HZManager::Ins()->GetInputManager()->HandleTouch(board.HolePosition(hole));
    RunFrames(2);
    EXPECT_FALSE(Game().IsHighlightCameraOn());
    EXPECT_FALSE(hint->IsActive());
    EXPECT_TRUE(Game().IsTimeRunning());
}

// The in-level rung is the ladder's own: the amount of the rung played for, with the checkpoint's look on a checkpoint.
TEST_F(Flow, TheInLevelRungShowsTheRungPlayedForInTheLaddersLook) {
    EnterLevel();
    const Ref<Node> tier = World::Find<HZGameplayUI>()->GetNode().FindDescendant("MoneyTier");
    ASSERT_TRUE(tier);
    const Ref<Feature::Streak::StreakMoneyTierView> view = tier->Get<Feature::Streak::StreakMoneyTierView>();
    ASSERT_TRUE(view);
    const auto shown = [&](const char* label) { return tier->FindDescendant(label)->Get<Label>()->Text(); };
    EXPECT_FALSE(view->IsSpecialTier());
    EXPECT_EQ(shown("Money"), "$1,000");
    // Three rungs won: the fourth, $5,000, is a checkpoint.
    Game().SetWinStreakStep(3);
    Game().Restart();
    RunUntil([] { return State() == GameState::PLAYING; });
    EXPECT_TRUE(view->IsSpecialTier());
    EXPECT_EQ(shown("SafeMoney"), "$5,000");
}

// The in-level rung fades out and back in over a second, and where the ladder parks it the next level's rung sets off.
TEST_F(Flow, TheInLevelRungFadesOverASecondAndSetsOffWhereTheLadderParkedIt) {
    EnterLevel();
    HZGameplayUI& view = *World::Find<HZGameplayUI>();
    const Ref<Node> tier = view.GetNode().FindDescendant("MoneyTier");
    ASSERT_TRUE(tier);
    const Ref<CanvasGroup> group = tier->Get<CanvasGroup>();
    view.HideMoneyTier();
    RunSeconds(0.5f);
    EXPECT_GT(group->Alpha(), 0.1f);
    EXPECT_LT(group->Alpha(), 0.9f);
    RunSeconds(0.6f);
    EXPECT_EQ(group->Alpha(), 0);
    view.ShowMoneyTier();
    RunSeconds(1.1f);
    EXPECT_EQ(group->Alpha(), 1);

    const Vec3 parked = tier->Position() + Vec3(1, 2, 0);
    view.SetMoneyTierPosition(parked);
    Game().Restart();
    RunFrames(1);
    EXPECT_NEAR(glm::distance(tier->Position(), parked), 0, 0.05f) << "set off from its corner";
    RunUntil([] { return State() == GameState::PLAYING; });
    view.SetMoneyTierPosition(parked);
    view.ReturnMoneyTier();
    const Vec3 home = tier->Position();
    Game().Restart();
    RunUntil([] { return State() == GameState::PLAYING; });
    EXPECT_NEAR(glm::distance(tier->Position(), home), 0, 1e-3f) << "settles in its corner";
}

// The menu settings' privacy link hands the privacy page's address to the browser once the popup has come.
TEST_F(Flow, ThePrivacyLinkOpensThePrivacyPage) {
    RunUntil([] { return State() == GameState::MENU; });
    std::vector<std::string> opened;
    platform::Browser::onOpen.Add(App, [&](const std::string& url) { opened.push_back(url); });
    const Ref<SettingPopup> popup = SettingPopup::Show();
    RunSeconds(1);
    const Ref<Button> link = popup->GetNode().FindDescendant("privacyButton")->Get<Button>();
    ASSERT_TRUE(link);
    link->Click();
    platform::Browser::onOpen.Remove(App);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_THAT(opened[0], testing::StartsWith("https://"));
}

// The settings' switches are their off marks: set from what is stored as the popup shows, a press fades its mark
// and then applies all three from the marks; the back button raises its notice for the host's waiting line.
TEST_F(Flow, TheSettingsSwitchesFollowTheirOffMarks) {
    RunUntil([] { return State() == GameState::MENU; });
    UserProperty::SetMusicOn(true);
    UserProperty::SetHapticOn(false);
    const Ref<SettingPopup> popup = SettingPopup::Show();
    RunFrames(1);
    ASSERT_EQ(SettingPopup::Ins(), popup);
    const auto mark = [&](const char* name) {
        return popup->GetNode().FindDescendant(name)->Get<Image>()->GetColor().a;
    };
    EXPECT_EQ(mark("musicOff"), 0);
    EXPECT_EQ(mark("vibrationOff"), 1);
    popup->MusicButtonClick();
    EXPECT_TRUE(UserProperty::MusicOn());
    EXPECT_FALSE(popup->GetNode().FindDescendant("musicButton")->Get<Button>()->Interactable());
    RunSeconds(SettingPopup::k_animDuration + 0.1f);
    EXPECT_FALSE(UserProperty::MusicOn());
    EXPECT_FALSE(UserProperty::HapticOn());
    EXPECT_EQ(mark("musicOff"), 1);
    EXPECT_TRUE(popup->GetNode().FindDescendant("musicButton")->Get<Button>()->Interactable());
    popup->VibrationButtonClick();
    RunSeconds(SettingPopup::k_animDuration + 0.1f);
    EXPECT_TRUE(UserProperty::HapticOn());
    EXPECT_FALSE(UserProperty::MusicOn());

    int backs = 0;
    SettingPopup::OnBackBtnClickedEvent.Add(popup.Get(), [&] { ++backs; });
    popup->BackButtonClick();
    EXPECT_EQ(backs, 1);
    RunSeconds(1);
    EXPECT_FALSE(SettingPopup::Ins());
    UserProperty::SetMusicOn(true);
}

// A popup's native slot shows once the popup has come, goes while another of the mode's popups stands over it, and
// comes back when that one has hidden: the slots hear the popups' notices.
TEST_F(Flow, APopupsNativeSlotGivesWayToAPopupOverIt) {
    RunUntil([] { return State() == GameState::MENU; });
    RunSeconds(4);
    ASSERT_EQ(Popups::VisibleCount(), 0);
    const Ref<CongratulationPopup> prize = CongratulationPopup::Show(1000, false);
    RunSeconds(1.5f);
    const Ref<NativeAds> slot = prize->GetNode().FindDescendant("NativeAds")->Get<NativeAds>();
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->IsShowing());
    const Ref<SettingPopup> settings = SettingPopup::Show();
    RunFrames(1);
    EXPECT_FALSE(slot->IsShowing());
    settings->BackButtonClick();
    RunSeconds(1.5f);
    EXPECT_TRUE(slot->IsShowing());
}

// The claimed prize flies as bank notes through the popup's collect handler: the handler hears every landing to its
// end, and the notes still end their flights in bursts on the wallet.
TEST_F(Flow, TheClaimedPrizesNotesReachTheWalletThroughTheCollectHandler) {
    EnterLevel();
    const Ref<CongratulationPopup> prize = CongratulationPopup::Show(2000, false);
    RunSeconds(1.5f);
    const Ref<zelto::CollectHandler> handler = prize->GetNode().Get<zelto::CollectHandler>();
    ASSERT_TRUE(handler);
    int landed = 0;
    bool ended = false;
    handler->onProcess.Add(handler, [&](int count, float) { landed = count; });
    handler->onEnd.Add(handler, [&] { ended = true; });
    Node& wallet = *prize->GetNode().FindDescendant("uiCurrency");
    const auto bursts = [&wallet] {
        int playing = 0;
        for (const Ref<Particles>& effect : wallet.GetAllInChildren<Particles>()) playing += effect->IsAlive() ? 1 : 0;
        return playing;
    };
    prize->OnClaimBtnClicked();
    int most = 0;
    for (int frame = 0; frame < 110; ++frame) {
        RunFrames(1);
        most = std::max(most, bursts());
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(landed, 9);
    EXPECT_GT(most, 0);
}

// The fall-out sparkle leaves the bottom edge upwards, leaning the way its angle says, with its sparks still facing
// the camera; the flight trail and the unscrew ring go back to their pool when handed back.
TEST_F(Flow, TheBoardsSparklesAimAndGoBackToTheirPools) {
    const auto fountain = [](float rotation) {
        HZParticleManager::PlayBlockFalloutSparkle(Vec2(0, -9.6f), rotation);
        RunFrames(2);
        Vec3 mean(0);
        int count = 0;
        for (const Ref<Particles>& effect : World::FindNode("Particles")->GetAllInChildren<Particles>()) {
            if (!effect->settings.worldSpace || effect->settings.looping) continue;
            // The fixed world turn is the node's own.
            EXPECT_NEAR(std::abs(glm::dot(effect->GetNode().Rotation(), FromEuler(Vec3(-78.713f, 90, -90)))), 1, 1e-4f);
            EXPECT_TRUE(effect->settings.faceCamera);
            for (const Particle& particle : effect->Live()) {
                mean += glm::normalize(particle.velocity);
                ++count;
            }
            effect->StopAndClear();
        }
        return count ? mean / static_cast<float>(count) : mean;
    };
    const Vec3 straight = fountain(0);
    EXPECT_GT(straight.y, 0.8f);
    EXPECT_LT(std::abs(straight.x), 0.35f);
    const Vec3 right = fountain(40);
    EXPECT_GT(right.y, 0.4f);
    EXPECT_GT(right.x, straight.x + 0.3f);
    EXPECT_LT(fountain(-40).x, straight.x - 0.3f);

    const Ref<Particles> trail = HZParticleManager::PlayScrewTrail();
    ASSERT_TRUE(trail);
    EXPECT_TRUE(trail->IsEmitting());
    HZParticleManager::StopScrewTrail(trail);
    EXPECT_FALSE(trail->IsEmitting());
    RunSeconds(1);
    EXPECT_FALSE(trail->GetNode().IsActive());
    const Ref<Particles> ring = HZParticleManager::PlayUnscrewParticle(Vec2(1, 1), 2);
    ASSERT_TRUE(ring);
    EXPECT_FLOAT_EQ(ring->GetNode().LocalScale().x, 2);
    HZParticleManager::StopParticle(ring);
    EXPECT_FALSE(ring->GetNode().IsActive());

    // A bolt ends after the longest duration of its systems, a second where its own flash lasts 0.7 s.
    bool struck = false;
    HZParticleManager::PlayLightning(Vec2(0), [&struck] { struck = true; });
    RunSeconds(0.85f);
    EXPECT_FALSE(struck);
    RunSeconds(0.25f);
    EXPECT_TRUE(struck);
}

// The analytics stand-in's file holds a run's first level, won, in the stated order with its parameters: the run and
// the first stage start before the level does, and the level's end comes before the run's and the last stage's.
TEST_F(Flow, TheAnalyticsFileHoldsAWonFirstLevelInOrder) {
    StartAnalytics();
    EnterLevel();
    Game().CheatWin();
    RunSeconds(3);
    const std::vector<std::string> ours = {"milestone_start", "start_stage",   "hz_level_start",
                                           "hz_level_end",    "milestone_end", "end_stage"};
    std::vector<std::string> names;
    std::map<std::string, Value> values;
    for (const Value& line : AnalyticsLines()) {
        const std::string name = line["name"].AsText();
        if (std::ranges::count(ours, name) == 0) continue;
        names.push_back(name);
        values[name] = line["values"];
    }
    EXPECT_EQ(names, ours);
    EXPECT_EQ(values["milestone_start"]["milestone_mode"].AsText(), "ordo_vantle_0");
    EXPECT_EQ(values["start_stage"]["stage"].AsInt(), 1);
    EXPECT_EQ(values["hz_level_start"]["level"].AsInt(), 1);
    EXPECT_EQ(values["hz_level_start"]["streak"].AsInt(), 0);
    EXPECT_EQ(values["hz_level_end"]["attempt_num"].AsInt(), 1);
    EXPECT_EQ(values["hz_level_end"]["streak"].AsInt(), 1);
    EXPECT_EQ(values["milestone_end"]["continue_num"].AsInt(), 0);
    EXPECT_EQ(values["end_stage"]["level"].AsInt(), 1);
}

// After a win the ladder counts its money up to the rung just won, and its hiding is heard by the host.
TEST_F(Flow, TheLaddersMoneyCountsUpToTheRungWonAndItsHidingIsHeard) {
    Build("GameModeController: {mode: HZ}");
    EnterLevel();
    Game().CheatWin();
    ASSERT_EQ(Game().GetWinStreak().MidStep(), 1);
    int hidden = 0;
    Game().GetWinStreak().OnPopupHideEvent.Add(App, [&] { ++hidden; });
    const Ref<Feature::Streak::StreakPopup> popup = Feature::Streak::StreakPopup::ShowCompleteStreak({}, {});
    ASSERT_TRUE(popup);
    const Ref<Label> money = popup->GetNode().FindDescendant("Reached/Amount")->Get<Label>();
    // It opens on the prize at once, drops to the rung below and counts from there.
    std::vector<std::string> shown;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        if (shown.empty() || shown.back() != money->Text()) shown.push_back(money->Text());
        RunFrames();
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "<sprite name=money_0> $1,000");
    EXPECT_TRUE(std::ranges::any_of(shown, [](const std::string& text) { return text == "<sprite name=money_0> $0"; }));
    EXPECT_TRUE(std::ranges::any_of(shown, [](const std::string& text) {
        return text.starts_with("<sprite name=money_0> $") && text != "<sprite name=money_0> $0" &&
               text != "<sprite name=money_0> $1,000";
    })) << "counted, not set";
    EXPECT_EQ(hidden, 0);
    popup->Hide();
    RunSeconds(1);
    EXPECT_EQ(hidden, 1);
    Game().GetWinStreak().OnPopupHideEvent.Remove(App);
}

// The ladder's panel is drawn for the longest ladder; the free one's ten rungs bring its top down to the highest
// rung, and the money reached stands above the title plate, not on it.
TEST_F(Flow, TheLadderPanelFitsItsRungsAndTheMoneyClearsItsTitle) {
    Build("GameModeController: {mode: HZ}");
    EnterLevel();
    Game().CheatWin();
    const Ref<Feature::Streak::StreakPopup> popup = Feature::Streak::StreakPopup::ShowCompleteStreak({}, {});
    ASSERT_TRUE(popup);
    RunSeconds(2);
    Node& root = popup->GetNode();
    const Rect frame = Canvas::ScreenRect(*root.FindDescendant("Frame"));
    const Rect plate = Canvas::ScreenRect(*root.FindDescendant("Frame/Plate"));
    const Rect money = Canvas::ScreenRect(*root.FindDescendant("Reached"));
    // Heights measured upwards, whichever way the screen's y runs.
    const float up = plate.Centre().y > frame.Centre().y ? 1.0f : -1.0f;
    const auto top = [up](const Rect& r) { return up > 0 ? r.max.y : -r.min.y; };
    const auto bottom = [up](const Rect& r) { return up > 0 ? r.min.y : -r.max.y; };
    std::optional<Rect> highest;
    int rows = 0;
    for (Node* row : root.FindDescendant("Rows")->Children()) {
        if (!row->IsActiveSelf()) continue;
        ++rows;
        const Rect rect = Canvas::ScreenRect(*row);
        if (!highest || top(rect) > top(*highest)) highest = rect;
    }
    ASSERT_EQ(rows, static_cast<int>(Game().GetWinStreak().Steps().Steps().size()));
    ASSERT_TRUE(highest);
    const float rung = top(*highest) - bottom(*highest);
    EXPECT_GE(bottom(plate), top(*highest)) << "the plate covers the top rung";
    EXPECT_LT(bottom(plate) - top(*highest), rung) << "an empty band above the top rung";
    EXPECT_GE(bottom(money), top(plate)) << "the money reached sits on the plate";
    EXPECT_LE(top(money), top(frame) + 3 * rung) << "the money reached is left far above the panel";
}

// A run lost after one win keeps its first rung: the ladder counts its money to that rung, and the popup that pays
// it follows.
TEST_F(Flow, TheFailFlowCountsToTheRungKept) {
    Build("GameModeController: {mode: HZ}");
    EnterLevel();
    Game().CheatWin();
    Game().Loss(false);
    ASSERT_EQ(Game().GetWinStreak().MidStep(), 1);
    const Ref<Feature::Streak::StreakPopup> popup = Feature::Streak::StreakPopup::ShowFailStreak({}, {});
    ASSERT_TRUE(popup);
    const Ref<Label> money = popup->GetNode().FindDescendant("Reached/Amount")->Get<Label>();
    // It opens on the prize; shown as nothing, the count that follows is seen.
    RunUntil([&] { return money->Text() == "<sprite name=money_0> $1,000"; }, 2);
    money->SetText("<sprite name=money_0> $0");
    std::vector<std::string> shown;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        if (shown.empty() || shown.back() != money->Text()) shown.push_back(money->Text());
        RunFrames();
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "<sprite name=money_0> $1,000");
    EXPECT_TRUE(std::ranges::any_of(shown, [](const std::string& text) {
        return text.starts_with("<sprite name=money_0> $") && text != "<sprite name=money_0> $0" &&
               text != "<sprite name=money_0> $1,000";
    })) << "counted, not set";
}

// A level continued twice and then given up, with a freeze used once free and once from the stock: only the stock's
// use is reported, each continue counts the continues so far, the stage's attempts are its continues plus one, and the
// give-up ends the stage, the level and the run in that order. Each event is also written to the console, in the
// set colour, while that is switched on.
TEST_F(Flow, TheAnalyticsFileHoldsTheContinuesTheBoosterFromStockAndTheGiveUp) {
    StartAnalytics();
    // The first move already taught: its hold on the timer would keep the freeze running.
    zelto::TutorialManager::Ins()->DropTutorial(zelto::TutorialId(3710));
    EnterLevel();
    const LogCapture log;
    TrackingController::debugLogEnabled = true;
    TrackingController::debugLogColor = Color{1, 0.5f, 0, 1};

    auto& freeze = *BoosterManager::Ins().Get<FreezeBooster>(BoosterType::FREEZE);
    freeze.SetQuantityLeft(1);
    freeze.SetFreeQty(1);
    BoosterManager::Ins().OnClicked(BoosterType::FREEZE);
    EXPECT_EQ(freeze.FreeQty(), 0);
    EXPECT_EQ(freeze.QuantityLeft(), 1);
    RunSeconds(freeze.EffectTime() + 1);
    BoosterManager::Ins().OnClicked(BoosterType::FREEZE);
    EXPECT_EQ(freeze.QuantityLeft(), 0);
    RunSeconds(freeze.EffectTime() + 1);
    for (int i = 0; i < 2; ++i) {
        Game().LossTemp();
        RunFrames(2);
        Game().Continue();
        RunFrames(2);
    }
    Game().LossByExit();
    RunFrames(2);
    TrackingController::debugLogEnabled = false;
    TrackingController::SendBuyIAPSuccess("Grand Ladder");
    TrackingController::debugLogColor = Color{0, 1, 0, 1};

    std::vector<std::string> names;
    std::vector<Value> values;
    for (const Value& line : AnalyticsLines()) {
        const std::string name = line["name"].AsText();
        if (!name.starts_with("use_booster") && !name.starts_with("milestone_") && !name.ends_with("_stage") &&
            !name.starts_with("hz_level") && !name.starts_with("ordovantle_iap_"))
            continue;
        names.push_back(name);
        values.push_back(line["values"]);
    }
    const std::vector<std::string> expected = {"milestone_start",
                                               "start_stage",
                                               "hz_level_start",
                                               "use_booster",
                                               "use_booster_freeze",
                                               "milestone_continue",
                                               "milestone_continue",
                                               "end_stage",
                                               "hz_level_end",
                                               "milestone_end",
                                               "ordovantle_iap_grand ladder"};
    ASSERT_EQ(names, expected);
    EXPECT_EQ(values[3]["item_used"].AsText(), "freeze");
    EXPECT_EQ(values[4]["level"].AsInt(), 1);
    for (int i : {5, 6}) {
        EXPECT_EQ(values[static_cast<size_t>(i)]["continue_num"].AsInt(), i - 4);
        EXPECT_EQ(values[static_cast<size_t>(i)]["lose_cause"].AsText(), "Time's up");
        EXPECT_EQ(values[static_cast<size_t>(i)]["phase"].AsInt(), 1);
    }
    EXPECT_EQ(values[7]["attemp_num"].AsInt(), 3);
    EXPECT_FALSE(values[7]["win"].AsBool());
    EXPECT_FALSE(values[8]["win"].AsBool());
    EXPECT_EQ(values[9]["lose_cause"].AsText(), "exit game");
    EXPECT_EQ(values[9]["continue_num"].AsInt(), 2);
    EXPECT_EQ(values[9]["use_item_num"].AsInt(), 1);

    EXPECT_TRUE(log.Has("<color=#FF8000>[Tracking] use_booster_freeze: level: 1, mode ordo_vantle</color>"));
    EXPECT_TRUE(log.Has("<color=#FF8000>[Tracking] end_stage: 1 - 1, mode ordo_vantle, isWin: false, attempt_num: 3"));
    EXPECT_TRUE(log.Has("<color=#FF8000>[Tracking] hz_level_end: 1, mode ordo_vantle, status: lose, attempt_num: 1"));
    EXPECT_FALSE(log.Has("ordovantle_iap_"));
}

// The host speaks one line at a time, whichever channel the next one takes, and each of the mode's notices names its
// line; a reached rung outside the ladder says nothing, and once the mode is left no notice is heard.
TEST_F(Flow, TheHostsLinesCutEachOtherAndEachNoticeNamesItsLine) {
    RunUntil([] { return State() == GameState::MENU; });
    RunSeconds(4);
    const auto voices = [] {
        std::vector<std::string> ids;
        for (const Ref<Sound>& sound : Audio::Playing()) {
            if (sound && sound->Clip().Id().starts_with(MC::kVoiceDatabase)) ids.push_back(sound->Clip().Id());
        }
        return ids;
    };
    using Ids = std::vector<std::string>;
    MC::PlayStreakVoice("Wait_01");
    EXPECT_EQ(voices(), (Ids{"HZ_Voice/Wait_01"}));
    MC::PlayHZVoice("hurry");
    EXPECT_EQ(voices(), (Ids{"HZ_Voice/hurry"}));
    MC::PlayGeneralVoice("hurry");
    EXPECT_EQ(voices(), (Ids{"HZ_Voice/hurry"}));

    const std::pair<std::function<void()>, std::string> notices[] = {
        {[] { UIEventManager::OnCongratulationPopupShow(true); }, "big_win"},
        {[] { UIEventManager::OnCongratulationPopupShow(false); }, "win"},
        {[] { UIEventManager::OnCompletePopupShow(); }, "complete"},
        {[] { UIEventManager::OnConfirmStopPlayModePopupShow(); }, "quit"},
        {[] { UIEventManager::OnSaveStreakPopupShow(); }, "save_streak"},
        {[] { UIEventManager::OnMenuReady(); }, "Open_02"},
    };
    for (const auto& [raise, line] : notices) {
        raise();
        EXPECT_EQ(MC::LastLine(), line);
        EXPECT_EQ(voices(), (Ids{"HZ_Voice/" + line}));
    }
    const int rungs = static_cast<int>(HZConfig::Ins()->GetPlayModeConfig(0)->winStreakConfig.steps.size());
    for (const int step : {0, rungs + 1}) {
        UIEventManager::OnReachWinStreakStep(0, step);
        EXPECT_EQ(MC::LastLine(), "Open_02") << step;
    }
    UIEventManager::OnReachWinStreakStep(0, rungs);
    EXPECT_EQ(MC::LastLine(), HZConfig::Ins()->GetPlayModeConfig(0)->winStreakConfig.steps.back().reachSfx);
    EXPECT_EQ(MC::LastChannel(), MC::Channel::General);

    HZManager::Ins()->ExitGame();
    EXPECT_TRUE(voices().empty());
    UIEventManager::OnCompletePopupShow();
    EXPECT_TRUE(voices().empty());
}

// The ladder popup is the running mode's: with the mode switched on, as the hub does, a first entry plays the intro
// and the host names the ladder, then the boosters, then invites the first level.
TEST_F(Flow, TheLadderIntroSpeaksTheLadderTheBoostersAndTheInvitationInOrder) {
    Build("GameModeController: {mode: HZ}");
    RunUntil([] { return State() == GameState::MENU; });
    RunSeconds(4);
    HZManager::Ins()->GoToGameplay(0);
    std::vector<std::string> lines;
    RunUntil(
        [&] {
            if (lines.empty() || lines.back() != MC::LastLine()) lines.push_back(MC::LastLine());
            return MC::LastLine() == "Open_03";
        },
        60);
    const std::vector<std::string> expected{"hz-ladder-free", "booster_tutorial", "Open_03"};
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector(lines.end() - 3, lines.end()), expected);
}

// In play every press lights a touch particle under the finger, unless its view has them switched off.
TEST_F(Flow, APressLightsATouchParticleUnlessSwitchedOff) {
    EnterLevel();
    const Ref<InputManager> input = HZManager::Ins()->GetInputManager();
    const Ref<InputManagerUI> view = input->GetNode().Get<InputManagerUI>();
    ASSERT_TRUE(view);
    const auto busy = [] {
        int count = 0;
        for (const Ref<Particles>& effect : World::Find<HZParticleManagerUI>()->GetNode().GetAllInChildren<Particles>())
            count += effect->GetNode().IsActive() && (effect->IsEmitting() || !effect->Live().empty()) ? 1 : 0;
        return count;
    };
    RunSeconds(3);
    const int before = busy();
    view->enableTouchParticle = false;
    input->OnTouchEvent(Vec2(270, 480));
    RunFrames(2);
    EXPECT_EQ(busy(), before);
    view->enableTouchParticle = true;
    input->OnTouchEvent(Vec2(270, 480));
    RunFrames(2);
    EXPECT_EQ(busy(), before + 1);
}

// The ladder's set-up is announced before the ladder takes the saved step, and the play's load after it; the shell
// hands out the scene's particles and UI camera once its render side is up.
TEST_F(Flow, APlayModesLoadAnnouncesTheLadderBeforeItIsSetUp) {
    RunUntil([] { return State() == GameState::MENU; });
    RunSeconds(4);
    EXPECT_TRUE(HZManager::Ins()->GetParticleSystem());
    EXPECT_EQ(HZManager::Ins()->GetUICamera(), Camera::Main());
    std::vector<std::string> heard;
    Game().OnBeforeInitWinStreakEvent.Add(App, [&] { heard.push_back("ladder"); });
    Game().OnLoadGameEvent.Add(App, [&] { heard.push_back("loaded"); });
    HZManager::Ins()->GoToGameplay(0);
    RunSeconds(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"ladder", "loaded"}));
    Game().OnBeforeInitWinStreakEvent.Remove(App);
    Game().OnLoadGameEvent.Remove(App);
}

// A temporary loss stops the plates where they hang while the failed popup shows; the continue after a time-out
// frees them again with its minute.
TEST_F(Flow, ATemporaryLossHoldsThePlatesStillUntilTheContinue) {
    EnterLevelAfterAWin();
    const auto simulated = [] {
        const StageBoard& board = *Game().Board();
        int count = 0;
        for (int p = 0; p < board.PlateCount(); ++p) count += board.GetBlock(p)->body->Simulated() ? 1 : 0;
        return count;
    };
    const int plates = Game().Board()->PlateCount();
    ASSERT_GT(plates, 0);
    Game().LossTemp();
    EXPECT_EQ(simulated(), 0);
    Game().Continue();
    EXPECT_EQ(simulated(), plates);
    EXPECT_FLOAT_EQ(Game().TimeRemain(), 60);
}

// A plate falls out at the bottom of the screen as the stage's camera shows it, and the board's fit may widen the
// camera after the stage is built: a plate below the old bottom and above the new one is still in play.
TEST_F(Flow, ThePlatesFallOutAtTheBottomOfTheScreenAsTheCameraShowsIt) {
    EnterLevelAfterAWin();
    const Ref<Camera> camera = Camera::Main();
    ASSERT_TRUE(camera);
    const BlockManager& plates = Game().Board()->Blocks();
    const float built = camera->GetNode().Position().y - camera->orthographicSize;
    EXPECT_FLOAT_EQ(plates.FalloutY(), built);
    camera->orthographicSize += 2;
    EXPECT_FLOAT_EQ(plates.FalloutY(), built - 2);
}

// The testers' level goes only to a level that exists and is saved; their timer switch does nothing while something
// is highlighted.
TEST_F(Flow, TheTestersLevelAndTimerToolsKeepToTheirLimits) {
    EnterLevel();
    const int count = HZConfig::Ins()->LevelCount();
    for (int wrong : {0, -1, count + 1}) {
        EXPECT_FALSE(Game().SetLevel(wrong)) << wrong;
        EXPECT_EQ(Game().Level(), 1) << wrong;
    }
    ASSERT_TRUE(Game().SetLevel(3));
    EXPECT_EQ(HZSaveData::Ins()->Level(), 3);
    Game().SetHighlight(true);
    RunFrames(1);
    Game().ToggleTime();
    EXPECT_FALSE(Game().IsCheatPauseTime());
    Game().SetHighlight(false);
    RunFrames(1);
    Game().ToggleTime();
    EXPECT_TRUE(Game().IsCheatPauseTime());
    Game().ToggleTime();
}

// A press is reported as on a button only over a button: the level's plate is none, the settings button is one.
TEST_F(Flow, APressIsOnAButtonOnlyOverAButton) {
    EnterLevel();
    RunSeconds(3);
    const Ref<InputManager> input = HZManager::Ins()->GetInputManager();
    std::vector<bool> heard;
    input->OnTouchButtonStatusEvent.Add(App, [&](bool onButton) { heard.push_back(onButton); });
    const Ref<Node> view = &World::Find<HZGameplayUI>()->GetNode();
    // Level 1 hides it; shown here only to be pressed.
    view->FindDescendant("settingBtn")->SetActive(true);
    const auto press = [](const Ref<Node>& node) {
        const Vec3 screen = Camera::Main()->WorldToScreen(node->Position());
        Input::Post(FingerInput{FingerAction::Down, Vec2(screen), 0});
        RunFrames(1);
        Input::Post(FingerInput{FingerAction::Up, Vec2(screen), 0});
        RunFrames(1);
    };
    press(view->FindDescendant("LevelPanel"));
    press(view->FindDescendant("settingBtn"));
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    input->OnTouchButtonStatusEvent.Remove(App);
}

// A press on a button over the board is the button's alone: the hole under it is left as it was, and the same press
// with no button there lifts the hole's screw.
TEST_F(Flow, APressOnAButtonOverTheBoardLeavesTheHoleUnderIt) {
    EnterLevelAfterAWin();
    // The first level's victory, which this way in leaves up, goes first.
    Popups::HideAll(Pace::Instant);
    RunSeconds(3);
    const StageBoard& board = *Game().Board();
    int hole = 0;
    while (board.ScrewIn(hole) < 0) ++hole;
    const Vec2 screen(Camera::Main()->WorldToScreen(Vec3(board.HolePosition(hole), 0)));
    const auto press = [&] {
        Input::Post(FingerInput{FingerAction::Down, screen, 0});
        RunFrames(1);
        Input::Post(FingerInput{FingerAction::Up, screen, 0});
        RunFrames(1);
    };
    int pressed = 0;
    const Ref<Node> over = Build(
        "{name: Over, Canvas: {sortingLayer: Popup, sortingOrder: 200}, children: [{name: Press, anchor: fill, inset: "
        "0, "
        "HitArea: {}, Button: {}}]}");
    over->FindChild("Press")->Get<Button>()->onClick.Add(App, [&] { ++pressed; });
    RunFrames(1);
    press();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(board.LiftedHole(), -1);
    over->Destroy();
    RunFrames(1);
    press();
    EXPECT_EQ(board.LiftedHole(), hole);
}

// The splash screen greets with the loading line as it shows.
TEST_F(Flow, TheSplashScreenSpeaksTheLoadingLine) {
    RunUntil([] { return State() == GameState::MENU; });
    RunSeconds(4);
    const Ref<Node> splash = Build("{name: Splash, View: {category: HZ, name: Splash}, HZ.SplashView: {}}");
    MC::OnLoadGameplayFromMenu(0);
    RunSeconds(2);
    ASSERT_NE(MC::LastLine(), "load_game");
    splash->Get<View>()->ShowAgain();
    RunSeconds(1);
    EXPECT_EQ(MC::LastLine(), "load_game");
}

// Giving up runs its first step at the press and its last once the question has hidden, never the close's step;
// closing runs only the close's. A second press answers nothing.
TEST_F(Flow, TheGiveUpQuestionRunsOnlyTheStepsOfItsAnswer) {
    RunUntil([] { return State() == GameState::MENU; });
    RunSeconds(4);
    struct Case {
        bool giveUp;
        std::vector<std::string> atPress, afterHide;
    };
    for (const Case& c : {Case{true, {"will"}, {"will", "done"}}, Case{false, {}, {"closed"}}}) {
        std::vector<std::string> heard;
        const Ref<ConfirmStopPlayModePopup> popup = ConfirmStopPlayModePopup::Show(
            nullptr, [&](WinStreak*) { heard.push_back("will"); }, [&](WinStreak*) { heard.push_back("done"); },
            [&] { heard.push_back("closed"); });
        RunSeconds(1);
        for (int press = 0; press < 2; ++press) c.giveUp ? popup->OnGiveUp() : popup->OnClose();
        EXPECT_EQ(heard, c.atPress) << c.giveUp;
        RunSeconds(1);
        EXPECT_EQ(heard, c.afterHide) << c.giveUp;
    }
}

// A loading screen asked for again while it runs takes the new steps and drops the old ones.
TEST_F(Flow, ARunningLoadingScreenTakesTheNewStepsAndDropsTheOld) {
    RunUntil([] { return State() == GameState::MENU; });
    RunSeconds(4);
    std::vector<std::string> heard;
    LoadingPopup::Context first;
    first.onHideFinished.emplace_back([&] { heard.push_back("first"); });
    const Ref<LoadingPopup> running = LoadingPopup::Show(std::move(first));
    RunFrames(2);
    LoadingPopup::Context second;
    second.onHideFinished.emplace_back([&] { heard.push_back("second"); });
    EXPECT_EQ(LoadingPopup::Show(std::move(second)), running);
    RunSeconds(4);
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
    EXPECT_FALSE(LoadingPopup::Ins());
}

// The prize popup lets the claim's cash fly while it stands and runs its caller's step once it has hidden; the lose
// popup raises none of the mode's popup notices.
TEST_F(Flow, ThePrizePopupRunsItsCallersStepAndTheLosePopupStaysUnheard) {
    RunUntil([] { return State() == GameState::MENU; });
    RunSeconds(4);
    int shown = 0;
    UIEventManager::OnPopupShowEvent.Add(App, [&] { ++shown; });
    LosePopup::Show({});
    RunSeconds(1);
    EXPECT_EQ(shown, 0);
    Popups::HideAll();
    RunSeconds(1);

    int hidden = 0;
    const Ref<CongratulationPopup> prize = CongratulationPopup::Show(1000, false, [&] { ++hidden; });
    RunSeconds(1);
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(zelto::CollectingManager::Ins());
    EXPECT_TRUE(zelto::CollectingManager::Ins()->AllowPopupCollect());
    prize->OnClaimBtnClicked();
    RunSeconds(4);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(zelto::CollectingManager::Ins()->AllowPopupCollect());
    UIEventManager::OnPopupShowEvent.Remove(App);
}

// The booster row stays away on the very first stage, comes on later levels, and leaves when a stage ends; the failed
// popup's continue grows at once and its give-up only 1.5 s later.
TEST_F(Flow, TheBoosterRowWaitsForTheFirstStageToPassAndLeavesAtAStagesEnd) {
    EnterLevel();
    const Ref<Node> row = World::Find<HZGameplayUI>()->GetNode().FindDescendant("Boosters/Row");
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->IsActiveSelf());
    Game().CheatWin();
    RunSeconds(8);
    Game().LoadLevel();
    RunUntil([] { return State() == GameState::PLAYING; });
    EXPECT_TRUE(row->IsActiveSelf());
    Game().LossTemp();
    EXPECT_FALSE(row->IsActiveSelf());
    RunSeconds(1);
    const Ref<Popup> failed = Popups::Top();
    ASSERT_TRUE(failed);
    const auto scale = [&](const char* name) { return failed->GetNode().FindDescendant(name)->LocalScale().x; };
    EXPECT_NEAR(scale("continueBtn"), 1, 1e-3f);
    EXPECT_NEAR(scale("homeBtn"), 0, 1e-3f);
    RunSeconds(1.5f);
    EXPECT_NEAR(scale("homeBtn"), 1, 1e-3f);
}

// The board and its table stay inside the area kept for them; with a smaller area the stage camera shows more, and
// the board keeps its scale.
TEST_F(Flow, TheStageCameraWidensUntilTheBoardFitsItsArea) {
    EnterLevelAfterAWin();
    const Ref<Node> area = World::Find<HZGameplayUI>()->GetNode().FindDescendant("BoardArea");
    ASSERT_TRUE(area);
    const auto fits = [&] {
        const StageBoard& board = *Game().Board();
        const std::array<Vec2, 2> plates = board.Blocks().GetBlockZone();
        const std::array<Vec2, 2> holes = board.Holes().GetHoleZone();
        const std::array<Vec3, 4> corners = area->WorldCorners();
        const Vec2 low = glm::min(plates[0], holes[0]), high = glm::max(plates[1], holes[1]);
        constexpr float slack = 0.05f;
        return low.x >= corners[0].x - slack && low.y >= corners[0].y - slack && high.x <= corners[2].x + slack &&
               high.y <= corners[2].y + slack;
    };
    RunFrames(2);
    EXPECT_TRUE(fits());
    const float before = Camera::Main()->orthographicSize;
    area->SetLocalScale(0.5f);
    RunFrames(2);
    Game().Restart();
    RunUntil([] { return State() == GameState::PLAYING; });
    RunFrames(2);
    EXPECT_GT(Camera::Main()->orthographicSize, before * 1.3f);
    EXPECT_TRUE(fits());
    EXPECT_FLOAT_EQ(Game().Board()->GetNode().WorldScale().x, 1);
    area->SetLocalScale(1.0f);
}

} // namespace
} // namespace HZ
