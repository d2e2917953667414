// Holds the running tweens and plays them, in the order they were made.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/Tween.h"

inline namespace engine {

class TweenPlayer {
public:
    // For the frame loop. A tween that a callback makes here first moves in the next frame.
    static void Update();

    static Tween Start(std::shared_ptr<Playback> playback);
    // The active tweens that match, leaving out the parts of sequences.
    static std::vector<Tween> Find(const std::function<bool(const Playback&)>& matches);
};

} // namespace engine
