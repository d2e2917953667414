/*
 * Drives the small widgets of both matching modes: nodes swap visibility, steps grow in, an
 * animation wobbles and a template is copied into a pool. The scene may leave out any described
 * field, so methods test a reference before using it or first look for it on their own node or its
 * children. The two tweened widgets keep their running tween and kill it when they are enabled
 * again, so that runs don't overlap. What lies in tilematch::widgets is registered through a
 * subclass in each mode.
 */
#include "games/tilematch/widgets/UIKit.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"

namespace tilematch::widgets {

// The body stands here and not in the header, so only this file can instantiate it. A new class
// built on the template won't link until it is instantiated here too, as the registrations below
// do for both modes.
template <class Self>
void MaskRaycastHandlerOf<Self>::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("maskRaycastImg", maskRaycastImg);
}

void HideWhenEnable::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("objectsToHide", objectsToHide);
    f.Optional("objectsToEnableTogether", objectsToEnableTogether);
}

// Empty entries are skipped. A node in both lists follows objectsToEnableTogether, because that
// loop runs last.
void HideWhenEnable::Swap(bool enabled) {
    for (const Ref<Node>& node : objectsToHide) {
        if (node) node->SetActive(!enabled);
    }
    for (const Ref<Node>& node : objectsToEnableTogether) {
        if (node) node->SetActive(enabled);
    }
}

void UIShowSteps::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("steps", steps);
    f.Optional("delayTime", delayTime);
    f.Optional("scaleDuration", scaleDuration);
    f.Optional("intervalDuration", intervalDuration);
}

void UIShowSteps::OnEnable() {
    // Drops reveals still pending from an earlier enable, which would otherwise show steps that
    // are hidden again below.
    reveal.Kill();
    stepsOldScale.clear();
    for (const Ref<Node>& step : steps) {
        // An empty step still takes a place, so that stepsOldScale[i] belongs to steps[i] in the
        // calls below.
        stepsOldScale.push_back(step ? step->LocalScale() : Vec3(1));
        if (!step) continue;
        step->SetActive(false);
        step->SetLocalScale(Vec3(0));
    }
    reveal = Tween::Sequence(this).ThenWait(delayTime);
    // Step i starts after delayTime + (i + 1) * intervalDuration. With the defaults 0, 0.2 and 0.2
    // the third step starts at 0.6 s, just as the second has finished growing. The calls read
    // steps and stepsOldScale when they fire, so neither list may shrink while the reveal runs.
    for (size_t i = 0; i < steps.size(); ++i) {
        reveal.ThenWait(intervalDuration).ThenCall(this, [this, i] {
            const Ref<Node> step = steps[i];
            if (!step) return;
            step->SetActive(true);
            Tween::Scale(step, stepsOldScale[i], scaleDuration);
        });
    }
}

void FloatRange::Describe(Fields& f) {
    f.Optional("min", min);
    f.Optional("max", max);
}

void UIBubbleAnimation::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("animator", animator);
    f.Optional("speedValue", speedValue);
    f.Optional("rotateSpeedValue", rotateSpeedValue);
}

void UIBubbleAnimation::OnEnable() {
    if (!animator) animator = Get<Animator>();
    if (animator) animator->SetSpeed(Random::Effects().Range(speedValue.min, speedValue.max));
    // The wobble goes on while its node is hidden, so a new one would turn beside it.
    wobble.Kill();
    Wobble();
}

// Each turn draws its own duration and angle and starts the next from its completion, so the chain
// has no end of its own: it goes on until wobble is killed.
void UIBubbleAnimation::Wobble() {
    RandomStream& random = Random::Effects();
    const float duration = random.Range(rotateSpeedValue.min, rotateSpeedValue.max);
    const int angle = random.Range(-20, 20);
    const float turn = static_cast<float>(angle) + GetNode().LocalRotation().z;
    wobble =
        Tween::LocalRotate(&GetNode(), Vec3(0, 0, turn), duration).Relative().OnComplete(this, [this] { Wobble(); });
}

void UICustomButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("image", image);
    f.Optional("rectTransform", rectTransform);
    f.Optional("text", text);
}

