/*
 * Exercises the board's rules as plain functions on small hand-built values: goals, chains, drops,
 * keys, flights, layouts, drawing and sound choice. A typical path runs from a level's goal
 * configs through GoalsOfWave to live goals, which collected pieces then count down and
 * EvaluateGameState judges. Most functions change the goals, turns or wave passed to them, so the
 * order of calls inside a test matters.
 */
#include "app/shell/common/GameUIManager.h"
#include "games/colourchain/draw/DrawRules.h"
#include "games/colourchain/fx/FxRules.h"
#include "games/colourchain/play/GameRules.h"
#include "games/colourchain/sound/HostVoice.h"
#include "games/colourchain/sound/SoundManager.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

using C = ChessColorEnum;

LevelGoalConfig PawnGoal(C color, int count) {
    LevelGoalConfig goal;
    goal.chessColor = color;
    goal.count = count;
    return goal;
}

// The target sits in targetMoneyAmount and count stays at its default, because money goals count
// value, not pieces.
LevelGoalConfig MoneyGoal(int target) {
    LevelGoalConfig goal;
    goal.goalType = GoalType::CollectMoney;
    goal.chessType = ChessType::BRIEFCASE;
    goal.targetMoneyAmount = target;
    return goal;
}

// The id tells pieces apart in the chain tests; elsewhere the shared 0 is enough.
Piece Pawn(C color, int row = 0, int col = 0, int id = 0) {
    Piece piece;
    piece.id = id;
    piece.Row = row;
    piece.Col = col;
    piece.color = color;
    return piece;
}

// The sprite matches the "money" name that the tests hand to GoalsOfWave and UpdateGoalCount.
Piece Case(int value) {
    Piece piece;
    piece.type = ChessType::BRIEFCASE;
    piece.sprite = "money";
    piece.moneyValue = value;
    return piece;
}

// Moves are summed, 10 + 5 = 15, but of two times the first counts: 60, not 90. Without a move
// condition the budget is -1, which stands for no limit.
TEST(Conditions, MovesAddUpAndOnlyALoneTimeHidesTheCounter) {
    using L = LevelCondition;
    EXPECT_EQ(MoveBudget({{L::MOVE, 10}, {L::MOVE, 5}}), 15);
    EXPECT_EQ(MoveBudget({{L::TIME, 60}}), -1);
    EXPECT_EQ(TimeLimit({{L::TIME, 60}, {L::TIME, 30}}), 60);
    EXPECT_FALSE(ShowsMoveCounter({{L::TIME, 60}}));
    EXPECT_TRUE(ShowsMoveCounter({{L::TIME, 60}, {L::MOVE, 5}}));
}

// Board colours come first, then new goal colours in wave order. Green appears in both waves but
// is added once, and the money goal adds no colour.
TEST(Level, ColoursGainTheGoalColoursOfEveryWaveOnce) {
    LevelData level;
    level.boardChessColors = {C::RED, C::BLUE};
    level.levelGoalWaveConfigs = {{{PawnGoal(C::GREEN, 3), PawnGoal(C::RED, 2)}},
                                  {{PawnGoal(C::GREEN, 1), MoneyGoal(9)}}};
    EXPECT_EQ(LevelColors(level), (std::vector<C>{C::RED, C::BLUE, C::GREEN}));
}

// A dynamic drop leaves what isn't on the board at the start: 8 - 3 = 5. A goal that is full at
// the start leaves 0, whatever its startingCount. Money has no piece count, so its budget is the
// largest int less the 2 already placed. Pawn goals get no entry.
TEST(DropBudget, FromTheFirstWaveOnly) {
    LevelGoalConfig crowns;
    crowns.chessType = ChessType::OBJECT;
    crowns.objectSprite = "crown";
    crowns.count = 8;
    crowns.spawnMethod = ObjectSpawnMethod::DynamicDrop;
    crowns.startingCount = 3;
    LevelGoalConfig shells = crowns;
    shells.objectSprite = "shell";
    shells.spawnMethod = ObjectSpawnMethod::FullAtStart;
    LevelGoalConfig money = MoneyGoal(1000);
    money.objectSprite = "money";
    money.spawnMethod = ObjectSpawnMethod::DynamicDrop;
    money.startingCount = 2;
    const SpawnBudget budget = InitializeObjectSpawns({{crowns, shells, money, PawnGoal(C::RED, 2)}});
    EXPECT_EQ(budget, (SpawnBudget{{"crown", 5}, {"shell", 0}, {"money", 2147483647 - 2}}));
}

