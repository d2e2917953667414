/*
 * Plays the commerce service in memory, with answers shaped like the real client's so that the
 * same records can read them. A purchase waits for the configured delay, marks the product as
 * owned and returns a sandbox order that is already fulfilled. Grants come only from QueueGrant
 * and stay listed until they are acknowledged.
 */
#include "framework/store/commerce/TikTokFakeIapClient.h"

#include "engine/core/Log.h"
#include "engine/core/async/Waits.h"
#include "framework/store/commerce/TikTokStoreConfig.h"
#include "platform/storage/Crypto.h"

namespace zelto::tiktok {
namespace {

using platform::Crypto::NewGuid;

// What an order and a grant have in common.
Value SandboxRecord(const std::string& productId, const char* status) {
    // The product id also serves as entitlement and reward key, so a reward lookup by either finds
    // the product. Each call makes a new grant id.
    return Value::Map{{"grantId", NewGuid()},   {"productId", productId}, {"entitlementId", productId},
                      {"rewardKey", productId}, {"status", status},       {"environment", "sandbox"}};
}

} // namespace

Task<> TikTokFakeIapClient::ConnectAsync() {
    Log::Info("[TikTokStore] Using the stub client: no TikTok SDK available.");
    co_return;
}

Task<ITikTokIapClient::Catalogue> TikTokFakeIapClient::FetchProductsAsync(Ids storeIds) {
    Catalogue catalogue;
    for (const std::string& id : storeIds) {
        catalogue[id].json = Value::Map{{"productId", id},
                                        {"name", id},
                                        {"beans", TikTokStoreConfig::Ins()->stubBeans},
                                        {"type", "consumable"},
                                        {"description", "TikTok stub product"}};
    }
    co_return catalogue;
}

Task<TikTokFulfilledOrder> TikTokFakeIapClient::PurchaseAsync(std::string storeId) {
    // The setting is in milliseconds; the cast keeps the fraction, so 1500 waits 1.5 seconds and
    // not 1. Ownership is recorded only after the wait.
    co_await UnscaledSeconds(static_cast<float>(TikTokStoreConfig::Ins()->stubPurchaseDelayMs) / 1000);
    owned.insert(storeId);

    Value order = SandboxRecord(storeId, "fulfilled_sandbox");
    order.Set("orderId", NewGuid());
    order.Set("tradeOrderId", NewGuid());
    order.Set("beans", TikTokStoreConfig::Ins()->stubBeans);
    order.Set("isSandbox", true);
    // The order travels twice, as a record and as the JSON text that the real client would have
    // received.
    co_return TikTokFulfilledOrder{{order}, order.ToJson()};
}

Task<bool> TikTokFakeIapClient::AcknowledgeGrantAsync(std::string grantId) {
    // An id that isn't queued removes nothing and still counts as acknowledged, as a grant unknown
    // to the real service does.
    std::erase_if(pendingGrants, [&](const TikTokGrantDto& grant) { return grant.GrantId() == grantId; });
    co_return true;
}

void TikTokFakeIapClient::QueueGrant(const std::string& productId) {
    if (productId.empty()) return;
    // The status has to be "available", or the grant would not pass TikTokGrantDto::IsAvailable.
    Value grant = SandboxRecord(productId, "available");
    grant.Set("sourceType", "iap_order");
    pendingGrants.push_back({grant});
}

} // namespace zelto::tiktok
