/*
 * Searches by name in every update until the canvas has a camera, so one that is created later is
 * still found.
 */
#include "app/shell/developer/FindCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(FindCamera);

void FindCamera::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("cameraName", cameraName);
}

void FindCamera::OnUpdate() {
    const Ref<Canvas> canvas = Get<Canvas>();
    if (!canvas || canvas->GivenCamera()) return;
    for (const Ref<Camera>& camera : Camera::All()) {
        // The first camera with the name is taken.
        if (camera->GetNode().Name() == cameraName) return canvas->SetWorldCamera(camera);
    }
}