// Goals are judged before moves, so finishing on the last move wins. The wave number also steps on
// at a win, from 2 to 3 with two waves, and remaining counts below zero are as good as zero.
TEST(Evaluate, WaveThenWinOtherwiseLossWithoutMoves) {
    struct Case {
        int remaining, wave, waves, turns;
        Outcome outcome;
        int waveAfter;
    };
    const Case cases[] = {
        {0, 1, 2, 5, Outcome::WaveDone, 2}, {-3, 2, 2, 0, Outcome::Won, 3},  {1, 1, 1, 3, Outcome::Playing, 1},
        {1, 1, 1, 0, Outcome::Lost, 1},     {1, 1, 1, -1, Outcome::Lost, 1}, {0, 1, 1, 0, Outcome::Won, 2},
    };
    for (const Case& c : cases) {
        std::vector<GameGoal> goals = GoalsOfWave({{PawnGoal(C::RED, 3)}}, "money");
        goals[0].countRemaining = c.remaining;
        int wave = c.wave;
        EXPECT_EQ(EvaluateGameState(goals, wave, c.waves, c.turns), c.outcome) << c.remaining << " " << c.turns;
        EXPECT_EQ(wave, c.waveAfter);
    }
}

// Three reds lower only the first red goal, 5 to 2; its twin stays at 5. Rainbow counts all six
// pieces, cases included, so 10 becomes 4. The money goal takes the values, 1000 - 300 - 450 =
// 250.
TEST(GoalCount, GroupsCountOnceAndRainbowTakesEveryPiece) {
    std::vector<GameGoal> goals =
        GoalsOfWave({{PawnGoal(C::RED, 5), PawnGoal(C::RED, 5), PawnGoal(C::RAINBOW, 10), MoneyGoal(1000)}}, "money");
    UpdateGoalCount(goals, {Pawn(C::RED), Pawn(C::RED), Pawn(C::BLUE), Pawn(C::RED), Case(300), Case(450)}, "money");
    EXPECT_EQ(goals[0].countRemaining, 2);
    EXPECT_EQ(goals[1].countRemaining, 5);
    EXPECT_EQ(goals[2].countRemaining, 4);
    EXPECT_EQ(goals[3].countRemaining, 250);
    // Counts overshoot below zero and stay there.
    UpdateGoalCount(goals, std::vector<Piece>(7, Pawn(C::RED)), "money");
    EXPECT_EQ(goals[0].countRemaining, -5);
}

// UpdateUISlot returns true only on the step that brings the shown count to zero: 1000 to 400 is
// false, 400 to 0 is true, and a further 600 is false again. The shown count stops at zero, unlike
// countRemaining.
TEST(GoalSlot, MoneyShowsItsValueAndPairsShowTwo) {
    std::vector<GameGoal> goals = GoalsOfWave({{MoneyGoal(1000), PawnGoal(C::RED, 4)}}, "money");
    EXPECT_FALSE(UpdateUISlot(goals, C::NONE, ChessType::BRIEFCASE, "money", 600));
    EXPECT_EQ(goals[0].countRemainingUI, 400);
    EXPECT_TRUE(UpdateUISlot(goals, C::NONE, ChessType::BRIEFCASE, "money", 600));
    EXPECT_EQ(goals[0].countRemainingUI, 0);
    EXPECT_FALSE(UpdateUISlot(goals, C::NONE, ChessType::BRIEFCASE, "money", 600));
    // A match removes two pawns, so the goal falls from 4 to 2 in both counts. The result is the
    // goal's index, or nothing if no goal has the colour.
    EXPECT_EQ(DrawMatch(goals, C::RED, ChessType::PAWN), std::optional<size_t>(1));
    EXPECT_EQ(goals[1].countRemaining, 2);
    EXPECT_EQ(goals[1].countRemainingUI, 2);
    EXPECT_EQ(DrawMatch(goals, C::BLUE, ChessType::PAWN), std::nullopt);
}

