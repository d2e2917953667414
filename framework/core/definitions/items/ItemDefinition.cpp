/*
 * Binds an item kind's settings to their content keys, after those of the base definition. An
 * omitted key leaves the default from the struct, so a kind with no authored capacity stays at -1,
 * which is unlimited.
 */
#include "framework/core/definitions/items/ItemDefinition.h"

#include "engine/content/Fields.h"

namespace zelto {

void ItemDefinition::Describe(Fields& f) {
    BaseObjectDefinition::Describe(f);
    f.Optional("unlockedByProgress", unlockedByProgress);
    f.Optional("init", init);
    f.Optional("capacity", capacity);
    f.Optional("uiPrefab", uiPrefab);
    f.Optional("sellInShop", sellInShop);
    f.Optional("storageType", storageType);
    f.Optional("drawMethod", drawMethod);
    f.Optional("itemFilter", itemFilter);
    f.Optional("showDisplayName", showDisplayName);
    f.Optional("showInitAmount", showInitAmount);
    f.Optional("showCapacity", showCapacity);
    f.Optional("scriptableCastName", scriptableCastName);
    f.Optional("showExtended", showExtended);
}

} // namespace zelto
