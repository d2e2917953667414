/*
 * Raises the static onLoad before completing, so listeners must be added earlier.
 */
#include "app/shell/boot/LoadFeatureStep.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(LoadFeatureStep);

void LoadFeatureStep::OnStep() {
    onLoad();
    Complete();
}
