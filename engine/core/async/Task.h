// Work that finishes later. A Task coroutine starts at once and resumes on the main thread.
//
// Its owner is `this` for a member function of an Object, else a first parameter of type Owner, else App. When the
// owner is destroyed the coroutine is dropped, and whoever awaits it gets Cancelled.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/async/Waits.h"

inline namespace engine {

template <class T = void>
class Task;

namespace detail {

class TaskState {
public:
    // Logs a failure that nobody has looked at.
    ~TaskState();

    bool IsDone() const { return done; }
    bool HasFailed() const { return error != nullptr; }
    // Runs the continuations, in the order they were added.
    void Finish(std::exception_ptr failure = nullptr);
    void WhenDone(std::function<void()> continuation);
    void ResumeWhenDone(Strand& strand, std::coroutine_handle<> point);
    void ThrowIfFailed();

    Owner owner = App;
    bool observed = false;

private:
    std::vector<std::function<void()>> continuations;
    std::exception_ptr error;
    bool done = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskState {};

class TaskPromiseBase : public StrandPromise {
public:
    // Finishes the task. Its locals are gone by now, so continuations never see a half-finished coroutine.
    ~TaskPromiseBase();

    struct Launch {
        bool await_ready() const { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> self) const {
            self.promise().Run(self);
        }
        void await_resume() const {}
    };
    Launch initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept;
    void unhandled_exception();
    void Run(std::coroutine_handle<> self);

protected:
    static Owner OwnerAmong() { return App; }
    template <class First, class... Rest>
    static Owner OwnerAmong(const First& first, const Rest&...) {
        if constexpr (std::is_base_of_v<Object, First>) {
            return &first;
        } else if constexpr (std::is_same_v<Owner, First>) {
            return first;
        } else {
            return App;
        }
    }

    std::shared_ptr<TaskState> state;

private:
    std::exception_ptr error;
    bool finished = false;
};

template <class T>
struct TaskReturn : TaskPromiseBase {
    void return_value(T value) { static_cast<TaskResult<T>&>(*state).value = std::move(value); }
};
template <>
struct TaskReturn<void> : TaskPromiseBase {
    void return_void() {}
};

} // namespace detail

// A handle: copies share one result, any number may await it, and dropping it cancels nothing.
template <class T>
class Task {
public:
    struct promise_type : detail::TaskReturn<T> {
        template <class... Args>
        promise_type(const Args&... args) {
            this->state = std::make_shared<detail::TaskResult<T>>();
            this->state->owner = this->OwnerAmong(args...);
        }
        Task get_return_object() { return Task(std::static_pointer_cast<detail::TaskResult<T>>(this->state)); }
    };

    // No task yet.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : state(std::move(state)) {}

    explicit operator bool() const { return state != nullptr; }
    bool IsRunning() const { return state && !state->IsDone(); }
    bool IsDone() const { return state && state->IsDone(); }
    bool HasFailed() const { return state && state->HasFailed(); }

    // Of a task that is done. Throws what the task failed with.
    T Result() const {
        state->ThrowIfFailed();
        if constexpr (!std::is_void_v<T>) return state->value.value();
    }

    // Calls `next` with this task once it is done, failed or not; at once if it is done already.
    void WhenDone(Owner owner, std::function<void(const Task&)> next) const {
        state->observed = true;
        state->WhenDone([weak = std::weak_ptr(state), owner = std::move(owner), next = std::move(next)] {
            if (owner.IsAlive()) RunGuarded(owner, [&] { next(Task(weak.lock())); });
        });
    }

    // A failure of this task is not worth a line in the log.
    void IgnoreFailure() const { state->observed = true; }

    bool await_ready() const { return state->IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        state->ResumeWhenDone(*waiter.promise().strand, waiter);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::TaskResult<T>> state;
};

// A task that is finished by hand. Copies share it. Only the first outcome counts; each call says whether it was that.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }
    bool IsDone() const { return state->IsDone(); }

    bool Complete() const
        requires std::is_void_v<T>
    {
        return Finish(nullptr);
    }

    template <class U = T>
    bool Complete(U&& value) const {
        if (!IsDone()) state->value.emplace(std::forward<U>(value));
        return Finish(nullptr);
    }

    bool Fail(std::exception_ptr error) const { return Finish(std::move(error)); }
    bool Fail(const std::string& message) const { return Fail(std::make_exception_ptr(std::runtime_error(message))); }
    bool Cancel() const { return Fail(std::make_exception_ptr(Cancelled{})); }

private:
    bool Finish(std::exception_ptr error) const {
        if (IsDone()) return false;
        // A continuation may destroy this source.
        std::shared_ptr(state)->Finish(std::move(error));
        return true;
    }

    std::shared_ptr<detail::TaskResult<T>> state = std::make_shared<detail::TaskResult<T>>();
};

Task<> CompletedTask();

template <class T>
Task<T> CompletedTask(T value) {
    co_return value;
}

// A wait as a task, for FirstOf: `FirstOf(answer, AsTask(UnscaledSeconds(10)))`.
Task<> AsTask(Wait wait);

// 0 or 1: which of the two ends first, failed or not. The other runs on.
template <class A, class B>
Task<int> FirstOf(const Task<A>& first, const Task<B>& second) {
    const CompletionSource<int> winner;
    first.WhenDone(App, [winner](const Task<A>&) { winner.Complete(0); });
    second.WhenDone(App, [winner](const Task<B>&) { winner.Complete(1); });
    return winner.GetTask();
}

} // namespace engine
