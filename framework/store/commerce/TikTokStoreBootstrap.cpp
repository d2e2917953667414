/*
 * Chooses and installs the commerce store when the settings ask for it. Register builds the
 * client, hands it to a new store and adds a listener that remembers finished purchases for that
 * store's later fetches.
 */
#include "framework/store/commerce/TikTokStoreBootstrap.h"

#include "framework/store/commerce/TikTokFakeIapClient.h"
#include "framework/store/commerce/TikTokIapClient.h"
#include "framework/store/commerce/TikTokLocalStore.h"
#include "framework/store/commerce/TikTokStore.h"
#include "framework/store/purchases/IAPManager.h"
#include "platform/storage/Settings.h"

namespace zelto::tiktok {
namespace {

// Records each completed product that is bought once, which is how TakeOwned knows not to send it
// out as an order again. Consumables are left out, as they can be bought repeatedly.
class TikTokProcessedProductsListener : public Object, public IPurchaseListener {
    void OnPurchaseCompleted(const Product& product) override {
        if (!product.definition.IsConsumable()) TikTokProcessedProducts().Add(product.definition.storeSpecificId);
    }

    void OnPurchaseBegin() override {}
    void OnPurchaseFailed(const Product*, PurchaseFailureReason) override {}
    void OnRestorePurchaseBegin() override {}
    void OnRestorePurchaseFailed() override {}
    void OnRestorePurchaseSuccess(int) override {}
};

// No build here has a host: the setting, not the host's presence, chooses, so that the service's client is played.
std::unique_ptr<ITikTokIapClient> MakeClient() {
    if (platform::Settings::Bool("commerce.stub")) return std::make_unique<TikTokFakeIapClient>();
    return std::make_unique<TikTokIapClient>();
}

} // namespace

bool TikTokStoreBootstrap::IsTikTokPlatform() {
    return platform::Settings::Bool("commerce.enabled");
}

void TikTokStoreBootstrap::Register() {
    static bool registered = false;
    // The platform check comes first, so a call made while the setting is off doesn't use up the
    // single registration.
    if (!IsTikTokPlatform() || std::exchange(registered, true)) return;

    // Static because the manager is given its address and may call it long after this function
    // returns.
    static TikTokProcessedProductsListener listener;
    platform::Store::Install(std::make_unique<TikTokStore>(MakeClient()));
    IAPManager::Ins()->AddListener(&listener);
}

} // namespace zelto::tiktok
