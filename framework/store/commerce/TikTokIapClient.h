// The commerce service's REST client.
#pragma once

#include "framework/store/commerce/ITikTokIapClient.h"
#include "framework/store/commerce/TikTokSession.h"

namespace zelto::tiktok {

class TikTokIapClient : public ITikTokIapClient {
public:
    Task<> ConnectAsync() override;
    // The service sends its whole catalogue, whatever is asked for.
    Task<Catalogue> FetchProductsAsync(Ids storeIds) override;
    Task<Ids> FetchOwnedProductIdsAsync() override;
    Task<Grants> FetchGrantsAsync() override;
    Task<TikTokFulfilledOrder> PurchaseAsync(std::string storeId) override;
    Task<bool> AcknowledgeGrantAsync(std::string grantId) override;

private:
    Task<TikTokOrderDto> CreateOrderAsync(std::string storeId);
    Task<TikTokFulfilledOrder> PollUntilFulfilledAsync(std::string orderId);
    Task<std::string> GetAsync(std::string path, std::string label);

    TikTokSession session;
};

} // namespace zelto::tiktok
