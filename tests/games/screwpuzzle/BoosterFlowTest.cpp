// The boosters and the first-move tutorial on the mode's real scene: every timer hold and button lock a booster takes
// is let go once, whichever way its effect ends; the ad fallback, the freeze's refusal, the unscrew's lift above the
// dim, the level's use count, and the tutorial's hold.
#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "framework/ui/tutorial/UserTutorial.h"
#include "games/screwpuzzle/boosters/BoosterBtn.h"
#include "games/screwpuzzle/boosters/BoosterManager.h"
#include "games/screwpuzzle/boosters/HighlightableUI.h"
#include "games/screwpuzzle/config/Constant.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/gameplay/InputManager.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "games/screwpuzzle/tutorial/TutorialController.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

class BoosterFlow : public testing::Test {
protected:
    void SetUp() override {
        Finish(Scenes::Load("OrdoVantle"));
        Instantiate("app/shell/services");
        RunFrames(2);
        // The menu comes once the level list, which the scene unpacks on a thread, is in.
        RunUntil([] { return !Resources::IsUnpacking(Constant::LevelListPath); });
    }

    static HZGameplay& Game() { return *HZManager::Ins()->GameplayManager(); }
    static GameState State() { return HZManager::Ins()->State(); }
    static BoosterManager& Boosters() { return BoosterManager::Ins(); }
    static Booster& Get(BoosterType type) { return *Boosters().GetBooster(type); }

    // The free ladder, then straight to a level where every booster shows, up to its first playable frame.
    static void EnterLevel(int level) {
        // A player past the first level has had the first move taught.
        if (level > 1) zelto::TutorialManager::Ins()->DropTutorial(zelto::TutorialId(3710));
        RunUntil([] { return State() == GameState::MENU; });
        RunSeconds(4);
        HZManager::Ins()->GoToGameplay(0);
        RunSeconds(2);
        Game().LoadLevel();
        RunUntil([] { return State() == GameState::PLAYING; });
        if (level == 1) return;
        Game().PlayLevel(level);
        RunUntil([] { return State() == GameState::PLAYING; });
        RunFrames(2);
    }

    static void SetStock(BoosterType type, int quantity) { Get(type).SetQuantityLeft(quantity); }

    // Neither a hold on the timer nor a lock on the buttons is left.
    static void ExpectFree() {
        EXPECT_TRUE(Game().IsTimeRunning());
        EXPECT_FALSE(Boosters().IsLocked());
    }

    // A move by the tap rule, for the undo to take back.
    static bool MakeMove() {
        StageBoard& board = *Game().Board();
        for (int from = 0; from < board.HoleCount(); ++from) {
            if (!board.HasScrew(from)) continue;
            for (int to = 0; to < board.HoleCount(); ++to) {
                if (board.HasScrew(to) || board.IsLockedByAds(to) || board.IsCoveredByBlocks(to)) continue;
                board.TapHole(from);
                if (board.TapHole(to) == StageBoard::Tap::Moved) return true;
                board.TapHole(from);
            }
        }
        return false;
    }
};

TEST_F(BoosterFlow, ALightningWithNothingLeftToHitFreesTheTimerAndTheButtonsAtOnce) {
    EnterLevel(5);
    StageBoard& board = *Game().Board();
    for (int plate = 0; plate < board.PlateCount(); ++plate) board.DestroyPlate(plate);
    // The board is clear, but the stage stays in play for this frame: the click goes first.
    SetStock(BoosterType::LIGHTNING, 1);
    Boosters().OnClicked(BoosterType::LIGHTNING);
    EXPECT_EQ(Get(BoosterType::LIGHTNING).QuantityLeft(), 0);
    ExpectFree();
}

