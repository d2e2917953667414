// The rule book on plain boards: pours, reveals, keys, covers, place locks, the win and lost tests, undo, the shuffle
// and the extra tube, every animation ending at once.
#include <sstream>

#include "games/watersort/rules/LevelSearch.h"
#include "tests/games/watersort/Boards.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

struct RuleCase {
    const char* what;
    // Layers are written from the bottom up, a capital for a shown layer and a small letter for a
    // hidden one, with "." for an empty tube. After the bar, K2:3 is a key at position 2 (counted
    // from 0) that opens tube 3, X a chain, CA a cover lifted by completing colour A, and P a
    // place lock.
    std::vector<std::string> tubes;
    // "0>1" pours and settles, "u" undoes, "s2" shuffles tube 2, "+" adds the extra tube.
    const char* actions;
    // One 1 or 0 for each action: whether it was taken.
    const char* taken;
    // The board afterwards, "?" for any layer.
    const char* after;
    bool won;
    // A won board is expected to report Move as well, so this value alone doesn't tell a win from
    // a game still going.
    FailCheck fail;
};

// Lost doesn't mean that no pour is accepted. In ABBB and CCB one B can still be poured, yet the
// run of three doesn't fit in the one free place, so the board counts as lost.
const RuleCase kRuleCases[] = {
    {"a run of three pours only the one layer that fits",
     {"ABBB", "CCB"},
     "0>1",
     "1",
     "ABB CCBB",
     false,
     FailCheck::Lost},
    {"only partial pours left: lost", {"ABBB", "CCB"}, "", "", "ABBB CCB", false, FailCheck::Lost},
    {"a hidden top runs 0 and pours nothing", {"Ab", "."}, "0>1", "0", "Ab .", false, FailCheck::Move},
    {"another top colour takes nothing", {"AB", "BA"}, "0>1", "0", "AB BA", false, FailCheck::Lost},
    {"a full target takes nothing", {"AB", "BBBB"}, "0>1", "0", "AB BBBB", false, FailCheck::Lost},
    {"the pour reveals one layer, the one below stays hidden",
     {"bgAA", "."},
     "0>1",
     "1",
     "bG AA",
     false,
     FailCheck::Lost},
    {"a hidden target top counts by its real colour", {"BA", "Ca"}, "0>1", "1", "B CaA", false, FailCheck::Lost},
    {"a revealed layer pours at the next tap", {"bA", "A", "."}, "0>1 0>2", "11", ". AA B", false, FailCheck::Move},
    {"the key stays while its position holds a layer",
     {"ABCD|K2:3", ".", ".", "BA|X"},
     "0>1",
     "1",
     "ABC|K D . BA|X",
     false,
     FailCheck::Move},
    {"the key goes when its position empties, whatever the colours",
     {"ABCC|K2:3", ".", ".", "BA|X"},
     "0>1",
     "1",
     "AB CC . BA",
     false,
     FailCheck::Move},
    {"a chained tube neither pours nor receives",
     {"AB|X", "B", "."},
     "1>0 0>2",
     "00",
     "AB|X B .",
     false,
     FailCheck::Move},
    {"completion drops the key", {"AAA|K0:2", "A", "BB|X"}, "1>0", "1", "AAAA . BB", false, FailCheck::Move},
    {"a completion lifts every cover of its colour",
     {"AAA", "A", "BB|CA", "CC|CA", "DD|CB"},
     "1>0",
     "1",
     "AAAA . BB CC DD|CB",
     false,
     FailCheck::Move},
    {"a covered tube neither pours nor receives",
     {"A|CB", "A", "."},
     "1>0 0>2",
     "00",
     "A|CB A .",
     false,
     FailCheck::Move},
    {"a place lock receives, pours nothing, and goes on completion",
     {"AA|P", "BAA", "."},
     "0>2 1>0",
     "01",
     "AAAA B .",
     false,
     FailCheck::Move},
    {"a complete hidden tube loses its hidden flags", {"aAA", "A"}, "1>0", "1", "AAAA .", true, FailCheck::Move},
    {"only complete and empty tubes: won", {"AAAA", ".", "BBBB"}, "", "", "AAAA . BBBB", true, FailCheck::Move},
    {"a full two-colour tube alone: lost", {"ABAB"}, "", "", "ABAB", false, FailCheck::Lost},
    {"a place-locked or covered source is no move",
     {"ABA|P", "BB", "CCAC", "A|CD"},
     "",
     "",
     "ABA|P BB CCAC A|CD",
     false,
     FailCheck::Lost},
    // The lost test would take the complete tube with a hidden top for a source with somewhere to pour.
    {"a complete tube is no source of the lost test",
     {"AAAa", "BBA", "ABBB"},
     "",
     "",
     "AAAa BBA ABBB",
     false,
     FailCheck::Lost},
    {"undo puts the layers back", {"AB", "B", "CC"}, "0>1 u", "11", "AB B CC", false, FailCheck::Move},
    {"undo leaves a revealed layer shown", {"cAA", ".", "C"}, "0>1 u", "11", "CAA . C", false, FailCheck::Move},
    {"undo keeps an opened chain open", {"AB|K1:2", ".", "CA|X"}, "0>1 u", "11", "AB . CA", false, FailCheck::Move},
    {"undo with nothing logged is refused", {"AB", "."}, "u", "0", "AB .", false, FailCheck::Move},
    {"undo takes back the newest pour first",
     {"AB", "B", "CA", "."},
     "0>1 0>3 u u",
     "1111",
     "AB B CA .",
     false,
     FailCheck::Move},
    // After the target is shuffled its top no longer holds the pour; taking it would change the colours.
    {"undo after a shuffle of the target is refused",
     {"AB", "CAB", "."},
     "0>1 s1 u",
     "110",
     "A ???? .",
     false,
     FailCheck::Move},
    {"a tube of one colour can't be shuffled", {"AA", "."}, "s0", "0", "AA .", false, FailCheck::Move},
    {"a locked tube can't be shuffled", {"AB|P", "."}, "s0", "0", "AB|P .", false, FailCheck::Move},
    {"with no empty tube the candidate's top colour ends on top",
     {"ABCD", "EEC", "ABDE", "ABDE"},
     "s0",
     "1",
     "???C EEC ABDE ABDE",
     false,
     FailCheck::Move},
    {"the extra tube of one layer completes at once and lifts covers",
     {"BA", "CC|CA", "."},
     "+ 0>3",
     "11",
     "B CC . A",
     false,
     FailCheck::Move},
    {"a complete extra tube can't be poured from", {"BA", "CA"}, "+ 0>2 2>1", "110", "B CA A", false, FailCheck::Lost},
};