// Each goal wants one ice, so the first break closes goal 0, the second goal 1, and the third
// finds none open.
TEST(GoalSlot, IceCountsOnTheFirstOpenIceGoal) {
    LevelGoalConfig ice;
    ice.chessType = ChessType::ICE;
    ice.count = 1;
    std::vector<GameGoal> goals = GoalsOfWave({{ice, ice}}, "money");
    EXPECT_EQ(IceBroken(goals), std::optional<size_t>(0));
    EXPECT_EQ(IceBroken(goals), std::optional<size_t>(1));
    EXPECT_EQ(IceBroken(goals), std::nullopt);
}

// The number passed is what the goal still wanted, and 0 sends nothing even for the right colour.
// Rainbow accepts a blue pawn but sends no token for a case.
TEST(Tokens, OnlyForGoalsThatStillWantedThePiece) {
    const std::vector<GameGoal> goals = GoalsOfWave({{PawnGoal(C::RED, 3), PawnGoal(C::RAINBOW, 3)}}, "money");
    EXPECT_TRUE(SendsToken(goals[0], 3, Pawn(C::RED)));
    EXPECT_FALSE(SendsToken(goals[0], 0, Pawn(C::RED)));
    EXPECT_FALSE(SendsToken(goals[0], 3, Pawn(C::BLUE)));
    EXPECT_TRUE(SendsToken(goals[1], 3, Pawn(C::BLUE)));
    EXPECT_FALSE(SendsToken(goals[1], 3, Case(10)));
}

// Neighbours are judged against the chain's last piece, b at (1, 1). Returning to the piece just
// before it steps back; b itself is ignored.
TEST(Chain, ExtendsToTouchingPawnsOfItsColourAndStepsBack) {
    const Piece a = Pawn(C::RED, 0, 0, 1);
    const Piece b = Pawn(C::RED, 1, 1, 2);
    const Piece c = Pawn(C::RED, 2, 1, 3);
    const std::vector<const Piece*> chain = {&a, &b};
    Piece object = Pawn(C::RED, 2, 2, 4);
    object.type = ChessType::OBJECT;
    EXPECT_EQ(StepChain(chain, c), ChainStep::Extend);                     // above the last
    EXPECT_EQ(StepChain(chain, Pawn(C::RED, 2, 2, 5)), ChainStep::Extend); // diagonal
    EXPECT_EQ(StepChain(chain, a), ChainStep::BackTrack);
    EXPECT_EQ(StepChain(chain, b), ChainStep::Ignore);
    EXPECT_EQ(StepChain(chain, Pawn(C::BLUE, 2, 1, 6)), ChainStep::Ignore);
    EXPECT_EQ(StepChain(chain, Pawn(C::RED, 3, 1, 7)), ChainStep::Ignore); // too far
    EXPECT_EQ(StepChain(chain, object), ChainStep::Ignore);
    const std::vector<const Piece*> loop = {&a, &b, &c};
    // In the three-piece chain a is no longer the piece before the last, so touching it neither
    // steps back nor closes a loop.
    EXPECT_EQ(StepChain(loop, a), ChainStep::Ignore); // never crosses itself
}

// A linked chain costs one move whatever its length. The warning comes when 2 moves become 1, and
// the combo at the length passed in, 6. Turns of -1 stay at -1, so a level without a move limit
// never counts down.
TEST(Chain, OnlyTwoOrMoreCostAMove) {
    struct Case {
        size_t length;
        int turnsBefore, turnsAfter;
        bool linked, warning, combo;
    };
    const Case cases[] = {
        {1, 5, 5, false, false, false}, {0, 5, 5, false, false, false}, {3, 5, 4, true, false, false},
        {2, 2, 1, true, true, false},   {6, 9, 8, true, false, true},   {4, -1, -1, true, false, false},
    };
    for (const Case& c : cases) {
        int turns = c.turnsBefore;
        const LinkResult result = LinkNodes(c.length, turns, 6);
        EXPECT_EQ(turns, c.turnsAfter) << c.length;
        EXPECT_EQ(result.linked, c.linked);
        EXPECT_EQ(result.lowMoveWarning, c.warning);
        EXPECT_EQ(result.combo, c.combo);
    }
}