TEST_F(BoosterFlow, ALightningHoldsUntilItsBoltsEndAndReleasesOnce) {
    EnterLevel(5);
    const int before = Game().Board()->LivePlates();
    ASSERT_GE(before, 3);
    SetStock(BoosterType::LIGHTNING, 2);
    Boosters().OnClicked(BoosterType::LIGHTNING);
    EXPECT_EQ(Game().Board()->LivePlates(), before - 2);
    EXPECT_FALSE(Game().IsTimeRunning());
    EXPECT_TRUE(Boosters().IsLocked());
    RunSeconds(2);
    ExpectFree();
    EXPECT_EQ(Get(BoosterType::LIGHTNING).QuantityLeft(), 1);
    // A stage that ends under the bolts lets go as well, and the late end of the bolts takes nothing more.
    Boosters().OnClicked(BoosterType::LIGHTNING);
    Game().LossTemp();
    EXPECT_FALSE(Boosters().IsLocked());
    Game().Continue();
    RunSeconds(2);
    ExpectFree();
}

TEST_F(BoosterFlow, ASecondFreezeIsRefusedAndAHeldTimerHoldsTheFreeze) {
    EnterLevel(5);
    SetStock(BoosterType::FREEZE, 2);
    Boosters().OnClicked(BoosterType::FREEZE);
    Boosters().OnClicked(BoosterType::FREEZE);
    EXPECT_EQ(Get(BoosterType::FREEZE).QuantityLeft(), 1);
    EXPECT_TRUE(Game().IsTimeFreezing());
    const float frozenAt = Game().TimeRemain();
    RunSeconds(4);
    EXPECT_EQ(Game().TimeRemain(), frozenAt);
    // Paused time does not count towards the freeze's ten seconds.
    Game().PauseTime();
    RunSeconds(12);
    EXPECT_TRUE(Game().IsTimeFreezing());
    Game().ResumeTime();
    RunSeconds(7);
    EXPECT_FALSE(Game().IsTimeFreezing());
    EXPECT_TRUE(Game().IsTimeRunning());
    Boosters().OnClicked(BoosterType::FREEZE);
    EXPECT_EQ(Get(BoosterType::FREEZE).QuantityLeft(), 0);
    // Ended with the stage, it lets the timer go.
    Game().StopGame();
    EXPECT_FALSE(Game().IsTimeFreezing());
}

TEST_F(BoosterFlow, AnAdGivesOneUnitAndTheClickFollowsAFrameLater) {
    EnterLevel(5);
    ASSERT_TRUE(MakeMove());
    struct Case {
        BoosterType type;
        int stockAfter;
    };
    // Undo, freeze and lightning spend the unit at once; the hammer strikes first, the unscrew arms.
    for (const Case& c : {Case{BoosterType::UNDO, 0}, Case{BoosterType::FREEZE, 0}, Case{BoosterType::LIGHTNING, 0},
                          Case{BoosterType::HAMMER, 1}}) {
        SetStock(c.type, 0);
        BoosterBtn& button = *Get(c.type).Btn();
        button.OnAdsRewarded();
        EXPECT_EQ(Get(c.type).QuantityLeft(), 1);
        RunFrames(2);
        EXPECT_EQ(Get(c.type).QuantityLeft(), c.stockAfter) << BoosterName(c.type);
        // The freeze holds the timer for its ten seconds.
        RunSeconds(c.type == BoosterType::FREEZE ? 11 : 3);
        ExpectFree();
    }
    EXPECT_EQ(Get(BoosterType::HAMMER).QuantityLeft(), 0);
    SetStock(BoosterType::UNSCREW, 0);
    Get(BoosterType::UNSCREW).Btn()->OnAdsRewarded();
    RunFrames(2);
    EXPECT_EQ(HZManager::Ins()->GetInputManager()->Mode(), InputMode::DESTROY_SCREW);
}

