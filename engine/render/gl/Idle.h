// What the card holds for a picture from a file or a program of a material goes once nothing has drawn with it for a
// while, and is made again when it is next drawn: the pictures and programs of a game that has been left would
// otherwise stay there for the rest of the run, one game's after another's.
#pragma once

#include <cstdint>

#include "engine/core/time/Time.h"

inline namespace engine {

// Frames without it after which it goes (half a minute at 60 a second). Both the frames drawn and the frames played
// count, which on a device go together: where frames are played without being drawn, as the test driver plays them,
// what none of those drawn has used for half a minute of play goes too.
inline constexpr std::int64_t IdleFrames = 1800;

// When it was last drawn with: the count of frames drawn then, and the frame played.
struct LastUse {
    std::int64_t drawn = 0;
    std::int64_t played = 0;

    void Stamp(std::int64_t frame) {
        drawn = frame;
        played = Time::FrameCount();
    }
    bool IsIdle(std::int64_t frame) const {
        return drawn < frame - IdleFrames || played < Time::FrameCount() - IdleFrames;
    }
};

} // namespace engine
