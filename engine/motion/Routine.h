// A timed sequence that reads top to bottom, and ends when its node is deactivated.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/async/Waits.h"

inline namespace engine {

class Component;

// Does nothing until it is given to StartRoutine, or awaited by another routine or a task, which it is then a part of.
class [[nodiscard]] Routine {
public:
    struct promise_type : StrandPromise {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception();

        std::coroutine_handle<> caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        Enter(*caller.promise().strand, caller);
    }
    void await_resume() const;

private:
    friend class RoutineHandle;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}
    void Enter(Strand& strand, std::coroutine_handle<> caller);

    std::coroutine_handle<promise_type> frame;
};

// A started routine. Awaiting it waits until it has ended, however it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(const Component& owner, Routine routine);

    bool IsRunning() const;
    // From inside the routine itself, it still runs on to its next wait.
    void Stop() const;

    Wait operator co_await() const;

private:
    std::weak_ptr<Strand> strand;
};

// Runs the first step before it returns. On an inactive node it does nothing.
RoutineHandle StartRoutine(const Component* owner, Routine routine);
void StopRoutines(const Component* owner);

} // namespace engine
