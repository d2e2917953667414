/*
 * Shows one tape symbol in a cell by switching between a plain node and a special image with text.
 * The authored sprite and gradient are kept at creation, so that a cell can go back to them after
 * showing a tease. Stretching and punching both write the scale of the same nodes, so the later
 * call wins.
 */
#include "app/features/slotmachine/UIReelItem.h"

#include "app/features/slotmachine/BonusPlate.h"
#include "app/features/slotmachine/MultiplierTextFx.h"
#include "engine/motion/Animator.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"

namespace Feature::SlotMachine {

REGISTER_CLASS(UIReelItem);

void UIReelItem::SetState(const Symbol& symbol) {
    state = symbol.state;
    normalNode->SetActive(state == ItemState::Normal);
    specialImage->SetActive(state == ItemState::Special);
    if (state != ItemState::Special) return;
    specialText->SetText(MultiplierText(symbol.value));
    // Sprite and gradient are set for each special symbol, or a reused cell would keep the look of
    // its last tease.
    specialImage->SetSprite(symbol.tease && teaseSprite ? teaseSprite : specialSprite);
    specialText->SetGradient(symbol.tease ? TextGradient::Vertical(teaseTextColor, teaseTextColor) : specialGradient);
}

void UIReelItem::SetStretch(float scaleY, float alpha) {
    normalNode->SetLocalScale({1, scaleY, 1});
    specialImage->GetNode().SetLocalScale({1, scaleY, 1});
    // The alpha goes on the item's own node, and so covers whichever symbol is shown.
    GetNode().GetOrAdd<CanvasGroup>()->SetAlpha(alpha);
}

void UIReelItem::Punch(float strength, float duration) {
    Node& shown = state == ItemState::Special ? specialImage->GetNode() : *normalNode;
    punch.Kill();
    // A punch killed halfway leaves an odd scale, which the next one would take as its base.
    shown.SetLocalScale(1);
    punch = Tween::PunchScale(shown, Vec3(strength), duration, {.vibrato = 6, .elasticity = 0.6f});
}

void UIReelItem::DOBounce() {
    if (animator) animator->SetTrigger("bounce");
}

BonusPlate& UIReelItem::Plate() const {
    return *Get<BonusPlate>();
}

void UIReelItem::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("normalNode", normalNode);
    f.Required("specialImage", specialImage);
    f.Required("specialText", specialText);
    f.Optional("animator", animator);
    f.Optional("teaseSprite", teaseSprite);
    f.Optional("teaseTextColor", teaseTextColor);
}

void UIReelItem::OnCreate() {
    // Read before SetState can put a tease's look in their place.
    specialSprite = specialImage->GetSprite();
    specialGradient = specialText->Look().gradient;
    SetState({});
}

} // namespace Feature::SlotMachine
