/*
 * Leads a store order from connection to confirmation. Init connects and asks for the products,
 * their arrival sets off a fetch of purchases, and the store's events then bring orders to Grant,
 * which has IAPPackageProcess pay them and tells the listeners. An order gets there either as a
 * pending one, confirmed after its grant is written, or as a confirmed non-consumable whose
 * entitlement holds. Repeats are stopped by processingOrders, grantingProducts, PurchasedProducts
 * and the notes in UserStore. The state of an attempt lives until ResetPurchaseState, so listeners
 * can read it while they are told the result.
 */
#include "framework/store/purchases/IAPManager.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/store/packages/InStorePackage.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/purchases/IAPPackageProcess.h"
#include "framework/store/purchases/PurchasedProducts.h"
#include "platform/device/Device.h"
#include "platform/storage/DiskWriter.h"

namespace zelto {

using platform::Order;
using platform::ProductDefinition;
using platform::ReplacementMode;
using platform::RestoreMethod;

namespace {

std::string CartProductId(const Order& order) {
    return order.cart.empty() ? "" : order.cart.front().definition.id;
}

// The id in the order's info wins; the cart is the fallback when the info lists nothing or its
// first id is blank. An empty result means that neither names a product.
std::string ReportedProductId(const Order& order) {
    const auto& reported = order.info.purchasedProducts;
    return reported.empty() || reported.front().productId.empty() ? CartProductId(order) : reported.front().productId;
}

bool Holds(const Order& order, const std::string& productId) {
    return std::ranges::any_of(order.cart, [&](const Product& item) { return item.definition.id == productId; });
}

// Either of its two: a promotion may end while the store's sheet is open.
bool Sells(const InStorePackage& package, const std::string& productId) {
    return package.OriginProductId() == productId || package.Detail()->promotionProductId == productId;
}

void LogProductsFetchFailure(const platform::FetchFailure& failure, const std::vector<ProductDefinition>& failed) {
    std::string lines;
    for (const ProductDefinition& definition : failed) {
        lines += fmt::format("\n|{}|{}", definition.storeSpecificId, EnumName(definition.type));
    }
    Log::Error("Products fetch failed. Reason: {}\nFailedProductCount:{}{}", EnumName(failure.reason), failed.size(),
               lines);
}

} // namespace

REGISTER_CLASS(IAPManager);

// Runs over a copy of the list, so a listener may add or remove listeners while it is told: one
// added now hears the next news, one removed now may still hear this one. The two packs are
// separate so that the arguments needn't match the parameter types exactly.
template <class... Parameters, class... Args>
void IAPManager::Tell(void (IPurchaseListener::*news)(Parameters...), const Args&... args) {
    for (const Ref<IPurchaseListener>& listener : std::vector(listeners)) {
        // A listener that throws must not keep a granted order from being confirmed.
        if (listener) RunGuarded(listener, [&] { (listener.Get()->*news)(args...); });
    }
}

void IAPManager::AddListener(IPurchaseListener* listener) {
    listeners.emplace_back(listener);
}

// Takes out one entry, so a listener added twice stays registered once. One that was never added
// is ignored.
void IAPManager::RemoveListener(const IPurchaseListener* listener) {
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end()) listeners.erase(found);
}

// Start-up

Task<> IAPManager::Init() {
    Log::Info("IAPManager Init");
    // `store` is set before the first wait, so a second call returns here even while the first is
    // still connecting, and the handlers are attached once.
    if (!enabled || store) co_return;
    store = &platform::Store::Current();
    // The handlers go on before connecting, so that nothing the store reports during the
    // connection is missed.
    ListenToStore();
    co_await store->Connect();

    std::vector<ProductDefinition> definitions;
    for (const IAPPackage* package : IAPPackageAsset::Ins()->Packages()) {
        // A free package needs no product.
        if (!package->ProductId().empty())
            definitions.push_back({package->ProductId(), package->ProductId(), package->type});
    }
    // OnProductsFetched is what sets `initialized`, so without this request Init leaves GetProduct
    // answering null.
    if (definitions.empty()) co_return Log::Warning("IAPManager: no IAP packages configured, skipping FetchProducts");
    store->FetchProducts(std::move(definitions));
}

