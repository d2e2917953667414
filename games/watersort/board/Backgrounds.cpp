/*
 * Derives a node's position or scale from the orthographic camera's half height and aspect. The
 * base OnCreate takes the main camera and runs the subclass's Apply, which leaves the node
 * untouched when there is no camera. Apply reads the camera afresh, so another call follows a
 * changed camera size.
 */
#include "games/watersort/board/Backgrounds.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace CoreKavo {

REGISTER_CLASS(BackgroundAutoAlign);
REGISTER_CLASS(BackgroundAutoScaler);
REGISTER_CLASS(CameraRatioScaler);

void BaseTransLayout::OnCreate() {
    cam = Camera::Main();
    Apply();
}

Ref<Camera> BaseTransLayout::Cam() {
    if (!cam) cam = Camera::Main();
    return cam;
}

void BackgroundAutoAlign::Describe(Fields& f) {
    BaseTransLayout::Describe(f);
    f.Optional("anchor", anchor);
    f.Optional("yOffset", yOffset);
}

void BackgroundAutoAlign::Apply() {
    const Ref<Camera> camera = Cam();
    if (!camera) return;
    const float h = HalfHeight(*camera);
    const float w = Width(*camera);
    Vec3 at = camera->GetNode().Position();
    // With a half height of 10 and an aspect of 0.5 the visible width is 10, so Top adds 10 to y
    // while Left takes 5 from x.
    switch (anchor) {
        case BGAnchor::Top:
            at.y += h;
            break;
        case BGAnchor::Bottom:
            at.y -= h;
            break;
        case BGAnchor::Left:
            at.x -= w / 2;
            break;
        case BGAnchor::Right:
            at.x += w / 2;
            break;
        case BGAnchor::Center:
            break;
    }
    // yOffset counts for every anchor, Left and Right included, and z is set to 0 rather than
    // taken from the camera.
    GetNode().SetPosition({at.x, at.y + yOffset, 0});
}

void BackgroundAutoScaler::Describe(Fields& f) {
    BaseTransLayout::Describe(f);
    f.Optional("scaleMultiplier", scaleMultiplier);
    f.Optional("paddingTop", paddingTop);
    f.Optional("paddingBottom", paddingBottom);
    f.Optional("paddingLeft", paddingLeft);
    f.Optional("paddingRight", paddingRight);
}

void BackgroundAutoScaler::OnCreate() {
    // The image must be fetched before the base OnCreate, which calls Apply at once; without sr,
    // Apply returns and the sprite stays unscaled.
    sr = Get<Image>();
    BaseTransLayout::OnCreate();
}

void BackgroundAutoScaler::Apply() {
    const Ref<Camera> camera = Cam();
    if (!camera || !sr) return;
    const Vec2 sprite = sr->NativeSize();
    if (sprite.x <= 0 || sprite.y <= 0) return;
    const float sx = (Width(*camera) + paddingLeft + paddingRight) / sprite.x;
    const float sy = (2 * HalfHeight(*camera) + paddingTop + paddingBottom) / sprite.y;
    // The larger ratio covers both directions: an unpadded 10 by 20 view and a 5 by 5 sprite give
    // 2 and 4, so 4 is used and the width overflows.
    const float s = scaleMultiplier * std::max(sx, sy);
    GetNode().SetLocalScale({s, s, 1});
}

void CameraRatioScaler::Describe(Fields& f) {
    BaseTransLayout::Describe(f);
    f.Optional("baseCameraSize", baseCameraSize);
    f.Optional("baseScale", baseScale);
    f.Optional("runEveryFrame", runEveryFrame);
}

void CameraRatioScaler::Apply() {
    const Ref<Camera> camera = Cam();
    // A base size of 0 would divide by zero below. With the default of 10, a camera size of 12
    // gives 1.2 times baseScale.
    if (!camera || baseCameraSize == 0) return;
    GetNode().SetLocalScale(baseScale * (HalfHeight(*camera) / baseCameraSize));
}

} // namespace CoreKavo