void UICustomButton::OnCreate() {
    if (!button) button = Get<Button>();
    if (!image) image = Get<Image>();
    if (!rectTransform) rectTransform = &GetNode();
    if (!text) text = GetNode().GetInChildren<Label>(Search::IncludeInactive);
}

} // namespace tilematch::widgets

namespace Match3 {

REGISTER_CLASS(MaskRaycastHandler);
REGISTER_CLASS(UIPoolingObjects);
REGISTER_CLASS(UINode);

void UIPoolingObjects::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("objectAmonut", objectAmonut);
    f.Optional("poolingTransform", poolingTransform);
    f.Optional("objectPool", objectPool);
}

// A positive amount replaces the authored count; zero or less keeps it. The template itself joins
// the pool ahead of its copies: Pooling(3, 1) adds four entries, the template and then "Object -
// 0" to "Object - 2", all inactive.
void UIPoolingObjects::Pooling(int amount, float scaleValue) {
    if (amount > 0) objectAmonut = amount;
    if (!objectPool) return;
    objectPools.push_back(objectPool);
    objectPool->SetActive(false);
    for (int i = 0; i < objectAmonut; ++i) {
        const Ref<Node> copy = Clone(*objectPool, poolingTransform ? NodeRef(poolingTransform) : NodeRef());
        copy->SetName(fmt::format("Object - {}", i));
        copy->SetActive(false);
        copy->SetLocalScale({scaleValue, scaleValue, 0});
        objectPools.push_back(copy);
    }
}

void UINode::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("image", image);
    f.Optional("nodeText", nodeText);
}

void UINode::OnCreate() {
    if (!image) image = GetNode().GetInChildren<Image>(Search::IncludeInactive);
    if (!nodeText) nodeText = GetNode().GetInChildren<Label>(Search::IncludeInactive);
}

} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(MaskRaycastHandler);
// Its behaviour comes from the shell's global class of the same name; only the mode's name for it
// is added here.
REGISTER_CLASS(UICustomTabItem);
REGISTER_CLASS(HideWhenShowPopup);
REGISTER_CLASS(UIAnimatorHelper);
REGISTER_CLASS(UIElement);
REGISTER_CLASS(OnAnimEnter);

void HideWhenShowPopup::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("gameNode", gameNode);
}

// Popups are polled at every update rather than listened to. The comparison keeps SetActive to the
// updates where the state really changes.
void HideWhenShowPopup::OnUpdate() {
    if (!gameNode) return;
    const bool shown = !Popups::AnyVisible();
    if (gameNode->IsActiveSelf() != shown) gameNode->SetActive(shown);
}

void UIAnimatorHelper::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("animator", animator);
    // Scene data reaches these methods by the strings, which must therefore stay as they are if a
    // method is renamed.
    f.Action("EnableAnimator", &UIAnimatorHelper::EnableAnimator);
    f.Action("DisableAnimator", &UIAnimatorHelper::DisableAnimator);
}

void UIAnimatorHelper::EnableAnimator() {
    if (animator) animator->SetEnabled(true);
}

void UIAnimatorHelper::DisableAnimator() {
    if (animator) animator->SetEnabled(false);
}

void UIElement::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("elementIcon", elementIcon);
    f.Optional("elementNameText", elementNameText);
}

void OnAnimEnter::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("OnStateEnter", &OnAnimEnter::OnStateEnter);
}

// Draws a new delay at each entry, so one object also varies from one pass to the next. Without an
// animator on the node nothing happens.
void OnAnimEnter::OnStateEnter() {
    if (const Ref<Animator> animator = Get<Animator>())
        animator->SetFloat("Delay", Random::Effects().Range(0.1f, 1.0f));
}

void UIElement::OnCreate() {
    if (!elementIcon) elementIcon = GetNode().GetInChildren<Image>(Search::IncludeInactive);
    if (!elementNameText) elementNameText = GetNode().GetInChildren<Label>(Search::IncludeInactive);
}

} // namespace Ziriz2

namespace Match3 {
REGISTER_CLASS(HideWhenEnable);
REGISTER_CLASS(UIShowSteps);
REGISTER_CLASS(UIBubbleAnimation);
REGISTER_CLASS(UICustomButton);
} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(HideWhenEnable);
REGISTER_CLASS(UIShowSteps);
REGISTER_CLASS(UIBubbleAnimation);
REGISTER_CLASS(UICustomButton);
} // namespace Ziriz2
