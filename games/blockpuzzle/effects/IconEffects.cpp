/*
 * Animates icons through tweens: a looping motion that starts whenever its component is enabled,
 * and a single pop that hides itself. UIIconAnimation picks its motion from animType and relies on
 * the scale recorded in OnCreate. LikeEffect is started from outside through Init, which switches
 * its node on and lets the sequence switch it off.
 */
#include "games/blockpuzzle/effects/IconEffects.h"

#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

namespace tevrinquass {

REGISTER_CLASS(UIIconAnimation);
REGISTER_CLASS(LikeEffect);

void UIIconAnimation::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("animType", animType);
    f.Optional("duration", duration);
    f.Optional("scale", scale);
    f.Optional("ringImage", ringImage);
}

void UIIconAnimation::OnCreate() {
    initScale = GetNode().LocalScale();
}

void UIIconAnimation::OnEnable() {
    PlayAnim();
}

// Loops have no end of their own, so they are killed here; the ring's fade is bound to the image
// and needs its own kill.
void UIIconAnimation::OnDisable() {
    Tween::Kill(GetNode());
    if (ringImage) Tween::Kill(*ringImage);
}

void UIIconAnimation::PlayAnim() {
    switch (animType) {
        case AnimType::Scale:
            return ScaleAnim();
        case AnimType::Rotate:
            return RotateAnim();
        case AnimType::RingImage:
            return RingImageAnim();
        case AnimType::None:
            return;
    }
}

void UIIconAnimation::ScaleAnim() {
    Tween::Kill(GetNode());
    // Going back to the recorded scale keeps replays from building on a half-grown icon: at scale
    // 1.2, the peak is always 1.2 times initScale.
    GetNode().SetLocalScale(initScale);
    Tween::Scale(GetNode(), initScale * scale, duration).Ease(Ease::InOutSine).Yoyo().Unscaled();
}

void UIIconAnimation::RotateAnim() {
    Tween::Kill(GetNode());
    // Starting from no rotation, a full 360 degree turn ends where it began, so the restart shows
    // no jump.
    GetNode().SetLocalRotation(Quat(1, 0, 0, 0));
    Tween::LocalRotate(GetNode(), Vec3(0, 0, 360), duration, Turn::Beyond360)
        .Ease(Ease::Linear)
        .Loops(Tween::Forever, LoopKind::Restart);
}

void UIIconAnimation::RingImageAnim() {
    if (!ringImage) return;
    ScaleAnim();
    Color colour = ringImage->GetColor();
    colour.a = 0;
    ringImage->SetColor(colour);
    Tween::Fade(*ringImage, 0.8f, duration).Ease(Ease::InOutSine).Yoyo().Unscaled();
}

void LikeEffect::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("icon", icon);
    f.Optional("duration", duration);
}

void LikeEffect::Init(const Sprite& sprite, Vec3 scale) {
    icon->SetSprite(sprite);
    Node& node = icon->GetNode();
    Tween::Kill(node);
    GetNode().SetActive(true);
    node.SetLocalScale(0);
    // With the default duration of 0.4, the icon overshoots to 1.1 times its scale in 0.32
    // seconds, settles in 0.08, and holds for 0.2 before hiding.
    Tween::Sequence(this)
        .Then(Tween::Scale(node, scale * 1.1f, 0.8f * duration))
        .Then(Tween::Scale(node, scale, 0.2f * duration))
        .ThenWait(0.2f)
        .ThenCall(this, [this] { GetNode().SetActive(false); });
}

void LikeEffect::Init(const TileColor& tileColor, Vec3 scale, Vec3 position) {
    GetNode().SetPosition(position);
    Init(tileColor.LikeIcon, scale);
}

} // namespace tevrinquass
