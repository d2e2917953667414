/*
 * Checks which player inputs a board accepts, decided from plain flags and a count of rolling
 * columns. The queries read that state, while the column, blast and reset calls change it. Each
 * test starts in game with the other fields at their defaults and switches on what it needs.
 */
#include "games/colourchain/play/PlayGate.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

PlayGate Playing() {
    PlayGate gate;
    gate.IsIngame = true;
    return gate;
}

TEST(PlayGate, EveryBusyStateHoldsPicksDragsBoostersAndSettings) {
    struct Case {
        const char* what;
        void (*set)(PlayGate&);
    };
    const Case cases[] = {
        {"refilling", [](PlayGate& g) { g.updatingBoard = true; }},
        {"collecting the bottom row", [](PlayGate& g) { g.collecting = true; }},
        {"rolling", [](PlayGate& g) { g.isColumnSpinning = true; }},
        {"a column still moving", [](PlayGate& g) { g.spinningColumnCount = 1; }},
    };
    for (const Case& c : cases) {
        PlayGate gate = Playing();
        // Dragging is on for CanDrag and off again for CanUseBooster, so each refusal comes from
        // the busy state and not from the drag flag.
        gate.isDragging = true;
        c.set(gate);
        EXPECT_FALSE(gate.CanPick()) << c.what;
        EXPECT_FALSE(gate.CanDrag()) << c.what;
        gate.isDragging = false;
        EXPECT_FALSE(gate.CanUseBooster()) << c.what;
    }
    PlayGate collecting = Playing();
    collecting.collecting = true;
    EXPECT_FALSE(collecting.CanOpenSettings());
    const PlayGate idle = Playing();
    EXPECT_TRUE(idle.CanPick() && idle.CanStartChain() && idle.CanUseBooster() && idle.CanOpenSettings());
}

// A booster in use blocks new chains until it is armed, when a touch has to reach its target. A
// blast without a target frees the boosters again.
TEST(PlayGate, NoChainWhileABoosterFliesButAnArmedOneTakesItsTarget) {
    PlayGate gate = Playing();
    gate.IsUsingBooster = true;
    EXPECT_FALSE(gate.CanStartChain());
    EXPECT_FALSE(gate.CanUseBooster());
    gate.boosterArmed = true;
    EXPECT_TRUE(gate.CanStartChain());
    gate.BlastFoundNoTarget();
    EXPECT_TRUE(gate.CanUseBooster());
}

// The argument says whether the column has pieces. An empty one isn't counted, since no end would
// bring the count down. A surplus end leaves it at 0, not -1.
TEST(PlayGate, AnEmptyColumnDoesNotLockTheBoard) {
    PlayGate gate = Playing();
    gate.ColumnRollStarted(true);
    gate.ColumnRollStarted(false);
    EXPECT_EQ(gate.spinningColumnCount, 1);
    EXPECT_FALSE(gate.ReadyToStartPlay());
    gate.ColumnRollEnded();
    EXPECT_TRUE(gate.ReadyToStartPlay());
    EXPECT_TRUE(gate.CanPick());
    gate.ColumnRollEnded();
    EXPECT_EQ(gate.spinningColumnCount, 0);
}

// Reset clears the running states but keeps IsIngame. The roll on the intro signal is refused
// before it and allowed after, and only for a true argument.
TEST(PlayGate, ResetLeavesNothingRunningAndLaterWavesRoll) {
    PlayGate gate = Playing();
    gate.isDragging = gate.isDoingChessAnimation = gate.updatingBoard = gate.collecting = true;
    gate.IsUsingBooster = gate.boosterArmed = gate.showcaseRunning = true;
    gate.spinningColumnCount = 4;
    gate.isColumnSpinning = true;
    EXPECT_FALSE(gate.RollsOnIntroSignal(true));
    gate.Reset();
    EXPECT_TRUE(gate.IsIngame);
    EXPECT_TRUE(gate.CanPick() && gate.CanUseBooster());
    EXPECT_TRUE(gate.RollsOnIntroSignal(true));
    EXPECT_FALSE(gate.RollsOnIntroSignal(false));
}

} // namespace
} // namespace ZMR
