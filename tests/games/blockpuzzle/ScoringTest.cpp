/*
 * Checks how one placement or bomb turns into points, combo, sounds, praises, shakes, gems and
 * money, and how the score label counts up to a new value. Most tests start a game on a shared
 * ScoreState, feed it placements through ScorePlacement or ScoreBomb, and compare the returned
 * ScoreOutcome with hand-worked numbers. The state carries combo, turns, total and goals from one
 * call to the next, so the order of placements matters and StartGame separates independent runs.
 * Goals are set after StartGame, and a restored board is loaded after its goals. The last test
 * drives the label animation frame by frame.
 */
#include <array>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "games/blockpuzzle/board/ScoreTextAnim.h"
#include "games/blockpuzzle/rules/Scoring.h"
#include "tests/support/Harness.h"

namespace tevrinquass {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

// Rows are count, lowest and highest bonus. Both ends are equal here, so the random draw can't
// change a result and the tests can expect exact points.
ScoreConfig Config() {
    ScoreConfig config;
    config.BonusScores = {{2, 10, 10}, {3, 30, 30}};
    config.ComboScores = {{2, 5, 5}, {3, 7, 7}};
    return config;
}

// A placement of a four-square shape completing so many rows and columns of the 8 by 8 board.
Placement Lines(int rows, int columns, PlayMode mode = PlayMode::Adventure) {
    // Cells are counted per direction: one row and one column give 8 and 8, although together they
    // cover only 15 squares because they cross.
    Placement placement;
    placement.squares = 4;
    placement.rowCells = 8 * rows;
    placement.columnCells = 8 * columns;
    // Three shapes left keeps the combo praise at its usual 0.1 s. A count of 1 in a hard turn
    // delays it to 0.2 s, as the praise test below sets up.
    placement.currentShapeCount = 3;
    placement.mode = mode;
    placement.comboSounds = 4;
    return placement;
}

// Google Test builds a new fixture for each test, so state and random stream start afresh there.
// Within one test they persist, which is how consecutive Place calls build a combo.
struct Fixture : ::testing::Test {
    ScoreOutcome Place(int rows, int columns) { return ScorePlacement(state, config, Lines(rows, columns), random); }

