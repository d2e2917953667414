#include "games/colourchain/tutorial/HintPath.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

using C = ChessColorEnum;

// Rows from the top of the picture down: R red, B blue, G green, Y yellow, . empty.
Board Picture(std::vector<std::string> rows) {
    Board board;
    const int height = static_cast<int>(rows.size());
    board.Prepare(height, static_cast<int>(rows[0].size()), {C::RED, C::BLUE, C::GREEN, C::YELLOW}, {});
    for (int r = 0; r < height; ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const char ch = rows[r][c];
            const C color = ch == 'R' ? C::RED : ch == 'B' ? C::BLUE : ch == 'G' ? C::GREEN : C::YELLOW;
            if (ch != '.') board.Add(height - 1 - r, static_cast<int>(c), ChessType::PAWN, color);
        }
    }
    return board;
}

GameGoal Goal(C color, int remaining) {
    GameGoal goal;
    goal.chessColor = color;
    goal.countRemaining = remaining;
    return goal;
}

TEST(HintPath, TheLongestWalkOfThreeOrMoreGoalColoursFirst) {
    // No colour has three in a row: no hint.
    EXPECT_TRUE(FindTutorialLine(Picture({"RBG", "RBG", "GRB"}), {Goal(C::RED, 3)}, {C::RED, C::BLUE}).empty());

    // An L of four reds, found from its end whatever the corner's greedy walk finds.
    const Board ell = Picture({"RGB", "RBG", "RRB"});
    EXPECT_EQ(FindLongestPathForColor(ell, C::RED).size(), 4u);

    // Three blues and three greens: the wanted colour wins the tie, a met goal does not.
    const Board tie = Picture({"BGY", "BGY", "BGR"});
    EXPECT_EQ(FindTutorialLine(tie, {Goal(C::GREEN, 2)}, {C::BLUE, C::GREEN})[0]->color, C::GREEN);
    EXPECT_EQ(FindTutorialLine(tie, {Goal(C::GREEN, 0)}, {C::BLUE, C::GREEN})[0]->color, C::BLUE);
    // A board colour's strictly longer walk beats a wanted colour's; without a wanted walk, the board's longest.
    const Board longer = Picture({"BGY", "BGY", "BGY", "BRR"});
    EXPECT_EQ(FindTutorialLine(longer, {Goal(C::YELLOW, 2)}, {C::BLUE, C::YELLOW})[0]->color, C::BLUE);
    EXPECT_EQ(FindTutorialLine(longer, {Goal(C::YELLOW, 2)}, {C::BLUE, C::YELLOW}).size(), 4u);
    EXPECT_EQ(FindTutorialLine(longer, {Goal(C::RED, 2)}, {C::BLUE, C::YELLOW}).size(), 4u);
}

TEST(HintPath, TheWalkGoesOrthogonallyAndNeverBranches) {
    // A plus of reds: from its centre the walk takes one arm and stops; from an arm's tip it crosses the centre.
    const Board plus = Picture({".R.", "RRR", ".R."});
    const Piece& centre = *plus.GetBall(1, 1);
    EXPECT_EQ(GrowPath(plus, centre, C::RED).size(), 2u);
    EXPECT_EQ(GrowPath(plus, *plus.GetBall(0, 1), C::RED).size(), 3u);
    // Diagonal neighbours are not walked.
    EXPECT_TRUE(FindLongestPathForColor(Picture({"R..", ".R.", "..R"}), C::RED).empty());
}

} // namespace
} // namespace ZMR
