/*
 * Lists the stored fields of shops, their definitions and their offers, and lets a shop read its
 * name and item type from its definition. The definition is found by id in the ShopAsset
 * singleton, so GetDefinition reflects the catalogue as it stands at the call.
 */
#include "framework/core/definitions/shop/ShopDetail.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/shop/ShopAsset.h"

namespace zelto {

void ShopDefinition::Describe(Fields& f) {
    BaseDefinition::Describe(f);
    f.Optional("type", type);
    f.Optional("itemDefinitionId", itemDefinitionId);
}

void ShopRotateConfig::Describe(Fields& f) {
    f.Optional("enabled", enabled);
    f.Optional("maxSlot", maxSlot);
    f.Optional("period", period);
}

void ShopDetail::Describe(Fields& f) {
    BaseDetail::Describe(f);
    f.Optional("displayName", displayName);
    f.Optional("refreshConfig", refreshConfig);
    // This is List or Slot; what the shop sells is the type of its definition, read through
    // ItemType().
    f.Optional("type", type);
    f.Optional("prefab", prefab);
    f.Optional("activeOnLoad", activeOnLoad);
    f.Optional("replacePrefab", replacePrefab);
    f.Optional("layerEnabled", layerEnabled);
    f.Optional("sync", sync);
    f.Optional("removeItemOutStock", removeItemOutStock);
}

const ShopDefinition* ShopDetail::GetDefinition(int wantedId) const {
    // Defined here and not in the header, because ShopAsset.h itself includes ShopDetail.h.
    return ShopAsset::Ins()->FindShopDefinition(wantedId);
}

std::string ShopDetail::ToString() const {
    const ShopDefinition* definition = Definition();
    // A shop whose definition is not found falls back to its own name.
    return definition ? definition->name : name;
}

ShopItemType ShopDetail::ItemType() const {
    const ShopDefinition* definition = Definition();
    // A missing definition gives All, the same as the default of ShopDefinition.
    return definition ? definition->type : ShopItemType::All;
}

void ShopItemDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("shopId", shopId);
    f.Optional("icon", icon);
    f.Optional("filteredId", filteredId);
    f.Optional("contentId", contentId);
    f.Optional("contentValue", contentValue);
    f.Optional("quantity", quantity);
    f.Optional("slot", slot);
    f.Optional("prefab", prefab);
    f.Optional("kind", kind);
    // Decides what kind of record contentId refers to, so change the two together.
    f.Optional("type", type);
    f.Optional("price", price);
    f.Optional("trackingId", trackingId);
}

} // namespace zelto
