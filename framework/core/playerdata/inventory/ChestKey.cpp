/*
 * Holds the key count for one chest, kept at 0 or above by SetAmount.
 */
#include "framework/core/playerdata/inventory/ChestKey.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/rewards/ChestAsset.h"

namespace zelto {

void ChestKey::Describe(Fields& f) {
    f.Optional("chestId", chestId);
    f.Optional("amount", amount);
}

const ChestDetail* ChestKey::ChestDetail() const {
    return ChestAsset::Ins()->Find(chestId);
}

void ChestKey::SetAmount(int value) {
    amount = std::max(0, value);
}

void ChestKey::AddAmount(int value) {
    const int before = amount;
    // Summed in 64 bits, then saturated and floored. With 3 keys, adding -5 leaves 0 and reports
    // -3, the change that really happened.
    SetAmount(Saturate<int>(int64_t{amount} + value));
    onAmountChanged(*this, amount - before);
}

} // namespace zelto
