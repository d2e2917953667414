/*
 * Holds the look-ups over the item catalogue, and the steps that check and prune it. Validate
 * reports an item whose definition is missing, while Init drops it. The look-ups search the lists
 * afresh on each call and return pointers into them, so nothing needs re-indexing after a change,
 * but pointers got earlier don't outlast one.
 */
#include "framework/core/definitions/items/ItemAsset.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/progress/UnlockContentAsset.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {

REGISTER_CLASS(ItemAsset);

void ItemAsset::Describe(Fields& f) {
    f.Optional("definitions", definitions);
    f.Optional("items", items);
    f.Optional("itemRandoms", itemRandoms);
}

void ItemAsset::Validate(Problems& problems) {
    ReportDuplicateIds(definitions, problems);
    ReportDuplicateIds(items, problems);
    ReportDuplicateIds(itemRandoms, problems);
    for (const ItemDetail& item : items) {
        if (!FindDefinition(item.definitionId)) problems.Add("'" + item.name + "' has no definition");
    }
}

void ItemAsset::Init() {
    // FindByUnlockCondition depends on this, as it reads the definition of an item without testing
    // for null.
    std::erase_if(items, [this](const ItemDetail& item) { return !FindDefinition(item.definitionId); });
}

const ItemDefinition* ItemAsset::FindDefinition(int id) const {
    return FindById(definitions, id);
}

const ItemDefinition* ItemAsset::FindDefinition(std::string_view name) const {
    return FindByName(definitions, name);
}

const ItemDetail* ItemAsset::Find(int id) const {
    return FindById(items, id);
}

const RandomDetail* ItemAsset::FindRandomDetail(int itemRandomId) const {
    return FindById(itemRandoms, itemRandomId);
}

ItemAsset::ItemList ItemAsset::FindByDefinition(const ItemDefinition* definition, const Selector& selector) const {
    // The other two overloads pass on whatever their own look-up found, so an unknown id or name
    // ends here as an empty list.
    if (!definition) return {};
    return PointersWhere(items, [&](const ItemDetail& item) {
        return item.definitionId == definition->id && (!selector || selector(item));
    });
}

ItemAsset::ItemList ItemAsset::FindByDefinition(int definitionId) const {
    return FindByDefinition(FindDefinition(definitionId));
}

ItemAsset::ItemList ItemAsset::FindByDefinition(std::string_view itemDefinitionName, const Selector& predicate) const {
    return FindByDefinition(FindDefinition(itemDefinitionName), predicate);
}

ItemAsset::ItemList ItemAsset::FindByUnlockCondition(const UnlockConditionDetail& unlockCondition) const {
    ItemList found = PointersWhere(items, [&](const ItemDetail& item) {
        // An item counts only if its kind is unlocked by progress. An id left on an item of
        // another kind is ignored.
        return item.unlockContentId == unlockCondition.id && FindDefinition(item.definitionId)->unlockedByProgress;
    });
    // Kind by kind, in the order that the kinds first appear among the items.
    std::ranges::stable_sort(found, {}, [this](const ItemDetail* item) {
        // The sort key is the first item of the same kind, so items of one kind tie and the stable
        // sort keeps their order. Kinds 5, 2, 5, 2 come out as 5, 5, 2, 2.
        return FindBy(items, &ItemDetail::definitionId, item->definitionId);
    });
    return found;
}

void ItemAsset::RemoveItemByDefinition(const ItemDefinition& itemDefinition) {
    std::erase_if(items, [&](const ItemDetail& item) { return item.definitionId == itemDefinition.id; });
}

} // namespace zelto
