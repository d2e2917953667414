#include "framework/core/playerdata/inventory/Item.h"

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
        if (definition && definition->savable) stats[stat.id] = stat.value;
    }
}

void Item::AddAmount(int value) {
    const int64_t capacity = Detail()->capacity >= 1 ? Detail()->capacity : std::numeric_limits<int64_t>::max();
    const int64_t held = std::max<int64_t>(amount, 0);
    amount = value >= capacity - held ? capacity : std::max<int64_t>(held + value, 0);
    AnnounceChange(Saturate<int>(amount - held));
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
    inventory.onItemUpdated(*this);
}

} // namespace zelto
