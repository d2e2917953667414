#include "framework/core/playerdata/inventory/UserInventory.h"

#include <map>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "framework/core/definitions/items/ItemAsset.h"
#include "framework/core/definitions/progress/UnlockContentDetail.h"
#include "framework/core/playerdata/LocalData.h"

namespace zelto {
namespace {

// Null, with a line in the log, when the detail's kind has no class; a class of that name that is no item counts as
// none, as throwing here would stop the inventory's load, and every item with it.
std::shared_ptr<Item> NewItemOf(const ItemDetail& detail) {
    const std::string kind = detail.Definition() ? detail.Definition()->name : "";
    for (const std::string& className : {kind, "zelto." + kind}) {
        if (std::unique_ptr<Item> item = Classes::Create<Item>(className)) return item;
    }
    Log::Error("Item {} can't be created: no item class is called '{}'", detail.id, kind);
    return nullptr;
}

bool IsInCatalogue(const ItemDetail* detail) {
    return detail && detail->Definition();
}

const ItemDetail* DetailOf(const Value& storedItem) {
    return ItemAsset::Ins()->Find(storedItem["detailId"].AsInt());
}

bool CanBeDistinct(const Item& item) {
    return item.Id() != item.DetailId() || std::ranges::any_of(item.Definition()->stats, &StatDefinition::distinct);
}

bool WaitsFor(const Item& item, const UnlockConditionDetail& condition) {
    const UnlockContentDetail* content = item.Detail()->UnlockContent();
    return item.Locked() && content && content->UnlockCondition() && content->UnlockCondition()->id == condition.id;
}

template <class Held, class Wanted>
bool HasAll(const OrderedMap<int, Held>& held, const std::vector<Wanted>& wanted) {
    return std::ranges::all_of(wanted, [&](const Wanted& one) {
        const Held* value = held.Find(one.id);
        return value && *value == one.value;
    });
}

} // namespace

Ref<UserInventory> UserInventory::Ins() {
    return LocalData::Get<UserInventory>();
}

void UserInventory::Describe(Fields& f) {
    f.Optional("items", storedItems);
    f.Optional("chestKeys", chestKeys);
}

void UserInventory::OnBeforeStore() {
    for (const auto& [id, item] : items) storedItems[id] = ToValue(*item);
}

void UserInventory::OnLoad() {
    LoadItems();
    for (const ItemDetail& detail : ItemAsset::Ins()->items) {
        if (!detail.active || items.Contains(detail.id)) continue;
        // Not mirrored: a starting amount must not replace what the cloud has from another device.
        if (const Ref<Item> item = AddItem(detail, detail.id)) onItemCreated(*item);
    }
    for (const Ref<ChestKey>& key : ChestKeys()) key->onAmountChanged.Add(this, &UserInventory::OnChestKeyChanged);
}

// An item whose kind has no class stays in the file.
void UserInventory::LoadItems() {
    for (const auto& [id, stored] : std::exchange(storedItems, {})) {
        if (!IsInCatalogue(DetailOf(stored))) continue;
        storedItems.AddNew(id, stored);
        if (const std::shared_ptr<Item> item = NewItemOf(*DetailOf(stored))) {
            FromValue(stored, *item);
            items.AddNew(id, item);
        }
    }
}

const ItemDetail& UserInventory::RequireDetail(int itemDetailId) {
    if (const ItemDetail* detail = ItemAsset::Ins()->Find(itemDetailId)) return *detail;
    throw std::invalid_argument(
        fmt::format("Can not FindOrCreate. ItemDetailId {} is not exist in assets", itemDetailId));
}

Ref<Item> UserInventory::AddItem(const ItemDetail& detail, int id) {
    const std::shared_ptr<Item> item = NewItemOf(detail);
    if (!item) return nullptr;
    item->InitFrom(detail, id);
    // Making an item leaves the record as it was: a plain item is made again from the catalogue at each load, and
    // whoever gives one changes its amount, which marks the record.
    items[id] = item;
    return item.get();
}

Ref<Item> UserInventory::CreateDistinct(const ItemDetail& detail, int customId) {
    if (customId != 0 && items.Contains(customId)) Log::Error("Item with Id {} exists", customId);
    int id = customId;
    // A drawn id must not replace an item: a run with the same seed draws the same ids again.
    while (customId == 0 && (id == 0 || items.Contains(id))) id = RandomId();
    return AddItem(detail, id);
}

Ref<Item> UserInventory::FindOrCreateItem(const ItemDetail& detail, const Stats& stats, const Enums& enums) {
    if (const Ref<Item> found = FindByDetail(detail.id, stats, enums)) return found;

    const bool isPlain = stats.empty() && enums.empty();
    const Ref<Item> item = isPlain ? AddItem(detail, detail.id) : CreateDistinct(detail, 0);
    if (!item) return nullptr;
    for (const DistinctStat& stat : stats) item->stats[stat.id] = stat.value;
    for (const DistinctEnum& choice : enums) item->enums[choice.id] = choice.value;
    if (isPlain) {
        if (RemoteData()) Mirror(*item);
        onItemCreated(*item);
    }
    return item;
}

std::vector<Ref<Item>> UserInventory::ItemsWhere(const std::function<bool(const Item&)>& matches) const {
    std::vector<Ref<Item>> found;
    for (const auto& [id, item] : items) {
        if (matches(*item)) found.emplace_back(item.get());
    }
    return found;
}

std::vector<Ref<Item>> UserInventory::FindAllByDetail(int detailId, const Stats& stats, const Enums& enums) const {
    return ItemsWhere([&](const Item& item) {
        if (stats.empty() && enums.empty()) return item.Id() == detailId;
        return item.DetailId() == detailId && CanBeDistinct(item) && HasAll(item.stats, stats) &&
               HasAll(item.enums, enums);
    });
}

std::vector<Ref<Item>> UserInventory::ItemsOfKind(const std::type_info& kind) const {
    const ItemDefinition* definition = ItemAsset::Ins()->FindDefinition(ShortClassName(kind));
    return ItemsWhere([&](const Item& item) { return item.Definition() == definition; });
}

// Marks the record, unlike the other quiet changes: the file still holds the items, and a removal that it never
// learns of would bring them back at the next start.
void UserInventory::RemoveKind(const std::type_info& kind) {
    for (const Ref<Item>& item : ItemsOfKind(kind)) {
        const int id = item->Id();
        storedItems.Remove(id);
        items.Remove(id);
        dirty = true;
    }
}

std::vector<Ref<Item>> UserInventory::UnlockItems(const UnlockConditionDetail* unlockCondition) {
    if (!unlockCondition) return {};
    // Every item of a kind unlocked by progress, also one made after the load: held only to the kinds that had items
    // at the load, an item made later would stay locked for good once its condition had passed.
    auto waiting = ItemsWhere(
        [&](const Item& item) { return item.Definition()->unlockedByProgress && WaitsFor(item, *unlockCondition); });
    // Kind by kind, in the order that the kinds first appear among the items.
    std::map<const ItemDefinition*, size_t> kindOrder;
    for (const auto& [id, item] : items) kindOrder.try_emplace(item->Definition(), kindOrder.size());
    std::ranges::stable_sort(waiting, {}, [&](const Ref<Item>& item) { return kindOrder[item->Definition()]; });
    for (const Ref<Item>& item : waiting) item->Unlock();
    return waiting;
}

Ref<ChestKey> UserInventory::FindChestKey(int chestId) {
    return Ins()->chestKeys.GetOr(chestId).get();
}

Ref<ChestKey> UserInventory::FindOrCreateChestKey(int chestId) {
    UserInventory& inventory = *Ins();
    std::shared_ptr<ChestKey>& key = inventory.chestKeys[chestId];
    if (!key) {
        key = std::make_shared<ChestKey>(chestId);
        key->onAmountChanged.Add(&inventory, &UserInventory::OnChestKeyChanged);
    }
    return key.get();
}

std::vector<Ref<ChestKey>> UserInventory::ChestKeys() const {
    std::vector<Ref<ChestKey>> keys;
    for (const auto& [chestId, key] : chestKeys) keys.emplace_back(key.get());
    return keys;
}

void UserInventory::OnChestKeyChanged(ChestKey& key, int difference) {
    Mirror(key);
    DirtyAndNotify({std::to_string(key.ChestId())});
    onChestKeyUpdated(key, difference);
}

} // namespace zelto
