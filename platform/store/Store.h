// The store that sells the app's products. Requests return at once, and are answered through the events.
#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/async/Task.h"
#include "platform/store/Order.h"

namespace platform {

enum class FetchFailureReason { Unknown, NotConnected, ProductsUnavailable };

struct FetchFailure {
    FetchFailureReason reason = FetchFailureReason::Unknown;
    std::string message;
};

enum class RestoreMethod { None, FetchPurchases, RestoreTransactions };

// How the rest of a subscription's period is settled when it is switched.
enum class ReplacementMode {
    Unknown = 0,
    WithTimeProration = 1,
    ChargeProratedPrice = 2,
    WithoutProration = 3,
    ChargeFullPrice = 5,
    Deferred = 6,
};

class Store : public Object {
public:
    // The local store, unless another was installed first.
    static Store& Current();
    static void Install(std::unique_ptr<Store> store);

    // Ends when the attempt does, whether or not it succeeded.
    virtual Task<> Connect() = 0;
    virtual void FetchProducts(std::vector<ProductDefinition> definitions) = 0;
    virtual void FetchPurchases() = 0;
    // Answered by the pending, failed or deferred event.
    virtual void Purchase(Product product) = 0;
    // A pending order comes back with every fetch of purchases until it is confirmed.
    virtual void ConfirmPurchase(Order order) = 0;
    virtual void CheckEntitlement(Product product) = 0;

    virtual RestoreMethod GetRestoreMethod() const { return RestoreMethod::None; }
    // `onDone` takes whether it succeeded, and a message.
    virtual void RestoreTransactions(Callback<bool, const std::string&> onDone) {}

    virtual bool CanSwitchSubscriptions() const { return false; }
    virtual void SwitchSubscription(Order current, Product replacement, ReplacementMode mode) {}

    // Those fetched so far. They stay where they are for the run.
    const std::deque<Product>& Products() const { return products; }
    const Product* FindProduct(std::string_view id) const;
    // The confirmed and pending orders of the last fetch.
    const std::vector<Order>& Purchases() const { return purchases; }

    Event<> onConnected;
    Event<const std::string&> onDisconnected;
    Event<const std::vector<Product>&> onProductsFetched;
    Event<const FetchFailure&, const std::vector<ProductDefinition>&> onProductsFetchFailed;
    Event<const Orders&> onPurchasesFetched;
    Event<const FetchFailure&> onPurchasesFetchFailed;
    Event<const Order&> onPurchasePending;
    Event<const Order&> onPurchaseConfirmed;
    Event<const FailedOrder&> onConfirmationFailed;
    Event<const FailedOrder&> onPurchaseFailed;
    Event<const Order&> onPurchaseDeferred;
    Event<const Entitlement&> onEntitlementChecked;

protected:
    // These keep the answer and raise its event. Each pending order raises the pending event first.
    void ReportProducts(const std::vector<Product>& fetched);
    void ReportPurchases(const Orders& orders);

    std::vector<Order> purchases;

private:
    std::deque<Product> products;
};

} // namespace platform
