// One finger on the screen, as it stands in this frame.
#pragma once

#include "engine/core/maths/Vectors.h"

inline namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};      // screen pixels from the bottom left
    Vec2 deltaPosition{}; // since the last frame

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

} // namespace engine
