/*
 * Sets the orthographic size of the camera on its own node again each late update, so a resized
 * screen is followed.
 */
#include "games/tilematch/play/PileCameraFit.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"

namespace Match3 {

REGISTER_CLASS(PileCameraFit);

void PileCameraFit::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("width", width);
    f.Optional("height", height);
}

void PileCameraFit::OnLateUpdate() {
    const Ref<Camera> camera = Get<Camera>();
    const Vec2 screen = Screen::Size();
    if (!camera || screen.x <= 0 || screen.y <= 0) return;
    // With the default fields, 1080 by 1920 needs 5.2 * 1920 / 1080 = 9.24, so height 9.6 holds;
    // 1080 by 2400 needs 11.56 and draws back.
    camera->orthographicSize = std::max(height, width / 2 * screen.y / screen.x);
}

} // namespace Match3
