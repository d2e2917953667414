// The physics worlds' place in the engine's fixed step: each steps after the components' fixed updates, by the step's
// scaled time, in the order in which they joined.
#pragma once

inline namespace engine {

namespace PhysicsStep {

using Stepper = void (*)(float seconds);

// A world joins once, when it is first needed.
void Join(Stepper stepper);
// For the frame loop.
void Run(float seconds);

} // namespace PhysicsStep
} // namespace engine
