// Tells a screen with no way on: one that offers nothing to tap and shows the same thing for longer than the game ever
// waits. Time is counted in frames of game time, which the driver runs as fast as it can compute them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class DeadEndWatch {
public:
    static constexpr int FramesPerSecond = 60;
    // The game's own waits with nothing to tap, such as the deal's welcome and its end screen, last 5 s at most; a
    // longer wait shows its progress, which changes the look and restarts the count.
    static constexpr int ScreenSeconds = 30;
    // A level in play may offer nothing that can be seen to take a tap, as a screw's plate does, and wait for a tap on
    // its board, which random taps anywhere find only by chance.
    static constexpr int BoardSeconds = 180;

    // Forgets what it has seen.
    void Restart() { look.clear(); }
    // What the screen offers at this frame; `describe` names what it shows, and is asked only when nothing can be
    // tapped. Throws a Failure naming the screen once it has offered no way on for too long.
    void See(int64_t frame, bool isNothingTappable, bool isLevelInPlay, const std::function<std::string()>& describe);

private:
    // What the screen showed when it last offered nothing to tap, and since when.
    std::string look;
    int64_t since = 0;
};
