// Takes work from any thread and runs it on the main thread in the next frame, in the order given.
#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/async/Task.h"
#include "engine/motion/Routine.h"

namespace zelto::MainThreadDispatcher {

// Unlike with MainThread::Post, what this work enqueues in turn runs in the same frame.
void Enqueue(Callback<> callback);
// The routine belongs to App.
void Enqueue(Routine routine);

// The task ends when the work has run, and fails with what it threw.
Task<> EnqueueAsync(std::function<void()> work);

} // namespace zelto::MainThreadDispatcher
