// Sends each frame's touches and wheel turns to the nodes under them.
#pragma once

inline namespace engine {

class Pointers {
public:
    // The frame calls it once, after the input has been read.
    static void Dispatch();

    // Whether UI is under the finger in this frame, or for finger 0 under the hovering mouse.
    static bool IsOverUi(int finger = 0);
};

} // namespace engine
