// Where the commerce store gets its data. A failure ends the task with a TikTokStoreException.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/async/Task.h"
#include "framework/store/commerce/TikTokRecords.h"

namespace zelto::tiktok {

class ITikTokIapClient : public Object {
public:
    using Ids = std::vector<std::string>;
    using Catalogue = std::map<std::string, TikTokProductDto>;
    using Grants = std::vector<TikTokGrantDto>;

    virtual Task<> ConnectAsync() = 0;
    virtual Task<Catalogue> FetchProductsAsync(Ids storeIds) = 0;
    virtual Task<Ids> FetchOwnedProductIdsAsync() = 0;
    virtual Task<Grants> FetchGrantsAsync() = 0;
    virtual Task<TikTokFulfilledOrder> PurchaseAsync(std::string storeId) = 0;
    // Whether the grant counts as acknowledged.
    virtual Task<bool> AcknowledgeGrantAsync(std::string grantId) = 0;
};

} // namespace zelto::tiktok
