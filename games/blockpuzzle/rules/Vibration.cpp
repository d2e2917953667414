/*
 * Maps each kind of feedback to a buzz length through a switch; the return after it catches a
 * number cast to the enum that matches no case.
 */
#include "games/blockpuzzle/rules/Vibration.h"

namespace tevrinquass {

int64_t VibrationMilliseconds(VibrateType type) {
    switch (type) {
        case VibrateType::Light:
            return 30;
        case VibrateType::Medium:
            return 60;
        case VibrateType::Heavy:
            return 120;
        case VibrateType::Success:
            return 80;
        case VibrateType::Failure:
            return 150;
        case VibrateType::Selection:
            return 20;
    }
    return 50;
}

} // namespace tevrinquass
