/*
 * Fills a widget from a granted reward, which must not be null. SetData may run again on the same
 * widget, since the container is emptied before a new copy goes in.
 */
#include "framework/ui/rewards/UIConsumedReward.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "framework/core/nodes/GameObjectExt.h"
#include "framework/core/texts/NumberExt.h"

namespace zelto {

namespace {

constexpr int AmountDigits = 6;

} // namespace

REGISTER_CLASS(UIConsumedReward);

void UIConsumedReward::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("nameText", nameText);
    f.Optional("amountText", amountText);
    f.Optional("icon", icon);
    f.Optional("prefabContainer", prefabContainer);
}

void UIConsumedReward::SetData(const std::shared_ptr<ConsumedReward>& result) {
    rewardResult = result;
    if (nameText) nameText->SetText(result->name);
    // The "x" is fixed here, while UIReward leaves it to prefixX.
    if (amountText) amountText->SetText("x" + NumberExt::ToShortString(result->amount, AmountDigits));
    if (icon) icon->SetSprite(result->icon);
    if (!prefabContainer) return;

    // Comes before the prefab check, so that a reward without a node does not leave the previous
    // reward's copy on show.
    GameObjectExt::RemoveAllChildren(prefabContainer);
    if (!result->prefab) return;
    rewardPrefab = Clone(result->prefab, prefabContainer);
    rewardPrefab->SetAnchoredPosition(Vec2(0));
}

} // namespace zelto
