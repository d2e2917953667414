// The frame: the one place that says in which order the engine's parts run.
#pragma once

#include "engine/core/Event.h"

inline namespace engine {

namespace Loop {

// Runs one frame that stands for `seconds` of real time, up to and including its draw list.
void RunFrame(double seconds);

// Minimising is "paused" and "focus lost".
void SetPaused(bool paused);
bool IsPaused();

// Tells every component, once, that the app is ending.
void Quit();

// Raised after the components have heard of a pause or a quit: the last chance to write to disk.
Event<>& OnHalt();

} // namespace Loop
} // namespace engine
