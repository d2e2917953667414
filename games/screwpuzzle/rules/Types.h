// The screw puzzle's small enumerations. Saves and the settings hold their numbers.
#pragma once

#include <cstdint>

namespace HZ {

// The mode-wide state: only PLAYING lets touches reach the board and runs the stage timer.
enum class GameState : int32_t { MENU, INITIALIZING, PLAYING, ENDING };

// How a play mode is entered: free, after a rewarded ad, or bought.
enum class PlayModeRequirement : int32_t { FREE, ADS, IAP };

enum class BoosterType : int32_t { UNDO, UNSCREW, FREEZE, HAMMER, LIGHTNING };
inline constexpr int kBoosterTypes = 5;

enum class LevelDifficulty : int32_t { NORMAL, HARD };

// LOOSEN_SCREW is normal play; in DESTROY_SCREW the next tapped screw is taken out by the unscrew booster.
enum class InputMode : int32_t { LOOSEN_SCREW, DESTROY_SCREW };

} // namespace HZ