    ScoreConfig config = Config();
    ScoreState state;
    RandomStream random{1};
};

using Combo = Fixture;

// A miss leaves the combo number as it is until the third in a row, which sets it to -1. The next
// line then brings it only to 0, and the one after that to 1. While a combo runs, it grows by the
// number of lines: 1, then two lines give 3, then one gives 4.
TEST_F(Combo, SurvivesTwoPlacementsWithoutALineAndBreaksOnTheThird) {
    struct Step {
        int lines;
        int combo;
    };
    const std::vector<std::pair<std::vector<Step>, const char*>> cases = {
        {{{1, 1}, {0, 1}, {0, 1}, {1, 2}}, "score, miss, miss, score keeps it"},
        {{{1, 1}, {0, 1}, {0, 1}, {0, -1}, {1, 0}, {1, 1}}, "a third miss breaks it; then one re-arms"},
        {{{1, 1}, {2, 3}, {1, 4}}, "a running combo grows by the lines"},
    };
    for (const auto& [steps, name] : cases) {
        // Without this restart the second case would go on from the first one's combo of 2, and
        // its first line would give 3 instead of 1.
        state.StartGame(PlayMode::Adventure, 0);
        for (const Step& step : steps) EXPECT_EQ(Place(step.lines, 0).comboCount, step.combo) << name;
    }
}

TEST_F(Combo, SoundsClimbTheListAndStopAtItsEnd) {
    state.StartGame(PlayMode::Adventure, 0);
    std::vector<int> indexes;
    // Combos 1 to 6 ask for index combo minus one, held at 3 because the placement says there are
    // 4 combo sounds.
    for (int i = 0; i < 6; ++i) indexes.push_back(Place(1, 0).soundIndex);
    EXPECT_THAT(indexes, ElementsAre(0, 1, 2, 3, 3, 3));
}

using Score = Fixture;

TEST_F(Score, APlacementIsWorthItsLinesBonusComboAndCells) {
    state.StartGame(PlayMode::Adventure, 0);
    // No line: the cells alone, and the plain sound.
    ScoreOutcome none = Place(0, 0);
    EXPECT_EQ(none.points, 4);
    EXPECT_EQ(none.sound, PlacementSound::PutTiles);
    // The miss sets endCombo even though no combo had started in this game.
    EXPECT_TRUE(none.endCombo);

    // A fresh game's first line gives combo 1, its number shown after 0.1 s.
    state.StartGame(PlayMode::Adventure, 0);
    ScoreOutcome first = Place(1, 0);
    EXPECT_EQ(first.comboCount, 1);
    EXPECT_EQ(first.points, 10 + 4);
    EXPECT_EQ(first.sound, PlacementSound::ComboStep);
    EXPECT_THAT(first.praises, ElementsAre(FieldsAre(Praise::Combo, 0.1f, 1)));

    // A row and a column at once: 2 lines, their bonus, combo 2's bonus, the cells; a shake of 5 and Good.
    ScoreOutcome two = Place(1, 1);
    EXPECT_EQ(two.bonusCount, 2);
    EXPECT_EQ(two.comboCount, 3);
    // Two lines at 10 each, 10 from the two-line bonus row, 7 from the combo table's row for 3,
    // and 4 for the squares: 41.
    EXPECT_EQ(two.points, 20 + 10 + 7 + 4);
    EXPECT_EQ(two.sound, PlacementSound::Columns23);
    ASSERT_TRUE(two.shake);
    EXPECT_EQ(two.shake->severity, 5);
    EXPECT_TRUE(two.shake->vertical && two.shake->horizontal);

    state.StartGame(PlayMode::Adventure, 0);
    // Puts the state where a third miss leaves it. Two lines at once still lift the combo only to
    // 0, not by two, and no combo praise is given, just the one for the lines.
    state.comboCount = -1;
    ScoreOutcome armed = Place(1, 1);
    EXPECT_EQ(armed.comboCount, 0);
    EXPECT_EQ(armed.sound, PlacementSound::Columns23);
    EXPECT_THAT(armed.praises, ElementsAre(FieldsAre(Praise::Good, 0.6f, 0)));
}

TEST_F(Score, CombosGlowFromTwoAndShakeHarderFromThree) {
    state.StartGame(PlayMode::Adventure, 0);
    // A braced list is evaluated left to right, so these outcomes hold combos 1 to 5 in order.
    const std::vector<ScoreOutcome> outcomes{Place(1, 0), Place(1, 0), Place(1, 0), Place(1, 0), Place(1, 0)};
    EXPECT_FALSE(outcomes[0].startCombo);
    EXPECT_TRUE(outcomes[1].startCombo);
    EXPECT_FALSE(outcomes[1].shake);
    ASSERT_TRUE(outcomes[2].shake);
    EXPECT_EQ(outcomes[2].shake->severity, 5);
    EXPECT_TRUE(outcomes[2].strongStar);
    // Severity rises with the combo, from 5 at combo 3 to 15 at combo 5. Only rows were completed,
    // so the shake is horizontal only.
    EXPECT_EQ(outcomes[4].shake->severity, 15);
    EXPECT_TRUE(outcomes[4].shake->horizontal && !outcomes[4].shake->vertical);
}

TEST_F(Score, PraiseFollowsOnePlacementAfterAnother) {
    state.StartGame(PlayMode::Classic, 100);
    // The three lines earn 30, their bonus 30 and the squares 4, with nothing for combo 1. That
    // takes 90 to 154, past the best of 100.
    state.totalScore = 90;
    Placement placement = Lines(2, 1, PlayMode::Classic);
    placement.bestScore = 100;
    placement.isHardTurn = true;
    placement.currentShapeCount = 1;
    const ScoreOutcome outcome = ScorePlacement(state, config, placement, random);
    // Combo 1 at 0.2 (the last shape of a hard set), then Great, then New score, then Amazing.
    EXPECT_THAT(outcome.praises,
                ElementsAre(FieldsAre(Praise::Combo, 0.2f, 1), FieldsAre(Praise::Great, 0.9f, 0),
                            FieldsAre(Praise::NewScore, 1.9f, 0), FieldsAre(Praise::Amazing, 1.9f, 0)));
    EXPECT_TRUE(outcome.newBest);
    // The all-clear waits 1.3 s beyond the last praises, which start at 1.9 s.
    EXPECT_FLOAT_EQ(state.TakeAllClearDelay(), 3.2f);
    EXPECT_TRUE(state.IsNewScore());
}

// One line and four squares make exactly 14, equal to the best, and a new best must be strictly
// higher. With a best of 0 the same 14 is a new best, but the praise is left out.
TEST_F(Score, AnEqualScoreIsNoNewBestAndNoBestBeforeMeansNoPraise) {
    state.StartGame(PlayMode::Classic, 14);
    Placement placement = Lines(1, 0, PlayMode::Classic);
    placement.bestScore = 14;
    EXPECT_FALSE(ScorePlacement(state, config, placement, random).newBest);
    EXPECT_FALSE(state.IsNewScore());

    state.StartGame(PlayMode::Classic, 0);
    placement.bestScore = 0;
    const ScoreOutcome outcome = ScorePlacement(state, config, placement, random);
    EXPECT_TRUE(outcome.newBest);
    EXPECT_EQ(std::ranges::count(outcome.praises, Praise::NewScore, &PraiseAt::praise), 0);
}

TEST_F(Score, MoneyPaysOnlyWithoutAGemAndGemsCountDownTheirGoals) {
    state.StartGame(PlayMode::Adventure, 0);
    // Two blue gems and one green are wanted. The blue cell also holds money, which pays nothing,
    // so the cash is 100 from the plain cell alone.
    TargetData target{static_cast<int>(TargetType::GoalIem), 0, {{1, 2}, {3, 1}}};
    state.SetTarget(PlayMode::Adventure, &target);
    const std::vector<ClearedCell> cleared{{GoalItemType::None, true},
                                           {GoalItemType::GemBlue, true},
                                           {GoalItemType::GemGreen, false},
                                           {GoalItemType::GemGreen, false},
                                           {GoalItemType::GemRed, false}};
    Placement placement = Lines(1, 0);
    placement.cleared = cleared;
    const ScoreOutcome outcome = ScorePlacement(state, config, placement, random);
    EXPECT_EQ(outcome.cash, 100);
    EXPECT_EQ(state.cashTemp, 100);
    // The second green still flies, to a counter at 0; the red one has no goal and no counter.
    EXPECT_THAT(outcome.gems, ElementsAre(FieldsAre(1, GoalItemType::GemBlue, 1, false),
                                          FieldsAre(2, GoalItemType::GemGreen, 0, true),
                                          FieldsAre(3, GoalItemType::GemGreen, 0, false)));
    // The green goal is done but one blue gem is still owed, so the level goes on.
    EXPECT_EQ(LevelEndTest(state), EndTest::Playing);
}

TEST_F(Score, TheEndTestOfEachKindOfGoal) {
    struct Case {
        // Type 0 needs the score, 1 the gems, 2 both. An empty gem table counts as done, and an
        // unknown type or no type gives no test, however high the score.
        std::optional<int> type;
        int score;
        GoalTable goals;
        EndTest expected;
    };
    const std::vector<Case> cases = {
        {0, 100, {}, EndTest::Won},
        {0, 99, {}, EndTest::Playing},
        {1, 0, {{GoalItemType::GemRed, 0}}, EndTest::Won},
        {1, 0, {}, EndTest::Won},
        {1, 0, {{GoalItemType::GemRed, 1}}, EndTest::Playing},
        // Gems done, score short: not yet.
        {2, 99, {{GoalItemType::GemRed, 0}}, EndTest::Playing},
        {2, 100, {{GoalItemType::GemRed, 0}}, EndTest::Won},
        {2, 100, {{GoalItemType::GemRed, 2}}, EndTest::Playing},
        {7, 1000, {}, EndTest::NoTest},
        // A level file that is missing leaves no goal at all.
        {std::nullopt, 1000, {}, EndTest::NoTest},
    };
    for (const Case& test : cases) {
        ScoreState level;
        level.targetType = test.type;
        level.targetScore = 100;
        level.totalScore = test.score;
        level.goalItemTargets = test.goals;
        EXPECT_EQ(LevelEndTest(level), test.expected) << test.type.value_or(-1) << " at " << test.score;
    }
}

TEST_F(Score, SettingATargetAndRestoringABoard) {
    state.StartGame(PlayMode::Adventure, 0);
    TargetData both{2, 300, {{1, 2}, {1, 5}}};
    state.SetTarget(PlayMode::Adventure, &both);
    EXPECT_EQ(state.targetScore, 300);
    // A later entry for the same gem replaces the earlier one.
    EXPECT_EQ(state.goalItemTargets, (GoalTable{{GoalItemType::GemBlue, 5}}));
    state.SetTarget(PlayMode::Adventure, nullptr);
    EXPECT_EQ(state.targetScore, 0);
    EXPECT_TRUE(state.goalItemTargets.empty());
    EXPECT_EQ(LevelEndTest(state), EndTest::NoTest);

    state.SetTarget(PlayMode::Adventure, &both);
    state.LoadScore(PlayMode::Adventure, 150, 200, {{GoalItemType::GemBlue, 1}}, 0);
    EXPECT_EQ(state.goalItemTargets, (GoalTable{{GoalItemType::GemBlue, 1}}));
    EXPECT_FLOAT_EQ(state.Progress(), 0.5f);
    // An empty goal table leaves the current goals alone, so the blue count stays at 1 rather than
    // being wiped.
    state.LoadScore(PlayMode::Adventure, 150, 200, {}, 0);
    EXPECT_EQ(state.goalItemTargets, (GoalTable{{GoalItemType::GemBlue, 1}}));

    state.StartGame(PlayMode::Classic, 500);
    state.LoadScore(PlayMode::Classic, 500, 0, {}, 500);
    // A restored score equal to the best counts as new, unlike a placement that merely reaches the
    // best.
    EXPECT_TRUE(state.IsNewScore());
}

TEST_F(Score, ABombIsFivePerCellAndAComboStepWithoutATurn) {
    state.StartGame(PlayMode::Classic, 1000);
    state.nowTurn = 5;
    state.lastScoredTurn = 4;
    state.comboCount = 2;
    Placement bomb = Lines(0, 0, PlayMode::Classic);
    const std::vector<ClearedCell> nine(9);
    bomb.cleared = nine;
    bomb.bestScore = 1000;
    const ScoreOutcome outcome = ScoreBomb(state, config, bomb, random);
    // Nine cells at 5 each. The placement's four squares and the bonus for combo 3 are not added.
    EXPECT_EQ(outcome.points, 45);
    EXPECT_EQ(outcome.comboCount, 3);
    EXPECT_EQ(state.nowTurn, 5);
    EXPECT_EQ(state.lastScoredTurn, 4);
    EXPECT_TRUE(outcome.praises.empty());
    // Outside the window the bomb only re-arms.
    state.nowTurn = 20;
    EXPECT_EQ(ScoreBomb(state, config, bomb, random).comboCount, 0);
}

TEST(ScoreConfig, BonusRangesIncludeTheirTopAndUnknownCountsTakeTheLastRow) {
    ScoreConfig config;
    config.BonusScores = {{2, 10, 11}, {3, 30, 31}};
    RandomStream random(5);
    std::set<int> twos, sevens;
    // The fixed seed makes the 200 draws repeatable, and they are enough to see both ends of each
    // range. Count 7 has no row and uses the one for 3; count 1 lies below the first row and gives
    // 0.
    for (int i = 0; i < 200; ++i) {
        twos.insert(config.GetBonusScore(2, random));
        sevens.insert(config.GetBonusScore(7, random));
    }
    EXPECT_EQ(twos, (std::set<int>{10, 11}));
    EXPECT_EQ(sevens, (std::set<int>{30, 31}));
    EXPECT_EQ(config.GetBonusScore(1, random), 0);
    EXPECT_EQ(config.GetComboScore(4, random), 0);
}

} // namespace
} // namespace tevrinquass

