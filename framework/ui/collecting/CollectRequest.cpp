/*
 * Builds the requests that wait in CollectingManager. Each subtype fixes its CollectType and adds
 * the id by which the manager finds it again. The icon comes from the currency or the stat's
 * definition, or is handed in by the caller.
 */
#include "framework/ui/collecting/CollectRequest.h"

#include "framework/core/definitions/properties/UserPropertyAsset.h"
#include "framework/core/playerdata/currencies/Currency.h"

namespace zelto {

namespace {

// A stat without a definition gives an empty sprite, so its request can still be made.
Sprite IconOfStat(int statId) {
    const StatDefinition* stat = UserPropertyAsset::Ins()->FindStat(statId);
    return stat ? stat->displayIcon : Sprite();
}

} // namespace

CollectRequest::CollectRequest(CollectType type, int64_t amount, Sprite icon, Ref<Node> prefab)
    : type(type), amount(amount), icon(std::move(icon)), prefab(std::move(prefab)) {}

CollectCurrency::CollectCurrency(const Currency& currency, int64_t amount)
    : CollectRequest(CollectType::Currency, amount, currency.Icon()), currencyId(currency.Id()) {}

CollectItem::CollectItem(ItemDefinitionId definitionId, int64_t amount, Sprite icon, Ref<Node> prefab)
    : CollectRequest(CollectType::Item, amount, std::move(icon), std::move(prefab)), definitionId(definitionId) {}

CollectStat::CollectStat(int statId, int64_t amount)
    : CollectRequest(CollectType::Stat, amount, IconOfStat(statId)), statId(statId) {}

} // namespace zelto
