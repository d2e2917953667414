/*
 * Works out the icon, name and amount text that a reward is shown with, and lists the fields that
 * each kind stores. A reward holds a content id rather than the content, so icons, and names other
 * than a stat's, come from the catalogue singletons and are looked up again at each call. An icon
 * set on the reward itself is taken before the catalogue is asked. The item, chest and stat kinds
 * describe the shared BaseReward part first and then add their own fields.
 */
#include "framework/core/definitions/rewards/Reward.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/core/definitions/items/ItemAsset.h"
#include "framework/core/definitions/properties/UserPropertyAsset.h"
#include "framework/core/definitions/rewards/ChestAsset.h"
#include "framework/core/texts/NumberExt.h"

using namespace zelto;

namespace {

constexpr int AmountDigits = 6;

// A field of a record that may not have been found.
template <class Found, class Holder, class T>
T FieldOf(const Found* record, T Holder::* field) {
    // A null record gives a value-initialised T, which lets callers pass the result of a look-up
    // straight in.
    return record ? record->*field : T{};
}

} // namespace

void BaseReward::Describe(Fields& f) {
    f.Optional("contentId", contentId);
    f.Optional("icon", icon);
    f.Optional("amount", amount);
    f.Optional("useRange", useRange);
}

std::string BaseReward::AmountString() const {
    // The range is printed with its plain numbers; only the single amount below is shortened.
    if (useRange) return fmt::format("{}~{}", amount.min, amount.max);
    return NumberExt::ToShortString(double{amount.min}, AmountDigits, 0);
}

Sprite CurrencyReward::Icon() const {
    // With no currency to look up, the icon is returned even when it is empty.
    if (icon || contentId == NoId) return icon;
    return FieldOf(GameDefinitionAsset::Ins()->FindCurrency(contentId), &CurrencyDefinition::bigIcon);
}

std::string CurrencyReward::DisplayName() const {
    return FieldOf(GameDefinitionAsset::Ins()->FindCurrency(contentId), &CurrencyDefinition::name);
}

void ItemReward::Describe(Fields& f) {
    BaseReward::Describe(f);
    f.Optional("type", type);
    f.Optional("definitionId", definitionId);
    f.Optional("stats", stats);
    f.Optional("probability", probability);
}

Sprite ItemReward::Icon() const {
    if (icon) return icon;
    // contentId is an item id for a Specific reward and the id of a random table otherwise, so the
    // type must be tested before the look-up.
    if (type == ItemRewardType::Specific) return FieldOf(ItemAsset::Ins()->Find(contentId), &ItemDetail::icon);
    return FieldOf(ItemAsset::Ins()->FindRandomDetail(contentId), &RandomDetail::icon);
}

Ref<Node> ItemReward::Prefab() const {
    // A Random reward names a table rather than one item, so it gives null, as does an unknown
    // item id.
    const ItemDetail* item = type == ItemRewardType::Specific ? ItemAsset::Ins()->Find(contentId) : nullptr;
    return item ? item->UIPrefab() : nullptr;
}

std::string ItemReward::DisplayName() const {
    if (type == ItemRewardType::Specific) return FieldOf(ItemAsset::Ins()->Find(contentId), &ItemDetail::name);
    return FieldOf(ItemAsset::Ins()->FindRandomDetail(contentId), &RandomDetail::displayName);
}

bool ItemReward::RandomAbilityAdd() const {
    // Each call draws anew, so ask once per grant and keep the answer. With a probability of 0.25,
    // a draw of 0.2 gives the reward and a draw of 0.25 does not.
    return Random::Unit() < probability;
}

void ChestReward::Describe(Fields& f) {
    BaseReward::Describe(f);
    f.Optional("useKey", useKey);
}

Sprite ChestReward::Icon() const {
    if (icon) return icon;
    // Only the icon depends on useKey; DisplayName() gives the chest's name in both cases.
    return FieldOf(ChestAsset::Ins()->Find(contentId), useKey ? &ChestDetail::keyIcon : &ChestDetail::icon);
}

std::string ChestReward::DisplayName() const {
    return FieldOf(ChestAsset::Ins()->Find(contentId), &ChestDetail::displayName);
}

void StatReward::Describe(Fields& f) {
    BaseReward::Describe(f);
    f.Optional("displayName", displayName);
    f.Optional("value", value);
    f.Optional("applyType", applyType);
}

Sprite StatReward::Icon() const {
    return icon ? icon : FieldOf(UserPropertyAsset::Ins()->FindStat(contentId), &StatDefinition::displayIcon);
}
