// The game controller's busy flags and the tests that every pick, drag, booster and settings tap passes. The board is
// busy from a chain's release until its last refill has landed: the bottom-row collection counts as busy too, so a
// second chain or booster can never start a second collection that counts the same pieces again.
#pragma once

namespace ZMR {

struct PlayGate {
    bool IsIngame = false;
    bool isDragging = false;
    bool isDoingChessAnimation = false;
    bool updatingBoard = false;
    // The bottom-row collection runs, from the first refill's landing to its last refill's.
    bool collecting = false;
    bool isColumnSpinning = false;
    int spinningColumnCount = 0;
    bool IsUsingBooster = false;
    bool boosterArmed = false;
    // The money level's showcase is on: the intro animation's roll signal is not for it.
    bool showcaseRunning = false;

    bool AreAllColumnsFinished() const { return spinningColumnCount == 0; }
    bool BoardBusy() const { return updatingBoard || collecting || isColumnSpinning || !AreAllColumnsFinished(); }

    // A touch may pick a piece: for an armed booster, or to start a chain.
    bool CanPick() const { return IsIngame && !isDoingChessAnimation && !BoardBusy(); }
    // A chain starts only while no booster runs, unless one waits armed for its target.
    bool CanStartChain() const { return CanPick() && !(IsUsingBooster && !boosterArmed); }
    bool CanDrag() const { return isDragging && !isDoingChessAnimation && !BoardBusy(); }
    bool CanUseBooster() const {
        return !isDoingChessAnimation && IsIngame && !isDragging && !BoardBusy() && !IsUsingBooster;
    }
    bool CanOpenSettings() const {
        return IsIngame && !updatingBoard && !collecting && !isColumnSpinning && !IsUsingBooster;
    }

    // A column roll starts; one without pieces ends at once.
    void ColumnRollStarted(bool hasPieces) {
        ++spinningColumnCount;
        isColumnSpinning = true;
        if (!hasPieces) ColumnRollEnded();
    }
    void ColumnRollEnded() {
        if (--spinningColumnCount <= 0) {
            spinningColumnCount = 0;
            isColumnSpinning = false;
        }
    }
    // The solvable test, a shuffle and play wait until every column has stopped, so no stop undoes a shuffle.
    bool ReadyToStartPlay() const { return spinningColumnCount == 0 && !isColumnSpinning; }
    // Each wave's intro signal rolls the board, a money level's later waves too; only the showcase itself ignores it.
    bool RollsOnIntroSignal(bool useRouletteIntro) const { return useRouletteIntro && !showcaseRunning; }

    // A colour blast with no pawn of its colour ends: no booster in use, the roll loop stopped, nothing spent.
    void BlastFoundNoTarget() {
        IsUsingBooster = false;
        boosterArmed = false;
        isColumnSpinning = false;
    }
    // A level's reset: nothing runs on into the next board. Whether play is on stays for the caller.
    void Reset() {
        const bool ingame = IsIngame;
        *this = PlayGate{};
        IsIngame = ingame;
    }
};

} // namespace ZMR