// Runs one word of a case's action list and returns whether the board took it. The
// single-character actions and the shuffle are told apart first, and what is left is read as
// source>target. Adding a tube has no refusal here and counts as taken.
bool Act(WaterSortBoard& board, const std::string& action, RandomStream& random) {
    if (action == "u") return board.BoosterUndo();
    if (action == "+") {
        // The tube has room for one layer and goes after the existing ones, so on a board of three
        // it is tube 3, the target that "0>3" names.
        board.AddFullTubeEmpty(1);
        return true;
    }
    if (action[0] == 's') return board.UserChooseShuffleTube(std::stoi(action.substr(1)), random);
    const size_t arrow = action.find('>');
    return PourAndSettle(board, std::stoi(action.substr(0, arrow)), std::stoi(action.substr(arrow + 1)));
}

bool Matches(const std::string& text, const std::string& pattern) {
    if (text.size() != pattern.size()) return false;
    for (size_t k = 0; k < text.size(); ++k) {
        if (pattern[k] != '?' && pattern[k] != text[k]) return false;
    }
    return true;
}

TEST(WaterSortRules, Table) {
    for (const RuleCase& rule : kRuleCases) {
        SCOPED_TRACE(rule.what);
        WaterSortBoard board = BoardOf(rule.tubes);
        // A new stream with the same seed for each case keeps its shuffle independent of the cases
        // before it, so rows can be added or moved.
        RandomStream random(7);
        std::istringstream actions(rule.actions);
        std::string taken;
        // Adds one digit per action, refused ones included, so "0>1 s1 u" with a refused undo
        // gives 110 and the failing action can be found by its position.
        for (std::string action; actions >> action;) taken += Act(board, action, random) ? '1' : '0';
        EXPECT_EQ(taken, rule.taken);
        EXPECT_TRUE(Matches(TextOf(board), rule.after)) << TextOf(board);
        EXPECT_EQ(board.CheckIsLevelCompleted(), rule.won);
        EXPECT_EQ(board.CheckFail(), rule.fail);
    }
}

