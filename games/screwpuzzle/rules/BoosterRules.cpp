/*
 * Holds the boosters' state changes apart from any scene: spending a use, running the freeze
 * timer, and deciding the hammer's hit. The freeze goes from Start through repeated Step calls
 * until one returns Stop.
 */
#include "games/screwpuzzle/rules/BoosterRules.h"

namespace HZ {

std::string_view BoosterName(BoosterType type) {
    switch (type) {
        case BoosterType::UNDO:
            return "undo";
        case BoosterType::UNSCREW:
            return "unscrew";
        case BoosterType::FREEZE:
            return "freeze";
        case BoosterType::HAMMER:
            return "hammer";
        case BoosterType::LIGHTNING:
            return "lightning";
    }
    return "";
}

// Does not check the stock, so ask CanClick first when no free use is left.
UseSource BoosterStock::Consume() {
    if (freeQty >= 1) {
        --freeQty;
        return UseSource::Free;
    }
    --quantityLeft;
    ++qtyUsedInCurrentLevel;
    return UseSource::Stock;
}

bool FreezeCountdown::Start(bool isTimeFreezing) {
    if (isTimeFreezing) return false;
    isActivating = true;
    effectTimeRemain = effectTime;
    return true;
}

FreezeStep FreezeCountdown::Step(float fixedDeltaTime, bool isTimeHeld, float* remain) {
    if (!isActivating) return FreezeStep::Idle;
    if (isTimeHeld) return FreezeStep::Held;
    FreezeStep step = FreezeStep::Countdown;
    // Tested before the subtraction: with 1 second and steps of 0.5, two steps count down (showing
    // 1, then 0.5) and the third stops.
    if (effectTimeRemain > 0) {
        if (remain) *remain = effectTimeRemain;
    } else {
        End();
        step = FreezeStep::Stop;
    }
    effectTimeRemain -= fixedDeltaTime;
    return step;
}

bool HammerBreaks(float blockBreakRate, int pins, int draw) {
    // A rate of 0.25 breaks on draws 0 to 24, which is 25 of 100.
    return pins == 1 && blockBreakRate * 100 > static_cast<float>(draw);
}

float HammerPushSign(float x) {
    return x < 0 ? -1.0f : (x > 0 ? 1.0f : 0.0f);
}

} // namespace HZ
