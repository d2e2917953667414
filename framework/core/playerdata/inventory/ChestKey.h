// How many keys of one chest the player holds.
#pragma once

#include "engine/content/Record.h"
#include "engine/core/Event.h"

namespace zelto {

struct ChestDetail;

class ChestKey : public Record {
public:
    ChestKey() = default;
    explicit ChestKey(int chestId) : chestId(chestId) {}

    int ChestId() const { return chestId; }
    // Null when it has left the catalogue.
    const zelto::ChestDetail* ChestDetail() const;

    // Never below 0.
    int Amount() const { return amount; }
    void AddAmount(int value);

    void Describe(Fields& f) override;

    // With the difference, even when that is 0.
    Event<ChestKey&, int> onAmountChanged;

private:
    friend class UserInventory;

    void SetAmount(int value);

    int chestId = 0;
    int amount = 0;
};

} // namespace zelto