void IAPManager::ListenToStore() {
    store->onConnected.Add(this, [] { Log::Info("Purchasing initialized successfully"); });
    store->onDisconnected.Add(
        this, [](const std::string& message) { Log::Error("Purchasing failed to initialize. Reason: {}", message); });
    store->onProductsFetched.Add(this, &IAPManager::OnProductsFetched);
    store->onProductsFetchFailed.Add(this, &LogProductsFetchFailure);
    store->onPurchasesFetched.Add(this, &IAPManager::OnPurchasesFetched);
    store->onPurchasesFetchFailed.Add(this, &IAPManager::OnPurchasesFetchFailed);
    store->onPurchasePending.Add(this, &IAPManager::OnPurchasePending);
    // Ends what NoteGranted began in OnPurchasePending: from here the order no longer counts as
    // granted but unconfirmed.
    store->onPurchaseConfirmed.Add(this, [](const Order& order) {
        Log::Info("Confirmed: {}", CartProductId(order));
        UserStore::Ins()->NoteConfirmed(order.info.transactionId);
    });
    store->onConfirmationFailed.Add(this, [](const platform::FailedOrder& order) {
        Log::Error("Confirmation failed: {} - {}", EnumName(order.reason), order.details);
    });
    store->onPurchaseFailed.Add(this, &IAPManager::OnPurchaseFailed);
    store->onPurchaseDeferred.Add(this, &IAPManager::OnPurchaseDeferred);
    store->onEntitlementChecked.Add(this, &IAPManager::OnEntitlementChecked);
}

void IAPManager::OnProductsFetched(const std::vector<Product>& products) {
    Log::Info("Products fetched: {}", products.size());
    for (const Product& product : store->Products()) {
        Log::Info("{}|{}", product.definition.storeSpecificId, EnumName(product.definition.type));
    }
    // The exchange returns the old value: false on the first list, so isFirstList is true, and
    // true on later ones. Later lists fetch the purchases again but don't raise onInitialized. The
    // flag is set before the event, so its handlers can already use GetProduct.
    const bool isFirstList = !std::exchange(initialized, true);
    store->FetchPurchases();
    if (isFirstList) onInitialized();
}

// `initialized` is set only by a store event, so it also vouches for `store` here. An empty id is
// logged as an error like an early call.
const Product* IAPManager::GetProduct(std::string_view productId) const {
    if (initialized && !productId.empty()) return store->FindProduct(productId);
    Log::Error("IAPManager attempted to get unknown product {}", productId);
    return nullptr;
}

// What the player owns

void IAPManager::OnPurchasesFetched(const platform::Orders& orders) {
    Log::Info("Purchases fetched. ConfirmedOrders: {}, PendingOrders: {}, DeferredOrders: {}", orders.confirmed.size(),
              orders.pending.size(), orders.deferred.size());
    for (const Order& order : orders.confirmed) {
        const Product* product = order.FirstProduct();
        if (!product) {
            Log::Error("Confirmed order does not contain a valid product");
            continue;
        }
        Log::Info("Processing confirmed order for product {}", product->definition.id);
        // A consumable is paid out before it is confirmed, so a confirmed one has nothing left to
        // give. A non-consumable may be owned in the store yet absent from this device's record,
        // which the entitlement check settles.
        if (product->definition.IsConsumable()) continue;
        Log::Info("Checking entitlement for product {} from confirmed order", product->definition.id);
        store->CheckEntitlement(*product);
    }
    // Rebuilt before a restore is finished, so that listeners told of its success read the fresh
    // subscriptions.
    GetSubscriptionInfos();
    // Purchases are also fetched after each product list. The flag tells a fetch that a restore
    // asked for from those, and clearing it here ends the restore once.
    if (std::exchange(restoringViaFetchPurchases, false)) FinishRestore(true, "Purchases re-fetched");
}

void IAPManager::OnPurchasesFetchFailed(const platform::FetchFailure& failure) {
    Log::Error("Purchases fetch failed. Reason: {}\nMessage:{}", EnumName(failure.reason), failure.message);
    if (std::exchange(restoringViaFetchPurchases, false)) FinishRestore(false, failure.message);
}