namespace tevrinquass {
namespace {

// A value is cut toward zero to a multiple of the step unless it is less than a step from the
// target: 96 shows 97, but 92 is a full 5 away and shows 90. The distance counts on both sides, so
// 44 with target 40 and step 10 shows 40.
TEST(ScoreText, CountsInStepsThatGrowWithTheChangeAndEndsOnTheTarget) {
    // value, step, target, shown
    const std::vector<std::array<int, 4>> snaps = {{37, 5, 97, 35},    {96, 5, 97, 97},  {92, 5, 97, 90},
                                                   {123, 1, 500, 123}, {-7, 5, -40, -5}, {44, 10, 40, 40}};
    for (const auto& [value, step, target, shown] : snaps) {
        EXPECT_EQ(ScoreTextAnim::Snap(value, step, target), shown) << value << " " << step << " " << target;
    }

    const Ref<Label> label = Node::Create("Score")->Add<Label>();
    const Ref<ScoreTextAnim> anim = label->GetNode().Add<ScoreTextAnim>();
    EXPECT_EQ(anim->GetStep(29), 1);
    EXPECT_EQ(anim->GetStep(30), 5);
    EXPECT_EQ(anim->GetStep(150), 10);
    EXPECT_FLOAT_EQ(anim->Duration(10), 0.3f);
    EXPECT_FLOAT_EQ(anim->Duration(40), 0.5f);
    EXPECT_FLOAT_EQ(anim->Duration(1000), 0.8f);

    anim->SetScoreImmediate(37);
    EXPECT_EQ(label->Text(), "37");
    anim->SetScore(97);
    std::vector<std::string> shown;
    // Sixty frames make one second, longer than the 0.8 s that even a change of 1000 takes, so the
    // count has ended. The change of 60 uses step 5, and the text is first read after a frame,
    // when 37 has already given way to a multiple of 5.
    for (int frame = 0; frame < 60; ++frame) {
        RunSeconds(1.0f / 60);
        if (shown.empty() || shown.back() != label->Text()) shown.push_back(label->Text());
    }
    ASSERT_GE(shown.size(), 3u);
    // Multiples of the step on the way, the target at the end.
    EXPECT_EQ(shown.back(), "97");
    for (size_t i = 0; i + 1 < shown.size(); ++i) EXPECT_EQ(std::stoi(shown[i]) % 5, 0) << shown[i];

    anim->SetCashForAdventure(97, true);
    EXPECT_EQ(label->Text(), "<color=#F6E13B>97</color>");
    // Puts the label back to a plain 0, dropping the colour tag as well as the number.
    anim->RefreshScore();
    EXPECT_EQ(label->Text(), "0");
}

} // namespace
} // namespace tevrinquass
