/*
 * Turns callbacks into coroutines that wait by time, by frame or on a condition. The routines in
 * the unnamed namespace hold the waiting logic, and the public overloads move their arguments in
 * and start them on the owner. Only the interval loop checks its callback; elsewhere an empty one
 * throws std::bad_function_call when its turn comes.
 */
#include "games/blockpuzzle/board/CoroutineExt.h"

#include "engine/core/Log.h"
#include "engine/core/async/Waits.h"
#include "games/blockpuzzle/board/WaitTimeCache.h"

namespace tevrinquass::CoroutineExt {

namespace {

// Arguments are taken by value because a coroutine keeps its parameters in its frame; a reference
// could dangle after the first wait.
Routine WaitOneFrame(Action callback) {
    co_await NextFrame();
    callback();
}

Routine WaitForCondition(Condition condition, Action callback, Action onWait, float interval) {
    // A condition that already holds runs the callback with no wait. Otherwise it is noticed at
    // the next poll: with a 0.1 s interval, one that turns true at 0.25 s is seen at about 0.3 s.
    while (!condition()) {
        if (onWait) onWait();
        co_await WaitTimeCache::Get(interval);
    }
    callback();
}

bool CanLoop(const Action& callback, float interval) {
    if (!callback) {
        Log::Error("Callback is null in LoopWithInterval.");
        return false;
    }
    if (interval <= 0) {
        Log::Error("Interval must be positive in LoopWithInterval.");
        return false;
    }
    return true;
}

Routine LoopWithInterval(Action callback, float interval, int numberOfLoops, Condition stopCondition) {
    if (!CanLoop(callback, interval)) co_return;
    // The limits are tested before each call, so zero loops, or a stop condition that already
    // holds, call nothing. Three loops at 0.5 s call at 0, 0.5 and 1 s, and the routine ends at
    // 1.5 s.
    for (int loops = 0;; ++loops) {
        if (numberOfLoops >= 0 && loops >= numberOfLoops) co_return;
        if (stopCondition && stopCondition()) co_return;
        callback();
        co_await WaitTimeCache::Get(interval);
    }
}

Routine RepeatEachFrame(int count, Action callback, Action onComplete) {
    // A count of zero or less makes no call and goes straight to onComplete.
    while (count-- > 0) {
        callback();
        co_await NextFrame();
    }
    if (onComplete) onComplete();
}

} // namespace

Routine WaitThenExecute(float wait, Action callback) {
    co_await WaitTimeCache::Get(wait);
    callback();
}

RoutineHandle WaitThenExecute(const Component& owner, float wait, Action callback) {
    return StartRoutine(&owner, WaitThenExecute(wait, std::move(callback)));
}

RoutineHandle WaitOneFrame(const Component& owner, Action callback) {
    return StartRoutine(&owner, WaitOneFrame(std::move(callback)));
}

void WaitForCondition(const Component& owner, Condition condition, Action callback, float interval) {
    StartRoutine(&owner, WaitForCondition(std::move(condition), std::move(callback), {}, interval));
}

void WaitForCondition(const Component& owner, Condition condition, Action callback, Action onWait, float interval) {
    StartRoutine(&owner, WaitForCondition(std::move(condition), std::move(callback), std::move(onWait), interval));
}

RoutineHandle LoopWithInterval(const Component& owner, Action callback, float interval, int numberOfLoops,
                               Condition stopCondition) {
    return StartRoutine(&owner,
                        LoopWithInterval(std::move(callback), interval, numberOfLoops, std::move(stopCondition)));
}

RoutineHandle LoopWithInterval(const Component& owner, Action callback, float interval) {
    // The -1 means no bound, and as a fourth argument it also selects the longer overload instead
    // of this one again.
    return LoopWithInterval(owner, std::move(callback), interval, -1);
}

RoutineHandle RepeatEachFrame(const Component& owner, int count, Action callback, Action onComplete) {
    return StartRoutine(&owner, RepeatEachFrame(count, std::move(callback), std::move(onComplete)));
}

} // namespace tevrinquass::CoroutineExt
