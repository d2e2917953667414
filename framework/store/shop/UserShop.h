// The player's shops, which sell for the game's currencies.
#pragma once

#include "framework/core/playerdata/cloud/FirestoreUserData.h"
#include "framework/core/playerdata/cloud/RemotableUserData.h"
#include "framework/store/shop/Shop.h"

namespace zelto {

// A shop's scope is its id in decimal, and an item's is its definition's.
class UserShop : public remotedata::RemotableUserData<remotedata::FirestoreUserData> {
public:
    static Ref<UserShop> Ins();

    std::vector<std::shared_ptr<Shop>> Shops() const;
    // A shop that rotates exists from the first login.
    std::shared_ptr<Shop> Find(int shopId) const { return shops.GetOr(shopId); }
    Shop::Items FindShopItems(int shopId) const;

    void UpdateLogin();
    // Sends the cloud document the shops that it lacks.
    void CorrectSyncShops();

    void Describe(Fields& f) override;

    Event<Shop&> onShopRefresh;
    Event<Shop&, ShopItem&> onShopItemUpdated;
    Event<Shop&, ShopItem&> onShopItemRemoved;

protected:
    void OnLoad() override;
    void OnRemoteDataSync(remotedata::FirestoreUserData& document) override;
    void OnRemoteDataCreated(remotedata::FirestoreUserData& document) override;

private:
    friend class Shop;

    Shop& GetOrCreate(const ShopDetail& definition);
    void NotifyShopRefresh(Shop& shop);
    void NotifyShopItemUpdated(Shop& shop, ShopItem& item);
    void NotifyShopItemRemoved(Shop& shop, ShopItem& item);

    // The cloud mirror, in UserShopMirror.cpp.
    static remotedata::RemoteShopItem RemoteRecordOf(const ShopItem& item);
    static remotedata::RemoteShop RemoteRecordOf(const Shop& shop);
    remotedata::RemoteShop* FindRemoteShop(int shopId) const;
    void CreateRemoteShop(Shop& shop);
    void UpdateRemoteShopItem(Shop& shop, ShopItem& item);
    void RemoveRemoteShopItem(Shop& shop, ShopItem& item);
    void SyncShop(const ShopDetail& definition, const remotedata::RemoteShop& record);

    OrderedMap<int, std::shared_ptr<Shop>> shops;
};

} // namespace zelto
