// What an offered shape, the revive's preview of one and the level editor's hand shape share: where each square sits,
// which squares carry the gem and which carry money. One implementation serves all three; they differ only here:
//
// |                      | `Shape` (offered, draggable)   | `ShapeRevive` (revive preview) | `ShapeLevelEditor` (hand)
// |
// |----------------------|--------------------------------|--------------------------------|---------------------------------|
// | square scale         | the board's square scale       | the template's own scale       | the template's own; the
// whole   | |                      |                                |                                | shape takes the
// board's scale   | | pitch                | template x board scale + gap   | template x own scale + gap     | template
// x own scale, no gap    | | pop-in               | from 0 to the slot scale, 0.2 s| none                           |
// none                            | | money roll           | Classic, or Adventure without  | never | never | | | the
// new ladder                 |                                |                                 | | gem roll | one to
// all squares             | one to all squares             | one to all squares              | | press, drag, release |
// lifted, eased; drops on release| no                             | follows the pointer; drops at   | | | | | drag end
// on the last hover      |
#pragma once

#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/maths/Vectors.h"
#include "games/blockpuzzle/rules/ShapeData.h"
#include "games/blockpuzzle/rules/Types.h"

namespace tevrinquass::ShapeBuild {

enum class Kind { Offered, Revive, Editor };

// Square k's local position, centred on the shape's origin with row 0 on top; `pitch` is one square plus the gap.
std::vector<Vec2> SquarePositions(const ShapeData& shape, Vec2 pitch);
// (index - (total - 1) / 2) x move.
float GetCenteredOffset(int index, int total, float move);

// Whether an offered shape rolls money: in Classic, or when the ladder settings exist without `NewAdventure`.
bool RollsMoney(Kind kind, PlayMode mode, bool ladderPresent, bool newAdventure);
// The squares that carry the gem: between one and all of them, at random.
std::vector<int> RollGemSquares(int squares, RandomStream& random);
// In square order, a square without a gem has money one time in three, until `maxMoney` have it.
std::vector<int> RollMoneySquares(std::span<const GoalItemType> gems, int maxMoney, RandomStream& random);
// A saved list of square indexes applies only when it is not empty and not longer than the squares; an index outside
// them is skipped.
std::vector<int> ApplicableIndexes(std::span<const int> indexes, int squares);

} // namespace tevrinquass::ShapeBuild
