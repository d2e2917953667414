// The tap tutorial's entry points, which the stage flow calls. Its hand and its steps come with the tutorial screens;
// until then a started tutorial shows nothing and ends at once.
#pragma once

namespace HZ {

enum class TutorialType { TAP_SCREW = 0 };

namespace TutorialController {

inline void StartTutorial(TutorialType) {}
inline void SkipTutorial() {}
inline bool IsRunning() {
    return false;
}

} // namespace TutorialController
} // namespace HZ
