/*
 * Keeps a shop's offer: the items by definition id, the layer they came from and the time of the
 * next rotation. Loading matches saved items to the catalogue, while a rotation replaces them all
 * with a new draw. The shop listens to each item it adds and passes changes on to UserShop, which
 * saves and announces them.
 */
#include "framework/store/shop/Shop.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "framework/core/definitions/layers/LayerDetail.h"
#include "framework/core/definitions/shop/ShopAsset.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/store/shop/ShopRotation.h"
#include "framework/store/shop/UserShop.h"

namespace zelto {
namespace {

// Keeps the half-second tick from hammering a server that is down.
constexpr double RetrySeconds = 5;

} // namespace

Shop::Shop(const ShopDetail& definition) : shopId(definition.id), refreshTime(definition.id) {}

void Shop::Describe(Fields& f) {
    f.Optional("shopId", shopId);
    f.Optional("refreshTime", refreshTime);
    f.Optional("shopItems", shopItems);
    f.Optional("layerId", layerId);
}

const ShopDetail* Shop::Detail() const {
    return ShopAsset::Ins()->FindShop(shopId);
}

Shop::Items Shop::ShopItems() const {
    Items items;
    for (const auto& [id, item] : shopItems) items.push_back(item);
    return items;
}

bool Shop::HaveFreeItem() const {
    // Unlimited stock is stored as -1, so the test for at least 1 leaves it out along with
    // sold-out items.
    return std::ranges::any_of(ShopItems(),
                               [](const auto& item) { return item->Quantity() >= 1 && item->Price().value == 0; });
}

void Shop::Add(const std::shared_ptr<ShopItem>& item) {
    item->onUpdated.Add(this, &Shop::OnShopItemUpdated);
    shopItems[item->DetailId()] = item;
}

void Shop::Remove(ShopItem& item) {
    // The shop may be its last holder.
    const std::shared_ptr<ShopItem> held = FindShopItem(item.DetailId());
    // An item that has been replaced by another of the same definition must not take its successor
    // out.
    if (held.get() != &item) return;
    item.onUpdated.Remove(this);
    shopItems.Remove(item.DetailId());
    UserShop::Ins()->NotifyShopItemRemoved(*this, item);
}

void Shop::OnShopItemUpdated(ShopItem& item) {
    // The last unit sold is announced as a removal instead of an update, never as both.
    if (Detail()->removeItemOutStock && item.Quantity() == 0) return Remove(item);
    UserShop::Ins()->NotifyShopItemUpdated(*this, item);
}

void Shop::Notify() const {
    UserShop::Ins()->Notify({std::to_string(shopId)});
}

Shop::Definitions Shop::DefinitionsOf(const LayerDetail* layer) const {
    Definitions definitions;
    if (const ShopLayer* shopLayer = ShopAsset::Ins()->GetShopLayer(layer, *Detail())) {
        for (const ShopItemDetail& definition : shopLayer->shopItems) definitions.push_back(&definition);
    }
    return definitions;
}

Shop::Definitions Shop::CurrentDefinitions() const {
    // A saved layer that is gone or no longer overrides this shop yields an empty list, and the
    // shop's own group takes over.
    const Definitions layered = DefinitionsOf(ShopAsset::Ins()->GetLayerById(layerId));
    return layered.empty() ? ShopAsset::Ins()->FindByGroup(shopId) : layered;
}

void Shop::OnLoad() {
    UpdateShopItemDetails();
    // Rotating shops stop here, since their items come from a draw. The others gain whatever the
    // catalogue has added, while matched items keep their saved quantity.
    if (!Detail()->activeOnLoad || RefreshEnabled()) return;
    for (const ShopItemDetail* definition : CurrentDefinitions()) {
        if (!shopItems.Contains(definition->id)) Add(std::make_shared<ShopItem>(*definition));
    }
}

void Shop::UpdateShopItemDetails() {
    const Definitions definitions = CurrentDefinitions();
    for (const auto& [id, item] : std::exchange(shopItems, {})) {
        const auto definition = std::ranges::find(definitions, id, &ShopItemDetail::id);
        if (!item || definition == definitions.end()) continue;
        // The definition isn't saved with the item, so a loaded one has none until this call.
        // Items without a current definition are dropped.
        item->SetDetail(*definition);
        Add(item);
    }
}

bool Shop::CanRefresh() const {
    return RefreshEnabled() && LastSeconds() < 0 && !refreshing && Calendar::Now() >= retryTime;
}

Task<> Shop::DoRefreshAsync(bool forced) {
    if (std::exchange(refreshing, true)) co_return;
    try {
        if (!forced) co_await refreshTime.GetTime(UserData::UserId());
        // Read again after the wait, as the time may have moved on. If the shop is no longer due,
        // its listeners are told but the offer stays.
        if (forced || LastSeconds() <= 0) {
            co_await DoRefresh();
        } else {
            Notify();
        }
    } catch (const std::exception& error) {
        Log::Warning("Shop {} could not rotate: {}", shopId, error.what());
        // Only CanRefresh looks at this. After a failure at 12:00:00 it answers false until
        // 12:00:05, while a direct call still goes ahead.
        retryTime = Calendar::Now().AddSeconds(RetrySeconds);
    }
    refreshing = false;
}

Task<> Shop::DoRefresh() {
    const ShopDetail& detail = *Detail();
    // Comes first because it may throw, and at this point the layer and the items are still the
    // old ones.
    co_await refreshTime.UpdateTimeBySecond(UserData::UserId(), RotationSeconds(detail));

    // A shop that offers everything takes its own list, and must be matched against that at the next load.
    const LayerDetail* layer = OffersEverything(detail) ? nullptr : ShopAsset::Ins()->GetActiveLayer();
    // Must be set before CurrentDefinitions is called below, which reads it to find the
    // candidates.
    layerId = DefinitionsOf(layer).empty() ? NoId : layer->id;
    // Others may still hold the old items, and a change to one must no longer reach this shop.
    for (const auto& [id, item] : std::exchange(shopItems, {})) item->onUpdated.Remove(this);
    for (const ShopItemDetail* offer : ChooseOffers(detail, CurrentDefinitions()))
        Add(std::make_shared<ShopItem>(*offer));
    UserShop::Ins()->NotifyShopRefresh(*this);
}

} // namespace zelto
