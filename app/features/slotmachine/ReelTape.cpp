/*
 * Builds a reel's symbols as one flat list whose first entry is row -2. A spin's tape is laid in
 * layers, and where two meet the later one stays: random filler, the wins, the near miss, the
 * anticipation teases, and last the rows on show as the spin starts. The motion must be planned
 * beforehand, since its target position sets the tape's length and where the layers go.
 */
#include "app/features/slotmachine/ReelTape.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/maths/Numbers.h"

namespace Feature::SlotMachine {
namespace {

// A step, so two other rows lie between one tease and the next.
constexpr int RowsBetweenTeases = 3;

Symbol RandomTease(RandomStream& random) {
    return {ItemState::Special, CaseValues[random.Index(CaseValues.size())], true};
}

} // namespace

ReelTape ReelTape::Idle(const ReelTuning& tuning, RandomStream& random) {
    ReelTape tape;
    tape.Fill(tuning, 0, random);
    return tape;
}

ReelTape ReelTape::ForSpin(const ReelTuning& tuning, const ReelMotion& motion, const ReelPlan& plan,
                           RandomStream& random) const {
    const int target = motion.TargetPos();
    ReelTape tape;
    tape.Fill(tuning, target, random);
    for (const Win& win : plan.wins) tape.SetSymbol(target + win.row, {ItemState::Special, win.value});
    if (plan.nearMiss != NearMiss::None) {
        const int row = plan.nearMiss == NearMiss::Below ? target - 1 : target + tuning.stripCount;
        tape.SetSymbol(row, {ItemState::Special, plan.nearMissValue});
    }
    if (const std::optional<float> time = motion.AnticipationTime()) {
        const int lastRowSeen = tuning.stripCount + CeilToInt(motion.Evaluate(*time).position);
        tape.AddAnticipationTeases(lastRowSeen, target, plan, random);
    }
    // Copied last, so that the window and a row either side of it keep their symbols as the reel
    // sets off.
    for (int row = -1; row <= tuning.stripCount; ++row) tape.SetSymbol(row, SymbolAt(row));
    return tape;
}

Symbol ReelTape::SymbolAt(int row) const {
    return Holds(row) ? symbols[row - FirstRow] : Symbol{};
}

void ReelTape::Fill(const ReelTuning& tuning, int targetPos, RandomStream& random) {
    for (int row = FirstRow; row <= targetPos + tuning.stripCount + 2; ++row) {
        // Keeps random teases out of the opening rows, the landing window and the near-miss row
        // below it: with 3 rows and a target of 20 they may fall on rows 4 to 18.
        const bool onlyPasses = row > tuning.stripCount && row < targetPos - 1;
        if (onlyPasses && random.Unit() < tuning.teaseChance) {
            symbols.push_back(RandomTease(random));
        } else {
            symbols.push_back({random.Unit() < tuning.emptyChance ? ItemState::Empty : ItemState::Normal});
        }
    }
}

void ReelTape::AddAnticipationTeases(int aboveRow, int targetPos, const ReelPlan& plan, RandomStream& random) {
    const int lastToPass = targetPos - 2;
    // Works downwards and stops short of rows already seen: a target of 20 with aboveRow 10 gives
    // rows 18, 15 and 12.
    for (int row = lastToPass; row > aboveRow; row -= RowsBetweenTeases) SetSymbol(row, RandomTease(random));

    const bool winsTheBest = std::ranges::count(plan.wins, CaseValues.back(), &Win::value) > 0;
    if (lastToPass > aboveRow && !winsTheBest) SetSymbol(lastToPass, {ItemState::Special, CaseValues.back(), true});
}

void ReelTape::SetSymbol(int row, Symbol symbol) {
    if (Holds(row)) symbols[row - FirstRow] = symbol;
}

bool ReelTape::Holds(int row) const {
    return row >= FirstRow && row - FirstRow < Count(symbols);
}

} // namespace Feature::SlotMachine
