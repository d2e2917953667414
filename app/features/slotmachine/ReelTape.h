// The symbols on a reel, row by row upwards: filler, teases that only pass by, and what it is to land on.
#pragma once

#include "app/features/slotmachine/ReelMotion.h"

namespace Feature::SlotMachine {

enum class ItemState { Normal, Special, Empty };

struct Symbol {
    ItemState state = ItemState::Normal;
    int value = 1;
    // A dimmed multiplier, which the reel never stops on.
    bool tease = false;
};

class ReelTape {
public:
    static ReelTape Idle(const ReelTuning& tuning, RandomStream& random);
    // The tape of the next spin, which sets out from this one's first rows. The plan's rows must lie in the window.
    ReelTape ForSpin(const ReelTuning& tuning, const ReelMotion& motion, const ReelPlan& plan,
                     RandomStream& random) const;

    // A plain symbol outside the tape.
    Symbol SymbolAt(int row) const;

private:
    static constexpr int FirstRow = -2;

    void Fill(const ReelTuning& tuning, int targetPos, RandomStream& random);
    void AddAnticipationTeases(int aboveRow, int targetPos, const ReelPlan& plan, RandomStream& random);
    void SetSymbol(int row, Symbol symbol);
    bool Holds(int row) const;

    std::vector<Symbol> symbols;
};

} // namespace Feature::SlotMachine
