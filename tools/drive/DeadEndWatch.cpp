/*
 * Measures how long an untappable screen keeps one description, and throws once that outlasts its
 * limit.
 */
#include "tools/drive/DeadEndWatch.h"

#include <fmt/format.h>

#include "tools/drive/ScriptLine.h"

void DeadEndWatch::See(int64_t frame, bool isNothingTappable, bool isLevelInPlay,
                       const std::function<std::string()>& describe) {
    if (!isNothingTappable) return Restart();
    // A level's start or end changes what the screen waits for.
    std::string now = describe() + (isLevelInPlay ? ", a level in play" : "");
    const int patience = isLevelInPlay ? BoardSeconds : ScreenSeconds;
    // Restart leaves `since` stale; the emptied look differs from the driver's never-empty
    // description, so `since` is set anew.
    if (now != look) {
        look = std::move(now);
        since = frame;
    } else if (frame - since > int64_t{patience} * FramesPerSecond) {
        // With 30 seconds, 1800 frames still pass and 1801 throw.
        throw Failure(fmt::format("no way on for {} seconds from {}", patience, look));
    }
}
