/*
 * Anchors the node from its parent's left edge to the progress fraction, at full height.
 */
#include "engine/ui/progress/ProgressWidth.h"

#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(ProgressWidth);

void ProgressWidth::UpdateTarget(const ProgressBar& bar) {
    GetNode().SetAnchors({0, 0}, {ProgressOf(bar), 1});
}

} // namespace engine
