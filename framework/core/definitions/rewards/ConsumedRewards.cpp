/*
 * Builds the entries that record a grant and turns them into text. The subclass constructors pass
 * what is to be shown to the base, then set `type`, which the base leaves at None. ConsumedRewards
 * picks entries by that tag and joins their texts.
 */
#include "framework/core/definitions/rewards/ConsumedRewards.h"

#include <fmt/format.h>

#include "framework/core/definitions/properties/UserPropertyAsset.h"
#include "framework/core/definitions/rewards/ChestAsset.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/inventory/Item.h"

using namespace zelto;

ConsumedReward::ConsumedReward(std::string name, int amount, Sprite icon, Ref<Node> prefab)
    : icon(std::move(icon)), prefab(std::move(prefab)), amount(amount), name(std::move(name)) {}

// Held at the bounds: a record summed past them would otherwise show a negative gain.
void ConsumedReward::AddAmount(int more) {
    // The sum is taken in 64 bits because an int addition could overflow before the clamp:
    // 2147483647 + 1 is held at 2147483647.
    amount = Saturate<int>(int64_t{amount} + more);
}

// The gain is kept in `value`, which is what ToString prints, so AddAmount doesn't alter it.
StatConsumedReward::StatConsumedReward(int statId, int value, std::string name, Sprite icon)
    : ConsumedReward(std::move(name), 0, std::move(icon)), statId(statId), value(value) {
    type = RewardType::Stat;
}

std::string StatConsumedReward::ToString() const {
    // The catalogue is asked at each call, and the name given at construction is used only if the
    // stat id isn't found.
    const StatDefinition* stat = UserPropertyAsset::Ins()->FindStat(statId);
    return fmt::format("User Stat: {} - {}", stat ? stat->name : name, value);
}

// `item` must not be null: its detail is read for the base before the body runs.
ItemConsumedReward::ItemConsumedReward(Ref<Item> item, int amount)
    : ConsumedReward(item->Detail()->name, amount, item->Detail()->icon, item->Detail()->UIPrefab()), item(item) {
    type = RewardType::Item;
}

// The detail's and the currency's own names, whatever a caller set as the shown name.
std::string ItemConsumedReward::ToString() const {
    return fmt::format("Item: {} - {}", item ? item->Detail()->name : name, amount);
}

// Uses the currency's own icon, so `currency` must already be valid here. The other constructor
// takes an icon from the caller but still reads the currency's name.
CurrencyConsumedReward::CurrencyConsumedReward(Ref<Currency> currency, int fund)
    : CurrencyConsumedReward(currency->Icon(), currency, fund) {}

CurrencyConsumedReward::CurrencyConsumedReward(Sprite icon, Ref<Currency> currency, int fund)
    : ConsumedReward(currency->Name(), fund, std::move(icon)), currency(currency) {
    type = RewardType::Currency;
}

std::string CurrencyConsumedReward::ToString() const {
    return fmt::format("Currency: {}\t{}", currency ? currency->Name() : name, amount);
}

ChestKeyConsumedReward::ChestKeyConsumedReward(Sprite icon, const ChestDetail& chest, int amount)
    : ConsumedReward(chest.displayName, amount, std::move(icon)), chest(&chest) {
    type = RewardType::Chest;
}

std::string ChestKeyConsumedReward::ToString() const {
    // Prints the chest's `name`, while the entry's shown name is its `displayName`.
    return fmt::format("Chest Key: {}\t{}", chest->name, amount);
}

bool ConsumedRewards::Contains(RewardType type) const {
    return !FindAll(type).empty();
}

ConsumedRewards::List ConsumedRewards::FindAll(RewardType type) const {
    // Copies the pointers and not the entries: the result keeps the granting order, and a change
    // to one of its entries shows in this record too.
    List found = list;
    std::erase_if(found, [type](const auto& entry) { return entry->type != type; });
    return found;
}

std::string ConsumedRewards::ToString() const {
    std::string text;
    for (const auto& entry : list) text += entry->ToString() + "\n";
    return text;
}
