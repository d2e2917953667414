// A commerce client that needs no service: it sells whatever is asked for, never fails, and forgets with the run.
#pragma once

#include <set>

#include "framework/store/commerce/ITikTokIapClient.h"

namespace zelto::tiktok {

class TikTokFakeIapClient : public ITikTokIapClient {
public:
    Task<> ConnectAsync() override;
    Task<Catalogue> FetchProductsAsync(Ids storeIds) override;
    Task<Ids> FetchOwnedProductIdsAsync() override { co_return Ids(owned.begin(), owned.end()); }
    Task<Grants> FetchGrantsAsync() override { co_return pendingGrants; }
    Task<TikTokFulfilledOrder> PurchaseAsync(std::string storeId) override;
    Task<bool> AcknowledgeGrantAsync(std::string grantId) override;

    // As if the service held a grant of this product.
    void QueueGrant(const std::string& productId);

private:
    std::set<std::string> owned;
    Grants pendingGrants;
};

} // namespace zelto::tiktok
