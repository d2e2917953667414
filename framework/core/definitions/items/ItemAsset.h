// The catalogue of items, their kinds and the tables they are drawn from.
#pragma once

#include <functional>

#include "framework/core/definitions/items/ItemDetail.h"
#include "framework/core/definitions/items/RandomDetail.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace zelto {

struct UnlockConditionDetail;

// Owns the definitions, items and random tables by value. Look-ups give pointers into these
// vectors, which adding to or erasing from them can leave dangling.
class ItemAsset : public SingletonScriptObject<ItemAsset> {
public:
    using Selector = std::function<bool(const ItemDetail&)>;
    using ItemList = std::vector<const ItemDetail*>;

    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;
    // Drops the items whose kind is gone.
    void Init() override;

    // Null when nothing matches, as with the other single look-ups.
    const ItemDefinition* FindDefinition(int id) const;
    const ItemDefinition* FindDefinition(std::string_view name) const;
    const ItemDetail* Find(int id) const;
    const RandomDetail* FindRandomDetail(int itemRandomId) const;

    // A null definition gives an empty list, and an empty selector accepts every item of the kind.
    ItemList FindByDefinition(const ItemDefinition* definition, const Selector& selector = {}) const;
    ItemList FindByDefinition(int definitionId) const;
    ItemList FindByDefinition(std::string_view itemDefinitionName, const Selector& predicate = {}) const;
    ItemList FindByUnlockCondition(const UnlockConditionDetail& unlockCondition) const;

    // Removes the items of that kind, while the definition itself stays listed.
    void RemoveItemByDefinition(const ItemDefinition& itemDefinition);
    // Leaves the definitions and random tables in place.
    void Clear() { items.clear(); }

    std::vector<ItemDefinition> definitions;
    std::vector<ItemDetail> items;
    std::vector<RandomDetail> itemRandoms;
};

} // namespace zelto
