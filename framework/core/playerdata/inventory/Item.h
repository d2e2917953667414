// One entry of the inventory: an amount, a lock, and its own stat and enumeration values.
#pragma once

#include <cstdint>

#include "engine/core/OrderedMap.h"
#include "framework/core/definitions/groups/DataObject.h"
#include "framework/core/definitions/items/ItemDetail.h"

namespace zelto {

// Each kind of item is a registered subclass, global or in this namespace, named like its ItemDefinition.
// A change notifies two scopes of the inventory: that name, and the detail's id in decimal.
class Item : public DataObject<ItemDetail> {
public:
    const ItemDefinition* Definition() const { return Detail()->Definition(); }
    const AttributeDetail* Attr(int attrId) const { return Detail()->Attr(attrId); }
    const ReferenceDetail* Reference(int attrId) const { return Detail()->Reference(attrId); }

    int64_t Amount() const { return amount; }
    // Neither clamps nor tells anyone.
    void SetAmount(int64_t value) { amount = value; }
    // Stays between 0 and the detail's capacity.
    void AddAmount(int value);

    bool Locked() const { return locked; }
    void Unlock();

    // -1 when the item has no such stat.
    StatValue GetStat(int statId) const { return stats.GetOr(statId, -1); }
    StatValue SetStat(int statId, StatValue value);
    uint8_t GetEnum(int enumId) const { return enums.GetOr(enumId); }
    void SetEnum(int enumId, uint8_t value);

    void Describe(Fields& f) override;

protected:
    const ItemDetail* GetDetail() const override;

private:
    friend class UserInventory;

    void InitFrom(const ItemDetail& source, int itemId);
    void AnnounceChange(int amountChange = 0);

    int64_t amount = 0;
    bool locked = false;
    OrderedMap<int, StatValue> stats;
    OrderedMap<int, uint8_t> enums;
};

} // namespace zelto
