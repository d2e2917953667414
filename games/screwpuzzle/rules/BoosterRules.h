// The boosters' plain rules: where a use comes from (a free use, then the saved stock), the freeze's countdown in
// fixed steps of unpaused time, and the hammer's draw and push.
#pragma once

#include <string_view>

#include "games/screwpuzzle/rules/Types.h"

namespace HZ {

// Lower case, as ad placements and analytics name a booster.
std::string_view BoosterName(BoosterType type);

enum class UseSource { Free, Stock };

struct BoosterStock {
    int quantityLeft = 0;
    int freeQty = 0;
    int qtyUsedInCurrentLevel = 0;

    // A click needs stock; a free use alone only comes through the destroy-screw mode.
    bool CanClick() const { return quantityLeft > 0; }
    // Takes one use: a free one first, which leaves the stock, the count and the reports alone.
    UseSource Consume();
};

// One fixed step of a running freeze.
enum class FreezeStep { Idle, Held, Countdown, Stop };

struct FreezeCountdown {
    float effectTime = 10;
    bool isActivating = false;
    float effectTimeRemain = 0;

    // Refused while the timer is already frozen.
    bool Start(bool isTimeFreezing);
    // While held the remaining time stands; a step that finds it at 0 or below stops the freeze, so the timer goes on
    // the step after it reached 0. `remain` is what the slider shows on a countdown step.
    FreezeStep Step(float fixedDeltaTime, bool isTimeHeld, float* remain = nullptr);
    void End() {
        isActivating = false;
        effectTimeRemain = 0;
    }
};

// A plate on exactly one screw breaks when the rate × 100 beats the draw from 0 to 99.
bool HammerBreaks(float blockBreakRate, int pins, int draw);
// The push along x: outward from x = 0, none at 0.
float HammerPushSign(float x);

} // namespace HZ
