/*
 * Holds the player's shops by id and is the point through which their changes are saved and
 * announced. Loading drops shops without a definition, creates the fixed ones and then lets each
 * match its items. Rotating shops are created or refreshed at login. Each notice marks the data
 * dirty before its event fires, and the cloud mirror listens to those events.
 */
#include "framework/store/shop/UserShop.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/shop/ShopAsset.h"
#include "framework/core/playerdata/LocalData.h"

namespace zelto {

Ref<UserShop> UserShop::Ins() {
    return LocalData::Get<UserShop>();
}

void UserShop::Describe(Fields& f) {
    f.Optional("shops", shops);
}

void UserShop::OnLoad() {
    for (auto& [id, shop] : std::exchange(shops, {})) {
        // Shop uses Detail() without a null test, so a shop whose definition is gone must not get
        // past this point.
        if (shop && shop->Detail()) shops.AddNew(id, std::move(shop));
    }
    for (const ShopDetail* definition : ShopAsset::Ins()->Shops()) {
        if (definition->activeOnLoad && !definition->refreshConfig.enabled) GetOrCreate(*definition);
    }
    for (const auto& [id, shop] : shops) shop->OnLoad();

    onShopRefresh.Add(this, &UserShop::CreateRemoteShop);
    onShopItemUpdated.Add(this, &UserShop::UpdateRemoteShopItem);
    onShopItemRemoved.Add(this, &UserShop::RemoveRemoteShopItem);
}

Shop& UserShop::GetOrCreate(const ShopDetail& definition) {
    // The lookup leaves an empty entry for a new id, which the next line fills.
    std::shared_ptr<Shop>& shop = shops[definition.id];
    if (!shop) shop = std::make_shared<Shop>(definition);
    return *shop;
}

std::vector<std::shared_ptr<Shop>> UserShop::Shops() const {
    std::vector<std::shared_ptr<Shop>> all;
    for (const auto& [id, shop] : shops) all.push_back(shop);
    return all;
}

Shop::Items UserShop::FindShopItems(int shopId) const {
    const std::shared_ptr<Shop> shop = Find(shopId);
    return shop ? shop->ShopItems() : Shop::Items{};
}

void UserShop::UpdateLogin() {
    for (const ShopDetail* definition : ShopAsset::Ins()->Shops()) {
        if (definition->activeOnLoad && definition->refreshConfig.enabled)
            GetOrCreate(*definition).DoRefreshAsync(false);
    }
}

void UserShop::NotifyShopRefresh(Shop& shop) {
    DirtyAndNotify({std::to_string(shop.Id())});
    onShopRefresh(shop);
}

void UserShop::NotifyShopItemUpdated(Shop& shop, ShopItem& item) {
    DirtyAndNotify({std::to_string(item.DetailId())});
    // Listeners to the item's scope have been told above; this tells those that watch the whole
    // shop.
    shop.Notify();
    onShopItemUpdated(shop, item);
}

void UserShop::NotifyShopItemRemoved(Shop& shop, ShopItem& item) {
    DirtyAndNotify({std::to_string(shop.Id())});
    onShopItemRemoved(shop, item);
}

} // namespace zelto
