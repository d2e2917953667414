/*
 * Plays one icon's part in a burst and then returns it to the pool. Either animation picks the
 * sprite and switches the node on, moves it, and finishes in ResetItem, which switches it off. For
 * a gain the caller must place the node first, while a spend places it on the counter itself.
 */
#include "app/shell/flying/UICurrencyAnimationItem.h"

#include "app/shell/flying/WorldUnit.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"

namespace {

constexpr float GainScatterUnits = 3;
constexpr float GainStepSeconds = 0.25f;
constexpr float SpendScatterUnits = 1.5f;
constexpr float SpendSeconds = 0.5f;

} // namespace

REGISTER_CLASS(UICurrencyAnimationItem);

void UICurrencyAnimationItem::DoExploreAndMoveAnimation(const UICurrencyAnimationTarget& target, float delay) {
    PrepareItemImage(target.type);
    Node& node = GetNode();
    // The counter's position is read here, when the chain is built, so a counter that moves during
    // the wait isn't followed.
    Tween::Move(node, node.Position() + RandomScatter(node, GainScatterUnits), GainStepSeconds)
        .Ease(Ease::OutCubic)
        .ThenWait(delay)
        .Then(Tween::Move(node, Vec3(Vec2(target.GetNode().Position()), 0), GainStepSeconds))
        .OnComplete({this, &UICurrencyAnimationItem::ResetItem});
}

void UICurrencyAnimationItem::DoExploreAndDisappearAnimation(const UICurrencyAnimationTarget& target) {
    Node& node = GetNode();
    node.SetPosition(target.GetNode().Position());
    PrepareItemImage(target.type);
    Tween::Move(node, Vec3(Vec2(node.Position() + RandomScatter(node, SpendScatterUnits)), 0), SpendSeconds)
        .Ease(Ease::OutCubic)
        .OnComplete({this, &UICurrencyAnimationItem::ResetItem});
}

void UICurrencyAnimationItem::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("moneySprite", moneySprite);
    f.Required("expSprite", expSprite);
    f.Required("objImg", objImg);
}

void UICurrencyAnimationItem::PrepareItemImage(UIAnimationTarget type) {
    // Whatever isn't Money gets the experience sprite.
    objImg->SetSprite(type == UIAnimationTarget::Money ? moneySprite : expSprite);
    SetActive(true);
}

// Being inactive is what marks the icon as free to UICurrencyMoveAnimation, so this has to be the
// last step of both animations.
void UICurrencyAnimationItem::ResetItem() {
    GetNode().SetLocalPosition(Vec3(0));
    SetActive(false);
}