// Pops are 0.15 s apart, so the fifth comes at 4 * 0.15 = 0.6 s. The board updates 0.35 s after it
// and the sequence ends 0.2 s later.
TEST(Pops, TimesAndSoundsOfAChain) {
    const PopTimeline five = PlanPops(5);
    EXPECT_THAT(five.popTimes,
                ::testing::Pointwise(::testing::FloatNear(1e-5), std::vector<float>{0, 0.15f, 0.3f, 0.45f, 0.6f}));
    EXPECT_NEAR(five.boardUpdate, 0.95f, 1e-5);
    EXPECT_NEAR(five.end, 1.15f, 1e-5);
    EXPECT_NEAR(PlanPops(2, 0.15f, {}, 0.2f, 0, 3).end, 3.1f, 1e-5);
    // The index counts from 0 and the names from 01; after fifteen sounds they start over, so
    // index 15 is 01 again.
    EXPECT_EQ(LinkSoundName(0), "sfx_link-01");
    EXPECT_EQ(LinkSoundName(14), "sfx_link-15");
    EXPECT_EQ(LinkSoundName(15), "sfx_link-01");
    EXPECT_EQ(GoalSoundName(3), "sfx_bubblecountgoal_single-03");
    EXPECT_EQ(BurstEffectName(C::RED), "water_burst_red");
    EXPECT_NEAR(PulseScale(1), 1.12f, 1e-5);
    // The pulse grows with its argument but is capped at 1.5.
    EXPECT_NEAR(PulseScale(40), 1.5f, 1e-5);
}

// A chain of 10 or more earns an award of two keys. The preview only asks; TryAwardKey starts an
// award and refuses another until both keys have landed.
TEST(Keys, TwoAChainThenTheCaseOpensAndTheBarStartsAgain) {
    KeyBar bar;
    EXPECT_FALSE(bar.CheckKeyPreview(9));
    EXPECT_TRUE(bar.CheckKeyPreview(10));
    EXPECT_FALSE(bar.TryAwardKey(9));
    EXPECT_TRUE(bar.TryAwardKey(10));
    EXPECT_FALSE(bar.TryAwardKey(12)); // one award in flight
    EXPECT_FALSE(bar.KeyLanded());
    EXPECT_FALSE(bar.KeyLanded());
    EXPECT_EQ(bar.Text(), "2/3");
    EXPECT_TRUE(bar.TryAwardKey(11));
    // The third key fills the bar, but the case waits for the award's last key. That fourth key
    // returns true and the bar restarts at 0, with no surplus carried over.
    EXPECT_FALSE(bar.KeyLanded());
    EXPECT_EQ(bar.Text(), "3/3");
    EXPECT_TRUE(bar.KeyLanded());
    EXPECT_EQ(bar.Text(), "0/3");
    // A key of an award that a reset cut off counts nothing.
    EXPECT_TRUE(bar.TryAwardKey(10));
    // Also cancels the award in flight, so its late landing can't start the next bar at 1.
    bar.ResetKeyProgress();
    EXPECT_FALSE(bar.KeyLanded());
    EXPECT_EQ(bar.collectedKeys, 0);
}

// The minus sign stays outside the grouping, so -4500 gives no stray comma after it. The gradient
// begins at exactly 500000.
TEST(Numbers, GroupedWithoutTheLocale) {
    EXPECT_EQ(GameUIManager::CommaFormat(1234), "1,234");
    EXPECT_EQ(GameUIManager::CommaFormat(999), "999");
    EXPECT_EQ(GameUIManager::CommaFormat(1000000), "1,000,000");
    EXPECT_EQ(GameUIManager::CommaFormat(-4500), "-4,500");
    EXPECT_EQ(LabelOfBriefcase(499999).text, "$499,999");
    EXPECT_FALSE(LabelOfBriefcase(499999).gradient);
    EXPECT_EQ(LabelOfBriefcase(500000).text, "$500,000");
    EXPECT_TRUE(LabelOfBriefcase(500000).gradient);
}

// Whole shares are 100 / 3 = 33, and the last icon takes the rest so that nothing is lost. The
// negative total has no sum to keep and uses steps of 5 from 50.
TEST(Flight, SharesSumToTheTotal) {
    EXPECT_EQ(MoneyShares(100, 3), (std::vector<float>{33, 33, 34}));
    EXPECT_EQ(MoneyShares(-1, 4), (std::vector<float>{50, 55, 60, 65}));
    EXPECT_EQ(FlightIconCount(0), 1);
    EXPECT_EQ(FlightIconCount(50), 30);
    const BurstPlan burst = PlanBurst(50);
    EXPECT_EQ(burst.units, 10);
    EXPECT_EQ(burst.sounds, 5);
}