// A target is correct only if it can take the whole run at the source's top; the tubes it can't be
// poured into fully are listed as wrong.
TEST(WaterSortRules, HintsNeedRoomForTheWholeRun) {
    const WaterSortBoard board = BoardOf({"ABBB", "CCB", ".", "AAAA", "B|CA", "CB|X", "DB", "ABAB"});
    const TubeHints hints = board.GetHint(0);
    // Complete, covered and chained tubes are in neither list; board order is kept.
    EXPECT_EQ(hints.correct, (std::vector<int>{2}));
    // The run is BBB. Tube 1 has the right top but one free place, tube 6 has two, and tube 7 is
    // full, so all three are wrong. An index with no tube, such as 99, gives empty lists.
    EXPECT_EQ(hints.wrong, (std::vector<int>{1, 6, 7}));
    EXPECT_TRUE(board.GetHint(99).correct.empty());
}

// Pour changes the layers at once, while the states wait for EndPourOut on the source and
// EndReceive on the target. Each pour into a tube needs its own EndReceive.
TEST(WaterSortRules, AMoveInFlightHoldsTheStates) {
    WaterSortBoard board = BoardOf({"AB", "B", "B", "CC"});
    ASSERT_EQ(board.Pour(0, 1), 1);
    // The layers moved at once; the source pours out, the target receives and may take another source's pour.
    EXPECT_EQ(TextOf(board), "A BB B CC");
    EXPECT_FALSE(board.Find(0)->CanBeSelectedAsSource());
    EXPECT_EQ(board.Pour(2, 1), 1);
    EXPECT_FALSE(board.BoosterUndo()) << "no undo while pouring";
    board.EndPourOut(0);
    board.EndPourOut(2);
    // Tube 1 now holds three layers of B and has room for a fourth, so the end of the first pour
    // completes nothing.
    EXPECT_EQ(board.EndReceive(1).completed, false);
    EXPECT_EQ(board.Find(1)->state, TubeState::Receiving) << "one pour still comes in";
    board.EndReceive(1);
    EXPECT_EQ(board.Find(1)->state, TubeState::Idle);
    EXPECT_TRUE(board.BoosterUndo());
    // Only the newest pour, from tube 2, is taken back; the B that came from tube 0 stays in tube
    // 1.
    EXPECT_EQ(TextOf(board), "A BB B CC");
}

// While a cover is lifting, its tube can't be used yet but soon will be, so the board must not be
// called lost before EndUncover.
TEST(WaterSortRules, AnUncoveringTubeHoldsOffTheLoss) {
    WaterSortBoard board = BoardOf({"AAA", "A", "BCBC|CA", "CBCB"});
    ASSERT_EQ(board.Pour(1, 0), 1);
    board.EndPourOut(1);
    const ReceiveEnd end = board.EndReceive(0);
    EXPECT_TRUE(end.completed && end.firstCompletion);
    EXPECT_EQ(end.colorId, 0);
    EXPECT_EQ(end.uncovering, (std::vector<int>{2}));
    // Tube 1 is empty, so take it away to see the uncovering alone.
    board.Find(1)->PushColor(3);
    // Two layers of a colour that tops no other tube remove the empty target without adding a move
    // or completing tube 1.
    board.Find(1)->PushColor(3);
    EXPECT_EQ(board.CheckFail(), FailCheck::Uncovering);
    EXPECT_FALSE(board.PreCheckFail());
    // Once uncovered, BCBC and CBCB are both full with different tops, so nothing can be poured
    // and the held-off loss comes out.
    board.EndUncover(2);
    EXPECT_EQ(board.CheckFail(), FailCheck::Lost);
}