TEST_F(BoosterFlow, TheArmedUnscrewAloneAnswersAndASecondTapPutsItBackInItsPlace) {
    EnterLevel(5);
    SetStock(BoosterType::UNSCREW, 1);
    SetStock(BoosterType::HAMMER, 1);
    BoosterBtn& unscrew = *Get(BoosterType::UNSCREW).Btn();
    Node* home = unscrew.GetNode().Parent();
    const int index = unscrew.GetNode().SiblingIndex();
    const int layer = unscrew.GetNode().Layer();
    unscrew.OnBtnClicked();
    EXPECT_TRUE(HighlightCanvas::IsOn());
    EXPECT_NE(unscrew.GetNode().Parent(), home);
    EXPECT_FALSE(Game().IsTimeRunning());
    // The hammer is not lifted, so it does not answer: no strike starts.
    Get(BoosterType::HAMMER).Btn()->OnBtnClicked();
    EXPECT_FALSE(Boosters().IsLocked());
    unscrew.OnBtnClicked();
    EXPECT_FALSE(HighlightCanvas::IsOn());
    EXPECT_EQ(unscrew.GetNode().Parent(), home);
    EXPECT_EQ(unscrew.GetNode().SiblingIndex(), index);
    EXPECT_EQ(unscrew.GetNode().Layer(), layer);
    EXPECT_EQ(HZManager::Ins()->GetInputManager()->Mode(), InputMode::LOOSEN_SCREW);
    ExpectFree();
    // Back home it answers again; a screw picked spends the unit and puts everything back.
    unscrew.OnBtnClicked();
    StageBoard& board = *Game().Board();
    int hole = 0;
    while (!board.HasScrew(hole)) ++hole;
    HZManager::Ins()->GetInputManager()->HandleTouch(board.HolePosition(hole));
    EXPECT_FALSE(board.HasScrew(hole));
    EXPECT_EQ(Get(BoosterType::UNSCREW).QuantityLeft(), 0);
    EXPECT_FALSE(HighlightCanvas::IsOn());
    RunSeconds(1.5f);
    ExpectFree();
}

// A button collapses to no width with all below it off, comes back at its width, and grows back when added.
TEST_F(BoosterFlow, AButtonCollapsesAndGrowsBackToItsWidth) {
    EnterLevel(5);
    BoosterBtn& button = *Get(BoosterType::FREEZE).Btn();
    Node& node = button.GetNode();
    const float width = node.SizeDelta().x;
    ASSERT_GT(width, 0);
    button.Active(false);
    EXPECT_EQ(node.SizeDelta().x, 0);
    for (int i = 0; i < node.ChildCount(); ++i) EXPECT_FALSE(node.Child(i).IsActiveSelf());
    button.Active(true);
    EXPECT_EQ(node.SizeDelta().x, width);
    for (int i = 0; i < node.ChildCount(); ++i) EXPECT_TRUE(node.Child(i).IsActiveSelf());
    node.SetSizeDelta({0, node.SizeDelta().y});
    bool added = false;
    button.OnAdded([&] { added = true; }, Ease::Linear, 0.5f);
    RunSeconds(0.25f);
    EXPECT_GT(node.SizeDelta().x, 0);
    EXPECT_LT(node.SizeDelta().x, width);
    RunSeconds(0.4f);
    EXPECT_TRUE(added);
    EXPECT_EQ(node.SizeDelta().x, width);
}

TEST_F(BoosterFlow, TheHammerSpendsOnlyWhenItsStrikeLandsAndAStageEndMidStrikeFreesAll) {
    EnterLevel(5);
    SetStock(BoosterType::HAMMER, 2);
    Boosters().OnClicked(BoosterType::HAMMER);
    EXPECT_EQ(Get(BoosterType::HAMMER).QuantityLeft(), 2);
    EXPECT_FALSE(Game().IsTimeRunning());
    // The hammer flies in over 1 s and strikes with a quarter turn there and back, 0.25 s: it lands at 1.25 s.
    RunSeconds(1.1f);
    EXPECT_EQ(Get(BoosterType::HAMMER).QuantityLeft(), 2);
    RunSeconds(0.3f);
    EXPECT_EQ(Get(BoosterType::HAMMER).QuantityLeft(), 1);
    ExpectFree();
    Boosters().OnClicked(BoosterType::HAMMER);
    Game().LossTemp();
    EXPECT_FALSE(Boosters().IsLocked());
    RunSeconds(1.5f);
    EXPECT_EQ(Get(BoosterType::HAMMER).QuantityLeft(), 1);
    Game().Continue();
    ExpectFree();
}