// Each call adds its point to taken, which is how the second point keeps 220 away from the first.
// The 200 margin limits x to 200 to 880 and y to 200 to 1720.
TEST(Flight, KeysLandApartWhenThereIsRoom) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        RandomStream random(seed);
        std::vector<Vec2> taken;
        const Vec2 a = GetRandomNonOverlappingPoint({0, 0, 1080, 1920}, taken, 200, 220, 30, random);
        const Vec2 b = GetRandomNonOverlappingPoint({0, 0, 1080, 1920}, taken, 200, 220, 30, random);
        EXPECT_GE(glm::distance(a, b), 220);
        EXPECT_EQ(taken.size(), 2u);
        EXPECT_TRUE(a.x >= 200 && a.x <= 880 && a.y >= 200 && a.y <= 1720);
    }
}

// Rows are 2 units apart, and the offset is subtracted and wrapped into the column's height of 10.
// Row 0 moved by 1 gives -1, which wraps to 9; row 1 moved by 37 gives -35, which wraps to 5. The
// target rounds up to a whole column, so 7.5 stops at 10 and 0 stays at 0.
TEST(Roulette, OffsetsWrapIntoTheColumnAndStopOnAWholeTurn) {
    EXPECT_NEAR(RouletteOffset(0, 1, 10), 9, 1e-5);
    EXPECT_NEAR(RouletteOffset(2, 1, 10), 3, 1e-5);
    EXPECT_NEAR(RouletteOffset(4, 0, 10), 8, 1e-5);
    EXPECT_NEAR(RouletteOffset(1, 37, 10), 5, 1e-4);
    EXPECT_NEAR(RouletteTargetOffset(7.5f, 10), 10, 1e-5);
    EXPECT_NEAR(RouletteTargetOffset(0, 10), 0, 1e-5);
    // At the stop every piece is back on its own row.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(RouletteOffset(i, RouletteTargetOffset(3.3f, 10), 10), 2.0f * i, 1e-4);
}

