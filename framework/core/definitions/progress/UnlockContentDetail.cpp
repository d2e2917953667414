/*
 * Presents an unlockable item or feature under one set of getters. Item and Feature split on
 * `type`, so at most one of them gives a result, and the icon, name and prefab come from whichever
 * does. When contentId names nothing, both are null and the getters fall back to an empty value.
 */
#include "framework/core/definitions/progress/UnlockContentDetail.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/core/definitions/items/ItemAsset.h"
#include "framework/core/definitions/progress/UnlockContentAsset.h"

namespace zelto {

void UnlockContentDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("type", type);
    f.Optional("icon", icon);
    f.Optional("conditionId", conditionId);
    f.Optional("itemDefinitionId", itemDefinitionId);
    f.Optional("contentId", contentId);
}

const UnlockConditionDetail* UnlockContentDetail::UnlockCondition() const {
    // A condition set by SetUnlockCondition wins over conditionId, and setting null brings
    // conditionId back into force. With neither, the null chosenCondition is returned without a
    // lookup.
    if (chosenCondition || conditionId == NoId) return chosenCondition;
    return UnlockContentAsset::Ins()->FindCondition(conditionId);
}

std::string UnlockContentDetail::UnlockConditionName() const {
    const UnlockConditionDetail* condition = UnlockCondition();
    return condition ? condition->name : NoConditionName;
}

std::string UnlockContentDetail::UnlockConditionDisplayName() const {
    const UnlockConditionDetail* condition = UnlockCondition();
    return condition ? condition->displayName : NoConditionName;
}

Sprite UnlockContentDetail::Icon() const {
    // The content's own icon overrides that of the item or feature.
    if (icon) return icon;
    if (const ItemDetail* item = Item()) return item->icon;
    return Feature() ? Feature()->icon : Sprite();
}

std::string UnlockContentDetail::DisplayName() const {
    if (const ItemDetail* item = Item()) return item->displayName;
    return Feature() ? Feature()->displayName : "";
}

Ref<Node> UnlockContentDetail::Prefab() const {
    if (const ItemDetail* item = Item()) return item->UIPrefab();
    const FeatureConfig* feature = Feature();
    // The feature's template is instantiated on the first call that finds one, and the node is
    // kept in the mutable featureView. Later calls return that same node, so a change made to it
    // would show up for every caller.
    if (!featureView && feature && feature->uiPrefab) featureView = feature->uiPrefab.Instantiate(UIPrefabContainer());
    return featureView;
}

const ItemDetail* UnlockContentDetail::Item() const {
    return type == UnlockContentType::Item ? ItemAsset::Ins()->Find(contentId) : nullptr;
}

const FeatureConfig* UnlockContentDetail::Feature() const {
    // A type of None is looked up as a feature too.
    return type == UnlockContentType::Item ? nullptr : GameDefinitionAsset::Ins()->FindFeature(contentId);
}

} // namespace zelto
