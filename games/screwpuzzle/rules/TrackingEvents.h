// The screw puzzle's own analytics events, as names and parameters in the order they are sent.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "games/screwpuzzle/rules/Types.h"

namespace HZ {

inline constexpr std::string_view kTrackingMode = "ordo_vantle";

struct TrackedEvent {
    std::string name;
    Value::Map params;
};

TrackedEvent LevelStartEvent(int level, int streak);
TrackedEvent LevelEndEvent(int level, bool isWin, int attempts, int playTime, int nActions, int streak);
TrackedEvent StageStartEvent(int level, int stage);
TrackedEvent StageEndEvent(int level, int stage, int attempts, bool isWin, int playTime, int nActions);
TrackedEvent BoosterUseEvent(BoosterType type, int level);
TrackedEvent TutorialBeginEvent(int tutorialId, int level);
TrackedEvent TutorialStepEvent(int tutorialId, int level, int step);
TrackedEvent TutorialCompleteEvent(int tutorialId, int level);
// The play mode's name in lower case, with no parameters.
TrackedEvent BuyIAPSuccessEvent(std::string_view iapName);

} // namespace HZ
