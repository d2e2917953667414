// The way onto the main thread, from any thread.
#pragma once

#include "engine/core/Callback.h"

inline namespace engine {

namespace MainThread {

bool IsCurrent();

// Runs the callback at the start of the next frame, in the order posted. Another thread takes its Owner from the main
// thread beforehand.
void Post(Callback<> callback);

// For the frame loop.
void RunPosted();

} // namespace MainThread
} // namespace engine