void IAPManager::OnEntitlementChecked(const platform::Entitlement& entitlement) {
    Log::Info("Entitlement checked {}, isEntitled: {}", entitlement.product ? entitlement.product->definition.id : "",
              EnumName(entitlement.status));
    if (entitlement.product && entitlement.status == platform::EntitlementStatus::FullyEntitled) {
        GrantEntitledProduct(*entitlement.product, entitlement.order);
    }
}

void IAPManager::GrantEntitledProduct(const Product& product, const std::optional<Order>& order) {
    const std::string& id = product.definition.id;
    if (product.definition.IsConsumable()) return;
    if (PurchasedProducts::ExistProduct(id)) return Log::Info("Entitled product {} already granted; skipping.", id);
    if (!order || order->cart.empty()) return Log::Error("Entitled product {} has no order; cannot grant.", id);
    // The insert reports false when the id is already there. It comes after the other checks, so
    // an entitlement refused for lack of an order doesn't block a later one that has it. After a
    // successful grant the id can go, because PurchasedProducts then holds it.
    if (!grantingProducts.insert(id).second) {
        return Log::Info("Entitled product {} grant already in progress; skipping.", id);
    }
    if (purchaseRestoring) ++restoredTransactionCount;
    Log::Info("Granting entitled product {} from confirmed order", id);
    // Nobody bought it in this run, so a grant that fails is told to no one, and is not tried again until the next.
    if (Grant(*order, nullptr)) grantingProducts.erase(id);
}

// Buying

void IAPManager::DoPurchase(const std::shared_ptr<InStorePackage>& inStorePackage) {
    // The refusals here and below come before OnPurchaseBegin, so no listener is left waiting for
    // an end.
    if (purchaseInProgress) return Log::Info("Please wait, purchase in progress");
    if (!inStorePackage) return;
    processingPackage = inStorePackage;
    const std::string productId = inStorePackage->AvailableProductId();
    const Product* product = store ? store->FindProduct(productId) : nullptr;
    if (!product) return Log::Error("No product has id {}", productId);

    // Set before anyone is told, so a listener that calls DoPurchase again is refused. The begin
    // is told before the store is asked, so that a quick answer can't reach the listeners ahead of
    // it.
    purchaseInProgress = true;
    Tell(&IPurchaseListener::OnPurchaseBegin);
    store->Purchase(*product);
    TrackingManager::OnIAPPurchaseStart(productId);
}

// Takes both the order just bought and orders left over from earlier runs. The checks go from
// cheap refusals to the grant: no product, already in work, granted but unconfirmed, already
// owned.
void IAPManager::OnPurchasePending(const Order& order) {
    const Product* product = order.FirstProduct();
    if (!product) {
        Log::Error("OnPurchasePending received an order with no product; confirming to clear it.");
        return store->ConfirmPurchase(order);
    }
    const std::string& id = product->definition.id;
    // An order with transaction "T1" for product "gems" gets the key "T1"; without a transaction
    // id the key is "gems", so two such orders for one product count as the same while the first
    // is in work.
    const std::string key = order.info.transactionId.empty() ? id : order.info.transactionId;
    if (processingOrders.contains(key)) {
        return Log::Info("Order {} ({}) already being processed; ignoring duplicate OnPurchasePending.", key, id);
    }
    // PurchasedProducts records no consumables, so for them this note is the only sign that the
    // reward was already paid. Without this branch a run cut off before the confirmation would end
    // in a second payment.
    if (UserStore::Ins()->IsGrantedUnconfirmed(order.info.transactionId)) {
        Log::Info("Order {} ({}) was granted before its confirmation was cut off; confirming it.", key, id);
        processingOrders.insert(key);
        return ConfirmOnceSaved(order, key);
    }
    // Counts what the restore delivered, including products already owned, while
    // restoredTransactionSuccess counts what was really granted.
    if (purchaseRestoring) ++restoredTransactionCount;
    if (!product->definition.IsConsumable() && PurchasedProducts::ExistProduct(id)) {
        Log::Info("Product {} already granted; confirming without re-granting.", id);
        // There is no wait for the disk here, because AddProduct saved the record when the product
        // was granted.
        store->ConfirmPurchase(order);
        return EndAttempt(product, PurchaseFailureReason::AlreadyOwned);
    }

    processingOrders.insert(key);
    // The order may be for something other than the package being bought. Its package is then left
    // out, and the grant finds one by the order's product id.
    if (processingPackage && Sells(*processingPackage, id))
        purchasedPackage = std::exchange(processingPackage, nullptr);
    pendingOrder = order;
    Log::Info("ProcessPurchase: {}", id);
    // Declared outside the block so that the result outlives it: the block has to close, releasing
    // the grant and its note, before listeners hear of a failure or the confirmation starts
    // waiting for the writes.
    bool isGranted = false;
    {
        // The grant and its note land together, so that the order is neither lost nor paid twice.
        const LocalData::Together together({UserStore::Ins()});
        isGranted = Grant(order, purchasedPackage);
        if (isGranted) UserStore::Ins()->NoteGranted(order.info.transactionId);
    }
    if (!isGranted) {
        // Left unconfirmed, an order that can't be granted now comes back in a later run.
        TellFailure(product, PurchaseFailureReason::ProductUnavailable);
        // With the key gone, another delivery of this order is tried afresh instead of being
        // ignored as a duplicate.
        processingOrders.erase(key);
        return ResetPurchaseState();
    }
    // Frees the attempt before the confirmation has gone, so a new purchase can start meanwhile.
    // The key stays in processingOrders and still guards this order.
    ResetPurchaseState();
    ConfirmOnceSaved(order, key);
}

