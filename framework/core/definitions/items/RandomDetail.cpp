/*
 * Draws one entry from a weighted table. Entries that can't take part are dropped first, one of
 * the rest is picked by weight, and when it names another table the draw starts again there until
 * an item's entry comes out. Nothing is retried: a nested table that yields null makes the whole
 * draw null.
 */
#include "framework/core/definitions/items/RandomDetail.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/items/ItemAsset.h"
#include "framework/core/definitions/records/Lookup.h"
#include "framework/core/playerdata/inventory/UserInventory.h"

namespace zelto {
namespace {

// A nested table passes even if none of its own items would. An item must be found in the
// inventory and not be locked.
bool IsEligible(const RandomContentDetail& entry) {
    if (entry.type == RandomContentType::SubRandom) return true;
    const auto item = UserInventory::Find(entry.contentId);
    return item && !item->Locked();
}

// The lightest entry also takes the very top of the range, and wins when all weights are 0.
const RandomContentDetail& PickByWeight(std::vector<const RandomContentDetail*> entries) {
    // Sorts a by-value copy of the pointers, so the table keeps its order. The list must not be
    // empty, as front() is used below; DoRandom checks that.
    ListExt::SortAsc(entries, [](const RandomContentDetail* entry) { return entry->weight; });
    // Summed in 64 bits, since the int weights together could overflow an int.
    int64_t total = 0;
    for (const RandomContentDetail* entry : entries) total += entry->weight;

    const float draw = Random::Range(0.0f, static_cast<float>(total));
    float reached = 0;
    // With weights 10, 30 and 60 the running sums are 10, 40 and 100, so a draw of 35 gives the
    // second entry.
    for (const RandomContentDetail* entry : entries) {
        reached += static_cast<float>(entry->weight);
        if (draw < reached) return *entry;
    }
    return *entries.front();
}

} // namespace

void RandomContentDetail::Describe(Fields& f) {
    f.Optional("itemDefinitionId", itemDefinitionId);
    f.Optional("contentId", contentId);
    f.Optional("type", type);
    f.Optional("stats", stats);
    f.Optional("weight", weight);
    f.Optional("probability", probability);
}

const ItemDetail* RandomContentDetail::Item() const {
    return ItemAsset::Ins()->Find(contentId);
}

void RandomDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("displayName", displayName);
    f.Optional("icon", icon);
    f.Optional("randoms", randoms);
    f.Optional("itemFilter", itemFilter);
}

const RandomContentDetail* RandomDetail::DoRandom() const {
    const auto candidates = PointersWhere(randoms, IsEligible);
    if (candidates.empty()) return nullptr;

    const RandomContentDetail& picked = PickByWeight(candidates);
    if (picked.type == RandomContentType::Item) return &picked;
    // Drawn from even when it won as the lightest entry: handed on, a table's id would be taken for an item's.
    const RandomDetail* table = ItemAsset::Ins()->FindRandomDetail(picked.contentId);
    return table ? table->DoRandom() : nullptr;
}

} // namespace zelto
