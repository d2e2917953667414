/*
 * Shows a flying icon's picture and starts its effects, skipping parts that aren't assigned. The
 * empty flag starts false and is set by Disable; SetData clears it but doesn't switch the node
 * back on.
 */
#include "app/shell/flying/UIPoint.h"

#include "engine/render/Image.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(UIPoint);

void UIPoint::SetData(const Sprite& icon) {
    isEmpty = false;
    if (iconImage) iconImage->SetSprite(icon);
}

void UIPoint::Disable() {
    SetActive(false);
    isEmpty = true;
}

void UIPoint::PlayAppearEffect() {
    if (appearEffect) appearEffect->Play();
}

void UIPoint::PlayDisappearEffect() {
    if (disappearEffect) disappearEffect->Play();
}

void UIPoint::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("iconImage", iconImage);
    f.Optional("appearEffect", appearEffect);
    f.Optional("disappearEffect", disappearEffect);
}