void IAPManager::ConfirmOnceSaved(const Order& order, const std::string& key) {
    // A confirmed consumable is gone from the store: it is confirmed once the grant is on the disk. A delivery of the
    // order meanwhile is ignored.
    platform::DiskWriter::AfterWrites([manager = Ref<IAPManager>(this), store = store, order, key] {
        if (store) store->ConfirmPurchase(order);
        if (manager) manager->processingOrders.erase(key);
    });
}

// The cart must not be empty; both callers check that first. An exception while paying leaves
// isGranted false and so counts as a refusal. Ownership is recorded before the listeners are told,
// so one that asks PurchasedProducts already finds the product.
bool IAPManager::Grant(const Order& order, const std::shared_ptr<InStorePackage>& package) {
    const Product& product = order.cart.front();
    bool isGranted = false;
    RunGuarded(this, [&] { isGranted = IAPPackageProcess::ProcessPurchase(order, package); });
    if (!isGranted) return false;
    if (!product.definition.IsConsumable()) PurchasedProducts::AddProduct(product.definition.id);
    if (purchaseRestoring) ++restoredTransactionSuccess;
    Tell(&IPurchaseListener::OnPurchaseCompleted, product);
    return true;
}

void IAPManager::OnPurchaseFailed(const platform::FailedOrder& order) {
    const std::string productId = ReportedProductId(order);
    Log::Info("Purchase Failed: {}|{}|{}", productId, EnumName(order.reason), order.details);
    if (!productId.empty()) TrackingManager::OnIAPPurchaseFailed(productId);
    // Told before the reset, so listeners can still read ProcessingPackage. Unlike EndAttempt,
    // this tells them even when no attempt is in progress, and the product may be null.
    TellFailure(store->FindProduct(productId), order.reason);
    ResetPurchaseState();
}

void IAPManager::OnPurchaseDeferred(const Order& order) {
    const auto& reported = order.info.purchasedProducts;
    Log::Info("Purchase deferred: {}", reported.empty() ? "" : reported.front().productId);
    EndAttempt(store->FindProduct(ReportedProductId(order)), PurchaseFailureReason::AwaitingApproval);
}

// A deferred order, or one of a product already owned, still ends the attempt as failed: the screen that showed its
// begin (a "buying" popup, held app-open ads) waits for that end, and a deferred order would refuse every later one.
void IAPManager::EndAttempt(const Product* product, PurchaseFailureReason reason) {
    // An order can turn up without a purchase begun in this run, for example during a restore.
    // Listeners heard no begin for it, so they hear no failure either.
    if (purchaseInProgress) TellFailure(product, reason);
    ResetPurchaseState();
}

void IAPManager::TellFailure(const Product* product, PurchaseFailureReason reason) {
    // Readable through FailureBeingTold only during the call below.
    failureBeingTold = reason;
    Tell(&IPurchaseListener::OnPurchaseFailed, product, reason);
    failureBeingTold.reset();
}

