// The block puzzle's small enumerations. Saves, level files and the settings hold their numbers.
#pragma once

#include <cstdint>

#include "app/shell/modes/GameEventTypes.h"
#include "app/shell/modes/MoneyModeEnum.h"
#include "engine/core/OrderedMap.h"

namespace tevrinquass {

// The gem that a cell or a shape's square carries.
enum class GoalItemType : uint8_t { None, GemBlue, GemPink, GemGreen, GemRed, GemYellow };
inline constexpr int kGemKinds = 5;

// The gems a level still asks for, in the order they were set.
using GoalTable = OrderedMap<GoalItemType, int>;

enum class PlayMode { Classic, Adventure };

// What wins a level: the score, the gems, or both.
enum class TargetType { Score, GoalIem, Both };

// The pool a shape is drawn from; also its key in a saved offer, so `None` is an empty slot.
enum class ShapeType { None, Big, Small, Line, Complex };

enum class GrowType { Increase, Decrease };

enum class BoosterType { None, Bomb, EraseShape, Reroll, OneTile };

using ::kMoneyModes;
using ::MoneyModeEnum;

} // namespace tevrinquass
