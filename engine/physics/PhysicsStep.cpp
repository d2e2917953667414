/*
 * Keeps the steppers in joining order, each once, and calls them in turn.
 */
#include "engine/physics/PhysicsStep.h"

#include <algorithm>
#include <vector>

inline namespace engine {
namespace {

std::vector<PhysicsStep::Stepper>& Steppers() {
    // Made on first use, so a Join during static initialisation already finds the list.
    static std::vector<PhysicsStep::Stepper> steppers;
    return steppers;
}

} // namespace

void PhysicsStep::Join(Stepper stepper) {
    if (std::ranges::find(Steppers(), stepper) == Steppers().end()) Steppers().push_back(stepper);
}

void PhysicsStep::Run(float seconds) {
    for (const Stepper stepper : Steppers()) stepper(seconds);
}

} // namespace engine
