/*
 * Looks up a camera by name among the active ones and hands it to the canvas on the same node.
 */
#include "games/colourchain/tutorial/FindCameraTutorial.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "games/colourchain/tutorial/TutorialManagerExt.h"

namespace ZMR {

REGISTER_CLASS(FindCameraTutorial);

void FindCameraTutorial::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("uiCameraName", uiCameraName);
    f.Optional("worldCameraName", worldCameraName);
    f.Optional("_tManager", _tManager);
}

Ref<Canvas> FindCameraTutorial::CanvasOfNode() {
    // A canvas not found is looked for again on the next call.
    if (!_canvas) _canvas = GetNode().Get<Canvas>();
    return _canvas;
}

void FindCameraTutorial::SetCanvasCamera(bool useWorldCamera) {
    const Ref<Canvas> canvas = CanvasOfNode();
    if (!canvas) return;
    const std::string& wanted = useWorldCamera ? worldCameraName : uiCameraName;
    Ref<Camera> found;
    for (const Ref<Camera>& camera : Camera::All()) {
        // Inactive cameras are passed over even if the name fits; of several matches the first in
        // the list wins.
        if (camera && camera->IsActiveAndEnabled() && camera->GetNode().Name() == wanted) {
            found = camera;
            break;
        }
    }
    // Set even when nothing matched, so an earlier camera is not kept.
    canvas->SetWorldCamera(found);
}

void FindCameraTutorial::RefreshCanvasCamera() {
    if (_tManager && _tManager->IsTutorialPlaying()) Log::Info("Find Camera Tutorial");
}

} // namespace ZMR
