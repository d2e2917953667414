// What routines and tasks wait for: `co_await Seconds(0.3f)`.
#pragma once

#include <coroutine>
#include <functional>

#include "engine/core/async/Strand.h"

inline namespace engine {

// Ends when its condition holds, which is asked once a frame.
struct [[nodiscard]] Wait {
    std::function<bool()> isOver;
    ResumePhase phase = ResumePhase::AfterUpdate;

    bool await_ready() const { return phase == ResumePhase::AfterUpdate && isOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().strand->SuspendUntil(waiter, phase, isOver);
    }
    void await_resume() const {}
};

Wait NextFrame();
Wait Frames(int count);
// After this frame's late updates, before it is laid out and drawn.
Wait LateUpdate();
// After this frame has been drawn.
Wait EndOfFrame();

// These last at least until the next frame.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);

// These go straight on when there is nothing to wait for.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

} // namespace engine
