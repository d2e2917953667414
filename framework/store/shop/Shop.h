// One of the player's shops: the items that it offers now, and when it rotates them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/core/playerdata/SynchronizableTime.h"
#include "framework/store/shop/ShopItem.h"

namespace zelto {

struct LayerDetail;

class Shop : public Record {
public:
    using Items = std::vector<std::shared_ptr<ShopItem>>;

    Shop() = default;
    explicit Shop(const ShopDetail& definition);

    int Id() const { return shopId; }
    const ShopDetail* Detail() const;
    ShopType Type() const { return Detail()->type; }

    Items ShopItems() const;
    std::shared_ptr<ShopItem> FindShopItem(int id) const { return shopItems.GetOr(id); }
    // An unlimited free item doesn't count.
    bool HaveFreeItem() const;
    // Replaces the item of the same definition.
    void Add(const std::shared_ptr<ShopItem>& item);
    void Remove(ShopItem& item);

    bool RefreshEnabled() const { return Detail()->refreshConfig.enabled; }
    // Until the next rotation; negative once it is due.
    double LastSeconds() const { return refreshTime.DiffSeconds(); }
    bool Refreshing() const { return refreshing; }
    bool CanRefresh() const;
    // Rotates it if it is due or forced to. When the server fails, the old offer stays.
    Task<> DoRefreshAsync(bool forced);

    // Brings the saved items in line with the catalogue.
    void OnLoad();
    void Notify() const;

    void Describe(Fields& f) override;

private:
    friend class UserShop;

    using Definitions = std::vector<const ShopItemDetail*>;

    // Empty when that layer doesn't override this shop.
    Definitions DefinitionsOf(const LayerDetail* layer) const;
    // Those of the layer that it last rotated in, or else its own.
    Definitions CurrentDefinitions() const;
    void UpdateShopItemDetails();
    Task<> DoRefresh();
    void OnShopItemUpdated(ShopItem& item);

    int shopId = 0;
    SynchronizableTime refreshTime;
    OrderedMap<int, std::shared_ptr<ShopItem>> shopItems;
    int layerId = NoId;
    bool refreshing = false;
    DateTime retryTime;
};

} // namespace zelto
