/*
 * Starts a one-value motion with the default ease, and on release drops its closures along with
 * whatever they captured.
 */
#include "engine/motion/tweens/Motion.h"

#include "engine/motion/tweens/TweenPlayer.h"

inline namespace engine {

Tween Motion::Start(Owner owner, float seconds, Planner planner) {
    return TweenPlayer::Start(std::make_shared<Motion>(std::move(owner), seconds, std::move(planner)))
        .Ease(DefaultEase);
}

void Motion::Release() {
    Playback::Release();
    planner = nullptr;
    poser = nullptr;
}

} // namespace engine
