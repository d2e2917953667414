// One running coroutine, routine or task, and the scheduler that resumes them. Game code uses Routine and Task.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/Owner.h"

inline namespace engine {

enum class ResumePhase { AfterUpdate, AfterLateUpdate, EndOfFrame };

class Strand : public std::enable_shared_from_this<Strand> {
public:
    // Takes over the coroutine's frame. `mayRun`, if given, ends the strand by turning false.
    static std::shared_ptr<Strand> Make(Owner owner, std::coroutine_handle<> root, std::function<bool()> mayRun = {});

    // For the frame loop: resumes those whose wait is over, in the order they began to wait, and drops the ended.
    static void ResumeDue(ResumePhase phase);
    static void StopRoutinesOf(const Owner& owner);

    // Runs the coroutine up to its next wait, unless the strand has ended.
    void Resume();
    // From inside the coroutine itself, it still runs on to its next wait.
    void Stop();
    bool IsRunning() const;
    const Owner& GetOwner() const { return owner; }

    // For awaiters. The next Resume goes on at `point`.
    void SuspendAt(std::coroutine_handle<> point);
    // The scheduler asks `isOver` once a frame.
    void SuspendUntil(std::coroutine_handle<> point, ResumePhase phase, std::function<bool()> isOver);
    // For a routine that enters or leaves a routine it awaits: goes on at `point` within the same Resume.
    void ContinueAt(std::coroutine_handle<> point);

    // Logs an exception that nobody is left to catch.
    static void Report(const Owner& owner, const std::exception_ptr& error);

private:
    // Says whether the wait has ended, one way or the other.
    bool Poll();
    void DropFrame();

    Owner owner;
    std::function<bool()> mayRun;
    std::coroutine_handle<> root;
    std::coroutine_handle<> next;
    std::function<bool()> waitIsOver;
    bool continues = false;
    bool executing = false;
    bool stopped = false;
};

// What the promises of routines and tasks have in common.
struct StrandPromise {
    Strand* strand = nullptr;
};

// Thrown at whoever awaits a task that was cancelled or whose owner was destroyed. Left uncaught, it is not logged.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "The task was cancelled"; }
};

} // namespace engine
