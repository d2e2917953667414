/*
 * Shows a level goal as either an object with a count that falls to zero or a money bar that fills
 * towards a target, and lights the markers of the waves. `Setup` picks the form and stores the
 * target; `UpdateGoalProgress` then draws the numbers and the tick, so it has to follow `Setup`
 * before an item shows its new goal. The form also decides which node `Target` returns.
 */
#include "games/colourchain/ui/GoalItemUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/shell/common/GameUIManager.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/colourchain/play/GameRules.h"

namespace ZMR {

REGISTER_CLASS(GoalItemUI);
REGISTER_CLASS(UIWaveNode);

void GoalItemUI::Describe(Fields& f) {
    Component::Describe(f);
    // Both roots are required because `Setup` switches them without a test.
    f.Required("collectObjectRoot", collectObjectRoot);
    f.Required("collectMoneyRoot", collectMoneyRoot);
    f.Optional("objectIconImage", objectIconImage);
    f.Optional("objectCountText", objectCountText);
    f.Optional("objectTickNode", objectTickNode);
    f.Optional("moneyFillBarImage", moneyFillBarImage);
    f.Optional("moneyCurrentText", moneyCurrentText);
    f.Optional("moneyTargetText", moneyTargetText);
    f.Optional("moneyTickNode", moneyTickNode);
}

void GoalItemUI::Setup(GoalType type, const Sprite& sprite, int target) {
    activeGoalType = type;
    targetValue = target;
    lastValue = -1;
    const bool money = type == GoalType::CollectMoney;
    collectObjectRoot->SetActive(!money);
    collectMoneyRoot->SetActive(money);
    if (money) {
        if (moneyTargetText) moneyTargetText->SetText(GameUIManager::CommaFormat(target));
        if (moneyFillBarImage) moneyFillBarImage->SetFillAmount(0);
    } else if (sprite && objectIconImage) {
        iconSprite = sprite;
        objectIconImage->SetSprite(sprite);
    }
}

void GoalItemUI::UpdateGoalProgress(int value, bool animate) {
    if (activeGoalType == GoalType::CollectMoney) {
        if (moneyCurrentText) moneyCurrentText->SetText(GameUIManager::CommaFormat(value));
        // 250 of 1000 fills a quarter; a sum past the target stays at 1, and a target of 0 gives a
        // full bar instead of a division by zero.
        const float fill = targetValue > 0
                               ? std::clamp(static_cast<float>(value) / static_cast<float>(targetValue), 0.0f, 1.0f)
                               : 1.0f;
        if (moneyFillBarImage) moneyFillBarImage->SetFillAmount(fill);
        if (moneyTickNode) moneyTickNode->SetActive(value >= targetValue);
        return;
    }
    const bool done = value < 1;
    if (objectCountText) {
        objectCountText->SetText(fmt::format("{}", value));
        objectCountText->GetNode().SetActive(!done);
    }
    if (objectTickNode) objectTickNode->SetActive(done);
    if (objectIconImage) {
        const Ref<Image> image = objectIconImage;
        const Color from = image->GetColor();
        const float to = done ? 0.5f : 1.0f;
        // Two fades on one icon would fight over its alpha, so the earlier one is stopped; the new
        // one starts from the alpha reached so far.
        Tween::Kill(Ref<Node>(&image->GetNode()));
        if (from.a != to) {
            Tween::Float(Ref<Node>(&image->GetNode()), from.a, to, 0.3f, [image](float a) {
                if (image) image->SetColor(image->GetColor().WithAlpha(a));
            });
        }
    }
    lastValue = value;
}

// Falls back to the root of the active form when its image is not bound.
Ref<Node> GoalItemUI::Target() const {
    if (activeGoalType == GoalType::CollectMoney)
        return moneyFillBarImage ? Ref<Node>(&moneyFillBarImage->GetNode()) : collectMoneyRoot;
    return objectIconImage ? Ref<Node>(&objectIconImage->GetNode()) : collectObjectRoot;
}

void UIWaveNode::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("icon", icon);
    f.Optional("completedSprite", completedSprite);
}

void UIWaveNode::SetState(int index, int currentIndex) {
    icon->GetNode().SetLocalScale(1.0f);
    // `index` counts from 0, so with `currentIndex` 2 the markers 0 and 1 are lit and marker 2 is
    // hidden.
    if (index >= currentIndex) {
        icon->GetNode().SetActive(false);
        return;
    }
    icon->GetNode().SetActive(true);
    if (completedSprite) icon->SetSprite(completedSprite);
}

} // namespace ZMR
