/*
 * Holds one inventory item's saved state and passes its changes on to the inventory. AddAmount,
 * Unlock, SetStat and SetEnum first change the field and then call AnnounceChange, which mirrors,
 * notifies and raises the events with the new state in place.
 */
#include "framework/core/playerdata/inventory/Item.h"

#include <algorithm>
#include <limits>

#include "engine/content/Fields.h"
#include "framework/core/definitions/items/ItemAsset.h"
#include "framework/core/playerdata/inventory/UserInventory.h"

namespace zelto {

void Item::Describe(Fields& f) {
    DataObject::Describe(f);
    f.Optional("amount", amount);
    f.Optional("locked", locked);
    f.Optional("stats", stats);
    f.Optional("enums", enums);
}

const ItemDetail* Item::GetDetail() const {
    return ItemAsset::Ins()->Find(detailId);
}

void Item::InitFrom(const ItemDetail& source, int itemId) {
    Init(itemId, source.id);
    amount = source.initAmount;
    locked = source.Definition()->unlockedByProgress;
    for (const StatDetail& stat : source.stats) {
        const StatDefinition* definition = source.Definition()->FindStat(stat.name);
        // Savable stats alone are copied; for another stat GetStat gives -1 until SetStat stores
        // one.
        if (definition && definition->savable) stats[stat.id] = stat.value;
    }
}

void Item::AddAmount(int value) {
    // A capacity below 1 means no limit.
    const int64_t capacity = Detail()->capacity >= 1 ? Detail()->capacity : std::numeric_limits<int64_t>::max();
    const int64_t before = amount;
    // Summed from the amount as it stands, which the cloud may have left outside the range, in a width that neither
    // the sum nor the change can overflow.
    amount = static_cast<int64_t>(std::clamp<__int128>(__int128{before} + value, 0, capacity));
    // The change is measured after clamping: with capacity 10, adding 5 to 8 reports 2. If the
    // cloud left 15, adding 1 gives 10 and reports -5, so a positive value can raise
    // onItemRemoved.
    const __int128 change = __int128{amount} - before;
    AnnounceChange(static_cast<int>(
        std::clamp<__int128>(change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void Item::Unlock() {
    locked = false;
    AnnounceChange();
}

StatValue Item::SetStat(int statId, StatValue value) {
    stats[statId] = value;
    AnnounceChange();
    return value;
}

void Item::SetEnum(int enumId, uint8_t value) {
    enums[enumId] = value;
    AnnounceChange();
}

void Item::AnnounceChange(int amountChange) {
    UserInventory& inventory = *UserInventory::Ins();
    inventory.Mirror(*this);
    inventory.DirtyAndNotify({ShortClassName(typeid(*this)), std::to_string(detailId)});
    if (amountChange > 0) inventory.onItemAdded(*this, amountChange);
    if (amountChange < 0) inventory.onItemRemoved(*this, amountChange);
    // Raised for every change, also when the amount stayed the same.
    inventory.onItemUpdated(*this);
}

} // namespace zelto
