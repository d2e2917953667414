// An item or a feature that a condition unlocks.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/core/definitions/progress/UnlockConditionDetail.h"

namespace zelto {

struct FeatureConfig;
struct ItemDetail;

enum class UnlockContentType { None = -1, Item, Feature };

struct UnlockContentDetail : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;

    const UnlockConditionDetail* UnlockCondition() const;
    // Leaves `conditionId` as it is.
    void SetUnlockCondition(const UnlockConditionDetail* condition) { chosenCondition = condition; }
    std::string UnlockConditionName() const;
    std::string UnlockConditionDisplayName() const;

    Sprite Icon() const;
    std::string DisplayName() const;
    // A node to copy: the item's own, or one made from the feature's template.
    Ref<Node> Prefab() const;

    UnlockContentType type = UnlockContentType::Item; // any other is a feature
    Sprite icon;
    int conditionId = NoId;
    int itemDefinitionId = NoId;
    int contentId = NoId;

private:
    const ItemDetail* Item() const;
    const FeatureConfig* Feature() const;

    const UnlockConditionDetail* chosenCondition = nullptr;
    mutable Ref<Node> featureView;
};

} // namespace zelto