// Leaves processingOrders and grantingProducts alone: they guard orders, not the attempt, and may
// outlive it.
void IAPManager::ResetPurchaseState() {
    pendingOrder.reset();
    purchasedPackage = nullptr;
    processingPackage = nullptr;
    purchaseInProgress = false;
}

// Restoring

void IAPManager::RestoreTransaction() {
    // Before Init there is no store, which ends in the same warning as a platform without
    // restoring.
    switch (store ? store->GetRestoreMethod() : RestoreMethod::None) {
        case RestoreMethod::FetchPurchases:
            restoredTransactionSuccess = 0;
            // Set before the fetch, so that even an immediate answer is recognised as the
            // restore's. OnPurchasesFetched or OnPurchasesFetchFailed then calls FinishRestore.
            restoringViaFetchPurchases = true;
            BeginRestore();
            return store->FetchPurchases();
        case RestoreMethod::RestoreTransactions:
            BeginRestore();
            // Here the store itself calls FinishRestore, so restoringViaFetchPurchases stays out
            // of it.
            return store->RestoreTransactions({this, &IAPManager::FinishRestore});
        case RestoreMethod::None:
            return Log::Warning("{} is not a supported platform for the Codeless IAP restore button",
                                platform::Device::Current().operatingSystem);
    }
}

void IAPManager::BeginRestore() {
    restoredTransactionCount = 0;
    purchaseRestoring = true;
    Tell(&IPurchaseListener::OnRestorePurchaseBegin);
}

void IAPManager::FinishRestore(bool success, const std::string& message) {
    Log::Info("Transactions restored: {} - {} - {}", success, message, restoredTransactionCount);
    // Cleared before the listeners are told, so grants from here on no longer count towards this
    // restore.
    purchaseRestoring = false;
    if (!success) return Tell(&IPurchaseListener::OnRestorePurchaseFailed);
    Tell(&IPurchaseListener::OnRestorePurchaseSuccess, restoredTransactionCount);
}

// Subscriptions

void IAPManager::GetSubscriptionInfos() {
    subscriptions.clear();
    if (!store) return;
    for (const Order& order : store->Purchases()) {
        for (const platform::PurchasedProductInfo& purchased : order.info.purchasedProducts) {
            if (purchased.subscriptionInfo) subscriptions.push_back(*purchased.subscriptionInfo);
        }
    }
}

// The pointer leads into `subscriptions`, which each successful purchase fetch rebuilds, so use it
// at once and don't keep it.
const platform::SubscriptionInfo* IAPManager::GetSubscriptionInfo(std::string_view productId) const {
    const auto found = std::ranges::find(subscriptions, productId, &platform::SubscriptionInfo::productId);
    return found == subscriptions.end() ? nullptr : &*found;
}

void IAPManager::UpdateSubscription(const std::string& newProductId, const std::string& oldProductId,
                                    ReplacementMode replacementMode) {
    if (!store) return;
    const Product* newProduct = store->FindProduct(newProductId);
    if (!newProduct) return Log::Error("UpdateSubscription: unknown new product '{}'", newProductId);
    // Where the store can't switch, this is a plain purchase: the old product and the replacement
    // mode play no part.
    if (!store->CanSwitchSubscriptions()) return store->Purchase(*newProduct);

    const std::vector<Order>& orders = store->Purchases();
    const auto current = std::ranges::find_if(orders, [&](const Order& order) { return Holds(order, oldProductId); });
    if (current == orders.end()) return Log::Error("UpdateSubscription: no active order found for '{}'", oldProductId);

    const Product* oldProduct = store->FindProduct(oldProductId);
    // With a new price of 4.99 and an old one of 9.99, ChargeProratedPrice becomes
    // WithTimeProration. Equal prices keep the requested mode, and so does an old product the
    // store doesn't know, since there is no price to compare.
    const bool isCheaper = oldProduct && newProduct->metadata.localizedPrice < oldProduct->metadata.localizedPrice;
    if (replacementMode == ReplacementMode::ChargeProratedPrice && isCheaper) {
        Log::Warning(
            "UpdateSubscription: ChargeProratedPrice is upgrade-only, but '{}' is cheaper than '{}'. "
            "Falling back to WithTimeProration.",
            newProductId, oldProductId);
        replacementMode = ReplacementMode::WithTimeProration;
    }
    store->SwitchSubscription(*current, *newProduct, replacementMode);
}

} // namespace zelto
