// Small routines of the mode on a component: run after a delay or on the next frame, wait until a condition holds,
// repeat at an interval, or run once a frame a number of times. Each starts at once, inside the call, and stops with
// its owner.
#pragma once

#include <functional>

#include "engine/motion/Routine.h"

namespace tevrinquass::CoroutineExt {

using Action = std::function<void()>;
using Condition = std::function<bool()>;

Routine WaitThenExecute(float wait, Action callback);
RoutineHandle WaitThenExecute(const Component& owner, float wait, Action callback);
RoutineHandle WaitOneFrame(const Component& owner, Action callback);
// The condition is asked at once and then every `interval` seconds of game time; `onWait` runs after each no.
void WaitForCondition(const Component& owner, Condition condition, Action callback, float interval = 0.1f);
void WaitForCondition(const Component& owner, Condition condition, Action callback, Action onWait,
                      float interval = 0.1f);
// The same on a parameter, which the test, the callback and `onWait` are each given.
template <class T>
void WaitForCondition(const Component& owner, std::function<bool(const T&)> condition, T parameter,
                      std::function<void(const T&)> callback, std::function<void(const T&)> onWait,
                      float interval = 0.1f) {
    Action waiting;
    if (onWait) waiting = [onWait, parameter] { onWait(parameter); };
    WaitForCondition(
        owner, [condition, parameter] { return condition(parameter); }, [callback, parameter] { callback(parameter); },
        std::move(waiting), interval);
}
template <class T>
void WaitForCondition(const Component& owner, std::function<bool(const T&)> condition, T parameter,
                      std::function<void(const T&)> callback, float interval = 0.1f) {
    WaitForCondition<T>(owner, std::move(condition), std::move(parameter), std::move(callback), {}, interval);
}
// At once and then once every `interval` seconds, at most `numberOfLoops` times (no bound when negative), until the
// stop condition holds.
RoutineHandle LoopWithInterval(const Component& owner, Action callback, float interval, int numberOfLoops,
                               Condition stopCondition = {});
RoutineHandle LoopWithInterval(const Component& owner, Action callback, float interval);
// `count` calls on consecutive frames, the first at once; `onComplete` one frame after the last.
RoutineHandle RepeatEachFrame(const Component& owner, int count, Action callback, Action onComplete = {});

} // namespace tevrinquass::CoroutineExt