// The middle row 4 fills first, then row 5. The last two cases go to row 3, centred: (7 - 2) / 2
// gives 2 as their first column.
TEST(Showcase, SixteenCasesOnSevenColumns) {
    const std::vector<Vec2> pattern = ShowcasePattern();
    ASSERT_EQ(pattern.size(), 16u);
    EXPECT_NEAR(pattern[0].y, 2.5f, 1e-5);
    EXPECT_NEAR(pattern[0].x, -0.5f, 1e-5);
    const std::vector<std::pair<int, int>> cells = MiddleRowsLayout(16, 9, 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(cells[static_cast<size_t>(i)], std::make_pair(4, i));
    for (int i = 7; i < 14; ++i) EXPECT_EQ(cells[static_cast<size_t>(i)], std::make_pair(5, i - 7));
    EXPECT_EQ(cells[14], std::make_pair(3, 2));
    EXPECT_EQ(cells[15], std::make_pair(3, 3));
    // Out of rows: the rest keep their places.
    const std::vector<std::pair<int, int>> few = MiddleRowsLayout(5, 1, 2);
    EXPECT_EQ(few[1], std::make_pair(0, 1));
    // The pair (-1, -1) marks a piece that got no cell, so callers have to test for it before
    // using it as an index.
    EXPECT_EQ(few[2], std::make_pair(-1, -1));
    // Columns are 2 units apart from the left edge. From -6, x = -5 is 0.5 columns and goes to 0,
    // while x = -3 is 1.5 and goes to 2: an exact half rounds to the even column.
    EXPECT_EQ(ColumnOfX(-5, -6), 0); // half a column: to the even one
    EXPECT_EQ(ColumnOfX(-3, -6), 2);
    EXPECT_EQ(ColumnOfX(-1.2f, -6), 2);
}

// The finished line lies along y = 0. The first stroke crosses it, the second stays above it, and
// the third leaves the area, whose right edge is at x = 5.
TEST(DrawBoard, StrokesStopAtFinishedLinesAndTheEdge) {
    EXPECT_TRUE(AreSegmentsIntersecting({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_TRUE(AreSegmentsIntersecting({0, 0}, {1, 1}, {1, 1}, {2, 0}));  // touching ends
    EXPECT_FALSE(AreSegmentsIntersecting({0, 0}, {1, 0}, {0, 1}, {1, 1})); // parallel
    EXPECT_FALSE(AreSegmentsIntersecting({0, 0}, {1, 0}, {2, 0}, {3, 0})); // collinear
    EXPECT_FALSE(AreSegmentsIntersecting({0, 0}, {1, 1}, {3, 0}, {3, 5}));
    const Rect2 area{-5, -5, 10, 10};
    const std::vector<std::vector<Vec2>> lines = {{{-4, 0}, {0, 0}, {4, 0}}};
    EXPECT_FALSE(IsMoveValid(area, {1, -1}, {1, 1}, lines));
    EXPECT_TRUE(IsMoveValid(area, {1, 1}, {2, 2}, lines));
    EXPECT_FALSE(IsMoveValid(area, {4, 4}, {6, 4}, lines));
}

// Checks the margin of 1 and the distance of 2.4 between pawns. All eight must be placed for each
// of the twenty seeds, so the spacing can't be met by leaving some out.
TEST(DrawBoard, PawnsStandApartInsideTheArea) {
    const Rect2 area{-5.5f, -7, 11, 14};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        RandomStream random(seed);
        const std::vector<Vec2> pawns = PlacePawns(area, 8, 1, 2.4f, random);
        ASSERT_EQ(pawns.size(), 8u);
        for (size_t i = 0; i < pawns.size(); ++i) {
            EXPECT_GE(pawns[i].x, area.xMin + 1);
            EXPECT_LE(pawns[i].y, area.yMin + area.height - 1);
            for (size_t j = 0; j < i; ++j) EXPECT_GE(glm::distance(pawns[i], pawns[j]), 2.4f) << seed;
        }
    }
}

// Modes count from 0 in code and from 1 in the names, so mode 3 at step 12 is Mode_4_12.
TEST(Sounds, LadderLinesAndPicksThatNeverRepeat) {
    EXPECT_EQ(SoundManager::MilestoneLineName(0, 3), "Mode_1_3");
    EXPECT_EQ(SoundManager::MilestoneLineName(3, 12), "Mode_4_12");
    int last = -1;
    for (float draw : {0.1f, 0.1f, 0.1f, 0.9f, 0.9f, 0.5f}) {
        // Saved before the call, so the comparison still uses the old pick if NoRepeatPick writes
        // the new one into last.
        const int before = last;
        const int pick = SoundManager::NoRepeatPick(3, last, draw);
        EXPECT_NE(pick, before);
        EXPECT_GE(pick, 0);
        EXPECT_LT(pick, 3);
    }
    // After line 2 the other two are equally likely: the one after it gets no extra share.
    int counts[3] = {};
    for (int i = 0; i < 1000; ++i) {
        last = 2;
        ++counts[SoundManager::NoRepeatPick(3, last, (static_cast<float>(i) + 0.5f) / 1000)];
    }
    EXPECT_EQ(counts[2], 0);
    EXPECT_EQ(counts[0], counts[1]);
}

// The second argument says whether a line is still playing. While one is, a lower priority is
// dropped, and an equal or higher one fades it out and plays. Once nothing plays, the earlier
// priority no longer matters, so a normal line plays after a high one.
TEST(Host, ALowerLineWaitsForTheCurrentOneToEnd) {
    HostVoice host;
    using D = HostVoice::Decision;
    EXPECT_EQ(host.Offer(MC_NORMAL, false), D::Play);            // a combo
    EXPECT_EQ(host.Offer(MC_HIGH, true), D::PlayAndFadeCurrent); // the low-move warning cuts it
    EXPECT_EQ(host.Offer(MC_NORMAL, true), D::Dropped);          // a combo during the warning
    EXPECT_EQ(host.Offer(MC_HIGH, true), D::PlayAndFadeCurrent); // the same priority cuts in
    EXPECT_EQ(host.Offer(MC_NORMAL, false), D::Play);            // after it ended
}

} // namespace
} // namespace ZMR