TEST_F(BoosterFlow, EachLevelCountsItsOwnUses) {
    EnterLevel(5);
    ASSERT_TRUE(MakeMove());
    SetStock(BoosterType::UNDO, 1);
    Boosters().OnClicked(BoosterType::UNDO);
    EXPECT_EQ(Boosters().GetTotalBoosterQtyUsedInCurrentLevel(), 1);
    // An undo with nothing to take back spends nothing.
    SetStock(BoosterType::UNDO, 1);
    Boosters().OnClicked(BoosterType::UNDO);
    EXPECT_EQ(Get(BoosterType::UNDO).QuantityLeft(), 1);
    RunSeconds(1.5f);
    Game().PlayLevel(6);
    EXPECT_EQ(Boosters().GetTotalBoosterQtyUsedInCurrentLevel(), 0);
}

TEST_F(BoosterFlow, TheFirstMoveIsTaughtOnceAndItsEndFreesTheTimerAndInput) {
    Boosters().AddFree(BoosterType::UNSCREW);
    EnterLevel(1);
    RunUntil([] { return TutorialController::IsRunning(); }, 5);
    ASSERT_TRUE(TutorialController::IsRunning());
    EXPECT_TRUE(Game().IsTimePausing());
    EXPECT_FALSE(HZManager::Ins()->GetInputManager()->IsInteractDisabled());
    StageBoard& board = *Game().Board();
    int screw = 0;
    while (!board.HasScrew(screw)) ++screw;
    board.TapHole(screw);
    RunFrames(3);
    EXPECT_EQ(Ref<TutorialController>(TutorialController::Ins())->StepIdx(), 2);
    board.TapHole(screw);
    RunFrames(3);
    EXPECT_FALSE(TutorialController::IsRunning());
    EXPECT_FALSE(Game().IsTimePausing());
    EXPECT_EQ(Get(BoosterType::UNSCREW).FreeQty(), 0);
    EXPECT_TRUE(zelto::UserTutorial::Ins()->IsTutorialPlayed(3710));
    EXPECT_FALSE(TutorialController::StartTutorial(TutorialType::TAP_SCREW));
}

TEST_F(BoosterFlow, LeavingTheStageInTheTutorialFreesTheTimerAndInput) {
    EnterLevel(1);
    RunUntil([] { return TutorialController::IsRunning(); }, 5);
    ASSERT_TRUE(TutorialController::IsRunning());
    Game().LossByExit();
    RunFrames(2);
    EXPECT_FALSE(TutorialController::IsRunning());
    EXPECT_FALSE(Game().IsTimePausing());
    EXPECT_FALSE(HZManager::Ins()->GetInputManager()->IsInteractDisabled());
}

TEST_F(BoosterFlow, ASeededBotSpendingEveryBoosterNeverLeavesAHoldOrALock) {
    EnterLevel(5);
    RandomStream bot(11);
    constexpr BoosterType kAll[] = {BoosterType::UNDO, BoosterType::UNSCREW, BoosterType::FREEZE, BoosterType::HAMMER,
                                    BoosterType::LIGHTNING};
    for (int round = 0; round < 40; ++round) {
        if (State() != GameState::PLAYING) {
            // A cleared or lost stage: the next level, with its own holds.
            Game().PlayLevel(5 + round % 3);
            RunUntil([] { return State() == GameState::PLAYING; });
        }
        const BoosterType type = kAll[bot.Index(5)];
        SetStock(type, 1);
        if (bot.Range(0, 4) == 0) MakeMove();
        Boosters().OnClicked(type);
        if (type == BoosterType::UNSCREW && HZManager::Ins()->GetInputManager()->Mode() == InputMode::DESTROY_SCREW) {
            StageBoard& board = *Game().Board();
            for (int hole = 0; hole < board.HoleCount(); ++hole) {
                if (!board.HasScrew(hole)) continue;
                HZManager::Ins()->GetInputManager()->HandleTouch(board.HolePosition(hole));
                break;
            }
        }
        // Now and then the stage ends under the effect.
        if (bot.Range(0, 5) == 0 && State() == GameState::PLAYING) {
            Game().LossTemp();
            EXPECT_FALSE(Boosters().IsLocked());
            Game().Continue();
        }
        RunSeconds(type == BoosterType::FREEZE ? 11 : 2);
        if (State() == GameState::PLAYING && !HighlightCanvas::IsOn()) ExpectFree();
    }
}

} // namespace
} // namespace HZ
