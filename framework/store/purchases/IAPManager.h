// Buys and restores the store's products: has each paid order granted once, and tells the listeners.
#pragma once

#include <memory>
#include <set>

#include "framework/core/singletons/SingletonMono.h"
#include "framework/store/purchases/IPurchaseListener.h"
#include "platform/store/Store.h"

namespace zelto {

class InStorePackage;

class IAPManager : public SingletonMono<IAPManager> {
public:
    // Connects, and registers a product for each package of the catalogue.
    Task<> Init();

    void DoPurchase(const std::shared_ptr<InStorePackage>& inStorePackage);
    void RestoreTransaction();
    void UpdateSubscription(const std::string& newProductId, const std::string& oldProductId,
                            platform::ReplacementMode replacementMode);

    // Null for a product that the store doesn't know; before the first product list, with an error.
    const Product* GetProduct(std::string_view productId) const;
    // Rebuilds the list that GetSubscriptionInfo reads.
    void GetSubscriptionInfos();
    const platform::SubscriptionInfo* GetSubscriptionInfo(std::string_view productId) const;

    // A listener that is added twice is told twice.
    void AddListener(IPurchaseListener* listener);
    void RemoveListener(const IPurchaseListener* listener);

    // Empty before Init.
    const Ref<platform::Store>& StoreController() const { return store; }
    // The first product list has arrived.
    bool Initialized() const { return initialized; }
    bool ProductFechted() const { return initialized; }
    bool PurchaseRestoring() const { return purchaseRestoring; }
    int RestoredTransactionCount() const { return restoredTransactionCount; }
    int RestoredTransactionSuccess() const { return restoredTransactionSuccess; }
    // The order and the package that are being granted.
    const std::optional<platform::Order>& PendingOrder() const { return pendingOrder; }
    const std::shared_ptr<InStorePackage>& PurchasedPackage() const { return purchasedPackage; }
    // The package whose purchase was started.
    const std::shared_ptr<InStorePackage>& ProcessingPackage() const { return processingPackage; }
    // While the listeners hear of a failed purchase, why it failed; empty otherwise.
    const std::optional<PurchaseFailureReason>& FailureBeingTold() const { return failureBeingTold; }

    // While false, Init does nothing.
    bool enabled = true;
    Event<> onInitialized;

private:
    void ListenToStore();
    void OnProductsFetched(const std::vector<Product>& products);
    void OnPurchasesFetched(const platform::Orders& orders);
    void OnPurchasesFetchFailed(const platform::FetchFailure& failure);
    void OnEntitlementChecked(const platform::Entitlement& entitlement);
    void OnPurchasePending(const platform::Order& order);
    void OnPurchaseFailed(const platform::FailedOrder& order);
    void OnPurchaseDeferred(const platform::Order& order);

    void GrantEntitledProduct(const Product& product, const std::optional<platform::Order>& order);
    // Tells the listeners how it ended.
    bool Grant(const platform::Order& order, const std::shared_ptr<InStorePackage>& package);
    // Keeps the order's key among those being processed until the confirmation has gone.
    void ConfirmOnceSaved(const platform::Order& order, const std::string& key);
    void EndAttempt(const Product* product, PurchaseFailureReason reason);
    void TellFailure(const Product* product, PurchaseFailureReason reason);
    void ResetPurchaseState();
    void BeginRestore();
    void FinishRestore(bool success, const std::string& message);
    template <class... Parameters, class... Args>
    void Tell(void (IPurchaseListener::*news)(Parameters...), const Args&... args);

    Ref<platform::Store> store;
    bool initialized = false;
    bool purchaseInProgress = false;
    bool purchaseRestoring = false;
    bool restoringViaFetchPurchases = false;
    int restoredTransactionCount = 0;
    int restoredTransactionSuccess = 0;
    std::optional<platform::Order> pendingOrder;
    std::shared_ptr<InStorePackage> purchasedPackage;
    std::shared_ptr<InStorePackage> processingPackage;
    std::optional<PurchaseFailureReason> failureBeingTold;
    std::vector<platform::SubscriptionInfo> subscriptions;
    std::set<std::string> grantingProducts;
    std::set<std::string> processingOrders;
    std::vector<Ref<IPurchaseListener>> listeners;
};

} // namespace zelto
