#include "framework/core/definitions/shop/IAPPackageAsset.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/layers/LayerDetail.h"

namespace zelto {

REGISTER_CLASS(IAPPackageAsset);

void IAPPackageAsset::Describe(Fields& f) {
    BaseGroupAsset::Describe(f);
    Layered::Describe(f);
    f.Optional("triggers", triggers);
}

const IAPPackage* IAPPackageAsset::Find(std::string_view productId) const {
    // An empty id names no package: it would match the first whose promotion id is empty, and grant that one.
    if (productId.empty()) return nullptr;
    for (const IAPPackage* package : Packages()) {
        if (package->ProductId() == productId || package->promotionProductId == productId) return package;
    }
    return nullptr;
}

const IAPPackageGroupLayer* IAPPackageAsset::GetIAPGroupLayer(int layerId, int groupId) const {
    const auto entryIn = [groupId](const LayerDetail* layer) {
        return layer ? FindBy(layer->iapPackageGroups, &IAPPackageGroupLayer::groupId, groupId) : nullptr;
    };
    const IAPPackageGroupLayer* entry = entryIn(GetLayerById(layerId));
    return entry && entry->iapLinkedLayer != NoId ? entryIn(GetLayerById(entry->iapLinkedLayer)) : entry;
}

} // namespace zelto
