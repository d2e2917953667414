/*
 * Holds a group's rotation deadline and the layer whose rewards its packages use. UpdateLayer
 * stores the active layer's id, and GetRewards reads the stored id instead of asking for the
 * active layer. A change of the active layer therefore leaves the variants alone until UpdateLayer
 * runs again, as it does at a rotation.
 */
#include "framework/store/packages/InStorePackageGroup.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/definitions/layers/LayerDetail.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"

namespace zelto {

InStorePackageGroup::InStorePackageGroup(const IAPPackageGroup& definition)
    : GroupObject(definition), refreshTime(definition.id) {}

void InStorePackageGroup::Describe(Fields& f) {
    GroupObject::Describe(f);
    f.Optional("layerId", layerId);
    f.Optional("refreshTime", refreshTime);
}

const IAPPackageGroup* InStorePackageGroup::GetDetail() const {
    return IAPPackageAsset::Ins()->FindGroup(Id());
}

bool InStorePackageGroup::UnifyProductId() {
    return GlobalConfig::Ins()->unifyProductId;
}

void InStorePackageGroup::UpdateLayer() {
    const LayerDetail* layer = IAPPackageAsset::Ins()->GetActiveLayer();
    layerId = layer ? layer->id : NoId;
}

// The result refers into the layer or into package itself, so package must outlive it. A package
// that the layer doesn't list falls back to its own rewards.
const std::vector<RewardDetail>& InStorePackageGroup::GetRewards(const IAPPackage& package) const {
    const IAPPackageGroupLayer* layer =
        layerId == NoId ? nullptr : IAPPackageAsset::Ins()->GetIAPGroupLayer(layerId, Id());
    if (!layer) return package.rewards;
    const auto entry = std::ranges::find(layer->packages, package.id, &IAPPackageLayer::iapPackageId);
    return entry == layer->packages.end() ? package.rewards : entry->rewards;
}

} // namespace zelto
