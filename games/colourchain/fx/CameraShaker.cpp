/*
 * Shakes its own node around a stored rest point. Each shake first kills the node's tweens and
 * puts it back on that point, so shakes replace one another instead of adding up. The component
 * made last is reached through a file-wide pointer that is set on creation and cleared on
 * destruction.
 */
#include "games/colourchain/fx/CameraShaker.h"

#include "engine/motion/Tween.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/scene/SceneFields.h"

namespace ZMR {

REGISTER_CLASS(CameraShaker);

namespace {

CameraShaker* instance = nullptr;

} // namespace

CameraShaker* CameraShaker::Ins() {
    return instance;
}

void CameraShaker::OnCreate() {
    instance = this;
    basePos = GetNode().Position();
}

void CameraShaker::OnDestroy() {
    // A newer shaker may already hold the pointer, and the end of an older one must not clear it.
    if (instance == this) instance = nullptr;
}

void CameraShaker::SetBasePos(Vec3 position) {
    // Stores the point without moving the node; a shake under way still ends at the point it began
    // with.
    basePos = position;
}

void CameraShaker::ShakeVertical(float strength, float duration) {
    const Ref<Node> node(&GetNode());
    Tween::Kill(node);
    node->SetPosition(basePos);
    // With strength 2 the node goes 2 above the base, then 1 below, then back, in 40, 30 and 30
    // percent of the duration.
    Tween::Sequence(node)
        .Then(Tween::MoveY(node, basePos.y + strength, 0.4f * duration).Ease(Ease::OutQuad))
        .Then(Tween::MoveY(node, basePos.y - 0.5f * strength, 0.3f * duration).Ease(Ease::InQuad))
        .Then(Tween::MoveY(node, basePos.y, 0.3f * duration).Ease(Ease::OutQuad));
}

void CameraShaker::ShakeHorizontal(float strength, float duration) {
    const Ref<Node> node(&GetNode());
    Tween::Kill(node);
    node->SetPosition(basePos);
    const float step = 0.25f * duration;
    Tween::Sequence(node)
        .Then(Tween::MoveX(node, basePos.x - strength, step).Ease(Ease::OutQuad))
        .Then(Tween::MoveX(node, basePos.x + strength, step).Ease(Ease::OutQuad))
        .Then(Tween::MoveX(node, basePos.x - 0.5f * strength, step).Ease(Ease::OutQuad))
        .Then(Tween::MoveX(node, basePos.x, step).Ease(Ease::OutQuad));
}

void CameraShaker::Shake(float duration, float strength) {
    const Ref<Node> node(&GetNode());
    Tween::Kill(node);
    node->SetPosition(basePos);
    const Vec3 base = basePos;
    Tween::ShakePosition(node, Vec3(strength), duration, engine::Shake{})
        .Ease(Ease::OutQuad)
        .OnComplete(node, [node, base] { node->SetPosition(base); });
}

} // namespace ZMR
