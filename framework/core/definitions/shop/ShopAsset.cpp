/*
 * Finds shops and their layer entries, and removes a shop together with its definition.
 */
#include "framework/core/definitions/shop/ShopAsset.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/layers/LayerDetail.h"

namespace zelto {

REGISTER_CLASS(ShopAsset);

void ShopAsset::Describe(Fields& f) {
    BaseGroupAsset::Describe(f);
    Layered::Describe(f);
    f.Optional("shopDefinitions", shopDefinitions);
}

const ShopDetail* ShopAsset::FindShop(const ShopDefinition& definition) const {
    return FindBy(Shops(), &ShopDetail::definitionId, definition.id);
}

const ShopLayer* ShopAsset::GetShopLayer(const LayerDetail* layer, const ShopDetail& shop) const {
    // Null without a layer, for a shop with layers off, or when the layer has no entry for the
    // shop.
    return layer && shop.layerEnabled ? FindBy(layer->shops, &ShopLayer::shopId, shop.id) : nullptr;
}

void ShopAsset::RemoveShop(const ShopDetail& shop) {
    // The group goes last: `shop` may refer to the stored group, and its ids are read until then.
    RemoveDefinition(shop.definitionId);
    RemoveGroup(shop.id);
}

void ShopAsset::RemoveShop(const ShopDefinition& definition) {
    // The order is reversed here: `definition` may lie in shopDefinitions, and its id is needed
    // for both steps.
    if (const ShopDetail* shop = FindShop(definition)) RemoveGroup(shop->id);
    RemoveDefinition(definition.id);
}

void ShopAsset::RemoveDefinition(int id) {
    std::erase_if(shopDefinitions, [id](const ShopDefinition& definition) { return definition.id == id; });
}

} // namespace zelto