// The key sits at position 1 and names tubes 2 and 3. Taking C off leaves B in that position, so
// nothing opens; taking B empties it, and the end of that pour returns both tubes.
TEST(WaterSortRules, AKeyOpensEveryChainItNamesOnce) {
    WaterSortBoard board = BoardOf({"ABC|K1:2,3", ".", "AB|X", "BA|X", "C"});
    ASSERT_TRUE(PourAndSettle(board, 0, 4));
    EXPECT_TRUE(board.Find(2)->isChainLocked);
    ASSERT_EQ(board.Pour(0, 1), 1);
    EXPECT_EQ(board.EndPourOut(0), (std::vector<int>{2, 3}));
    EXPECT_EQ(board.Find(2)->state, TubeState::OpenChain);
    // The lock flag drops as soon as the chain starts to open, so it can't be used alone to tell
    // whether a tube is ready; the OpenChain state still blocks it.
    EXPECT_FALSE(board.Find(2)->isChainLocked);
    EXPECT_FALSE(board.Find(2)->CanBeSelectedAsSource()) << "until its chain has fallen";
    board.EndOpenChain(2);
    EXPECT_TRUE(board.Find(2)->CanBeSelectedAsSource());
    EXPECT_TRUE(board.Find(0)->CheckKey().empty()) << "released once";
}

// With no tubes, a test that every tube is complete or empty would hold by default, so a board not
// yet built and a level without tubes must both be refused explicitly.
TEST(WaterSortRules, NoTubesIsNoWin) {
    WaterSortBoard board;
    EXPECT_FALSE(board.CheckIsLevelCompleted());
    board.Build(LevelOf({}));
    EXPECT_FALSE(board.CheckIsLevelCompleted());
}

TEST(WaterSortRules, ShuffleKeepsLayersAndHiddenPositions) {
    RandomStream random(3);
    // One stream runs through all the rounds, so each shuffles the same tube with later numbers
    // from it.
    for (int round = 0; round < 50; ++round) {
        WaterSortBoard board = BoardOf({"aBCA", "."});
        std::vector<int> before = board.Find(0)->colors;
        ASSERT_TRUE(board.UserChooseShuffleTube(0, random));
        std::vector<int> after = board.Find(0)->colors;
        // The top is checked before the sort below, which loses the order. Colour 0 is A, the
        // tube's top before the shuffle.
        EXPECT_NE(after.back(), 0) << "the top colour changes";
        // The hidden flag belongs to the position: the bottom stays hidden whichever colour lands
        // there.
        EXPECT_TRUE(board.Find(0)->IsHidden(0));
        std::ranges::sort(before);
        std::ranges::sort(after);
        EXPECT_EQ(before, after);
    }
}

// The new tube brings the count to three, so the call with true is refused at 3. With false the
// answer turns on the last number instead: 1 is still allowed and 4 is not.
TEST(WaterSortRules, ExtraTubesStopAtTheCap) {
    WaterSortBoard board = BoardOf({"AB", "BA"});
    EXPECT_TRUE(board.CanBoosterTube(true, 3, 1));
    EXPECT_EQ(board.AddFullTubeEmpty(1), 2);
    EXPECT_FALSE(board.CanBoosterTube(true, 3, 1));
    EXPECT_TRUE(board.CanBoosterTube(false, 3, 1));
    EXPECT_FALSE(board.CanBoosterTube(false, 3, 4));
    EXPECT_EQ(board.BoosterTubes(), (std::vector<int>{2}));
    EXPECT_EQ(board.Find(2)->maxCapacity, 1);
}

TEST(WaterSortRules, PushAndPopAtTheEnds) {
    WaterSortBoard board = BoardOf({"AAAA", "."});
    TubeModel& full = *board.Find(0);
    // A push onto a full tube is dropped, so the count stays at four.
    full.PushColor(1);
    EXPECT_EQ(full.CurrentCapacity(), 4);
    TubeModel& empty = *board.Find(1);
    EXPECT_EQ(empty.PopColor(), -1);
    EXPECT_EQ(empty.GetTopColorId(), -1);
    // An empty tube is not complete, so the win test has to accept empty tubes separately.
    EXPECT_FALSE(empty.IsTubeCompleted());
}

} // namespace
} // namespace CoreKavo
