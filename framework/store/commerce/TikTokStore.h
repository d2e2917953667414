// The mini-game platform's store. A grant is acknowledged only after the purchase manager has confirmed its order, and
// is remembered until that succeeds, so it is neither lost nor paid twice.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "framework/store/commerce/ITikTokIapClient.h"
#include "platform/store/Store.h"

namespace zelto::tiktok {

class TikTokStore : public platform::Store {
public:
    static constexpr const char* StoreName = "TikTokStore";

    explicit TikTokStore(std::unique_ptr<ITikTokIapClient> client) : client(std::move(client)) {}

    Task<> Connect() override;
    void FetchProducts(std::vector<platform::ProductDefinition> definitions) override;
    void FetchPurchases() override;
    void Purchase(platform::Product product) override;
    void ConfirmPurchase(platform::Order order) override;
    void CheckEntitlement(platform::Product product) override;
    platform::RestoreMethod GetRestoreMethod() const override { return platform::RestoreMethod::FetchPurchases; }

private:
    Task<> FetchProductsAsync(std::vector<platform::ProductDefinition> definitions);
    Task<> FetchPurchasesAsync();
    Task<> PurchaseAsync(platform::Product product);
    // Once every save queued before, its delivered record's among them, is on the disk.
    void AcknowledgeOnceRecorded(const std::string& grantId);
    Task<> AcknowledgeGrantAsync(std::string grantId);
    std::vector<platform::Order> GrantOrders(const ITikTokIapClient::Grants& grants);
    void TakeOwned(const ITikTokIapClient::Ids& ownedIds, platform::Orders& orders);
    const platform::Product* FindByStoreId(const std::string& storeId) const;

    std::unique_ptr<ITikTokIapClient> client;
    // Of products that are bought once.
    std::set<std::string> ownedStoreIds;
    // The confirmed orders of the last purchases fetch, by store id: an entitlement without its order can't be granted,
    // and a product bought on another device would never arrive on this one.
    std::map<std::string, platform::Order> ownedOrders;
};

} // namespace zelto::tiktok
