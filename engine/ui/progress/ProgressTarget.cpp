/*
 * Reads from the scene whether a target shows the bar's progress or its inverse, and gives derived
 * targets the chosen one.
 */
#include "engine/ui/progress/ProgressTarget.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/progress/ProgressBar.h"

inline namespace engine {

void ProgressTarget::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("inverse", inverse);
}

float ProgressTarget::ProgressOf(const ProgressBar& bar) const {
    return inverse ? bar.InverseProgress() : bar.Progress();
}

} // namespace engine
