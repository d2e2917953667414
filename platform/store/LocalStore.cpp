/*
 * Plays a store's part on the device: it sells what LocalCatalogue lists, asks the player through
 * a PurchaseSheet and records the orders in an OrderBook. A sale runs through Sell, which enters
 * the order in the book and then reports it as pending or deferred. The app answers a pending
 * order with ConfirmPurchase, which keeps a lasting product as confirmed and drops a consumable.
 * Results reach the app through callbacks on a later turn of the main thread, and `script` decides
 * which of the steps fail.
 */
#include "platform/store/LocalStore.h"

#include "engine/core/async/MainThread.h"
#include "engine/core/async/Waits.h"
#include "platform/store/LocalCatalogue.h"
#include "platform/store/PurchaseSheet.h"

namespace platform {
namespace {

constexpr float PaymentSeconds = 0.6f;
constexpr float RestoreSeconds = 0.5f;
const FetchFailure NotConnected{FetchFailureReason::NotConnected, "The store is not connected"};

using State = OrderBook::State;

// The transaction id stays empty here. OrderOf fills it in for orders that are in the book.
Order OrderFor(const Product& product) {
    return {{product}, {.purchasedProducts = {{product.definition.id}}}};
}

} // namespace

void LocalStore::Later(std::function<void()> answer) {
    MainThread::Post({this, std::move(answer)});
}

Task<> LocalStore::Connect() {
    co_await NextFrame();
    // Set before the callbacks run, so that a handler already finds the new state.
    connected = script.connects;
    connected ? onConnected() : onDisconnected("The store can't be reached");
}

void LocalStore::FetchProducts(std::vector<ProductDefinition> definitions) {
    Later([this, definitions = std::move(definitions)] {
        // Tested when the answer is due rather than at the call, so a Connect that finishes in
        // between counts.
        if (!connected) return onProductsFetchFailed(NotConnected, definitions);
        std::vector<Product> listed;
        std::vector<ProductDefinition> unlisted;
        for (const ProductDefinition& definition : definitions) {
            if (const Listing* listing = LocalCatalogue::Ins().Find(definition.storeSpecificId)) {
                listed.push_back({definition, {listing->price, listing->PriceText(), "USD"}});
            } else {
                unlisted.push_back(definition);
            }
        }
        // One fetch can give both answers: of three definitions with one not on sale, two are
        // reported and one fails.
        if (!listed.empty()) ReportProducts(listed);
        if (!unlisted.empty())
            onProductsFetchFailed({FetchFailureReason::ProductsUnavailable, "Not on sale"}, unlisted);
    });
}

void LocalStore::FetchPurchases() {
    Later([this] { connected ? ReportPurchases(AllOrders()) : onPurchasesFetchFailed(NotConnected); });
}

void LocalStore::Purchase(Product product) {
    Sell(std::move(product), {});
}

void LocalStore::SwitchSubscription(Order current, Product replacement, ReplacementMode) {
    // The id of the current order goes along so that Sell can take that order out of the book once
    // the new one is paid for.
    Sell(std::move(replacement), current.info.transactionId);
}

Task<> LocalStore::Sell(Product product, std::string replacedTransactionId) {
    co_await NextFrame();
    const Listing* listing = LocalCatalogue::Ins().Find(product.definition.storeSpecificId);
    if (!listing) co_return ReportFailure(product, PurchaseFailureReason::ProductUnavailable, "Not on sale");

    const Ref<PurchaseSheet> sheet = PurchaseSheet::Open(*listing);
    if (!co_await sheet->Answer()) {
        co_await sheet->Close();
        co_return ReportFailure(product, PurchaseFailureReason::UserCancelled, "Cancelled by the player");
    }

    // The order is in the book before the payment delay, so a kill during the delay doesn't lose
    // it. `paid` is a copy, because the book may change while this waits.
    const std::optional<OrderBook::Entry> paid = TakePayment(product);
    // The old subscription goes only when another order has really replaced it. A deferred payment
    // leaves it in place, and so does a switch to a product already owned, where TakePayment may
    // return the very order being replaced.
    if (paid && paid->state != State::Deferred && paid->transactionId != replacedTransactionId) {
        book.Remove(replacedTransactionId);
    }
    co_await UnscaledSeconds(PaymentSeconds);
    co_await sheet->Close();
    if (!paid) co_return ReportFailure(product, PurchaseFailureReason::PaymentDeclined, "The payment was declined");

    // A fetch of purchases may have delivered it meanwhile.
    const OrderBook::Entry* entry = book.Find(paid->transactionId);
    // The book is asked again for the current state. A consumable confirmed during the delay is
    // gone, so nothing more is reported, while a deferred order approved meanwhile is reported as
    // pending.
    const std::optional<Order> order = entry ? OrderOf(*entry) : std::nullopt;
    if (order) (entry->state == State::Deferred ? onPurchaseDeferred : onPurchasePending)(*order);
}

std::optional<OrderBook::Entry> LocalStore::TakePayment(const Product& product) {
    if (script.payment == Payment::Decline) return std::nullopt;
    // What the player owns is delivered again instead of being sold twice.
    const OrderBook::Entry* owned = product.definition.IsConsumable() ? nullptr : book.FindPaid(product.definition.id);
    if (owned) return *owned;
    return book.Add(product.definition.id, script.payment == Payment::Defer ? State::Deferred : State::Pending);
}

// The failed order carries no transaction id, since none of the failures reported here leaves an
// entry in the book.
void LocalStore::ReportFailure(const Product& product, PurchaseFailureReason reason, std::string details) {
    onPurchaseFailed({OrderFor(product), reason, std::move(details)});
}

void LocalStore::ApproveDeferred() {
    // AllOrders gives copies, so changing the book inside the loop doesn't disturb it. Each answer
    // captures its own copy too, as it runs after the loop has ended.
    for (const Order& order : AllOrders().deferred) {
        book.SetState(order.info.transactionId, State::Pending);
        Later([this, order] { onPurchasePending(order); });
    }
}

void LocalStore::ConfirmPurchase(Order order) {
    if (!script.confirms) {
        // The book isn't touched, so the order keeps its state and later fetches and restores can
        // deliver it again.
        return Later([this, order] { onConfirmationFailed({order, PurchaseFailureReason::Unknown, "Refused"}); });
    }
    const Product* product = order.FirstProduct();
    if (product && !product->definition.IsConsumable()) {
        // A confirmed entry stays as the proof of ownership that FindPaid and RestoreTransactions
        // rely on.
        book.SetState(order.info.transactionId, State::Confirmed);
        purchases = AllOrders().confirmed;
    } else {
        // Once granted, a consumable leaves no entitlement, so its entry goes.
        book.Remove(order.info.transactionId);
    }
    Later([this, order] { onPurchaseConfirmed(order); });
}

void LocalStore::CheckEntitlement(Product product) {
    Later([this, product = std::move(product)] {
        const OrderBook::Entry* paid = book.FindPaid(product.definition.id);
        // A product whose only order is deferred ends here too, as FindPaid doesn't return it.
        if (!paid) return onEntitlementChecked({product, EntitlementStatus::NotEntitled, std::nullopt});
        const EntitlementStatus unconfirmed = product.definition.IsConsumable()
                                                  ? EntitlementStatus::EntitledUntilConsumed
                                                  : EntitlementStatus::EntitledButNotFinished;
        const bool isConfirmed = paid->state == State::Confirmed;
        onEntitlementChecked({product, isConfirmed ? EntitlementStatus::FullyEntitled : unconfirmed, OrderOf(*paid)});
    });
}

void LocalStore::RestoreTransactions(Callback<bool, const std::string&> onDone) {
    AsTask(UnscaledSeconds(RestoreSeconds)).WhenDone(this, [this, onDone](const Task<>&) {
        if (!connected || !script.restores) return onDone(false, "The store can't be reached");
        const Orders orders = AllOrders();
        // Confirmed orders are delivered as pending ones, so the app grants them again by its
        // usual path. Deferred orders are left out, and `onDone` comes after the last order has
        // been handed over.
        for (const Order& order : orders.confirmed) onPurchasePending(order);
        for (const Order& order : orders.pending) onPurchasePending(order);
        onDone(true, "Restored");
    });
}

std::optional<Order> LocalStore::OrderOf(const OrderBook::Entry& entry) const {
    const Product* product = FindProduct(entry.productId);
    if (!product) return std::nullopt;
    Order order = OrderFor(*product);
    order.info.transactionId = entry.transactionId;
    // Only a subscription carries the purchase date, taken from the book's entry.
    if (product->definition.type == ProductType::Subscription) {
        order.info.purchasedProducts.front().subscriptionInfo = {entry.productId, entry.date};
    }
    return order;
}

Orders LocalStore::AllOrders() const {
    Orders orders;
    for (const OrderBook::Entry& entry : book.Entries()) {
        const std::optional<Order> order = OrderOf(entry);
        // The entry is left out of this answer but stays in the book.
        if (!order) continue;
        if (entry.state == State::Confirmed) orders.confirmed.push_back(*order);
        if (entry.state == State::Pending) orders.pending.push_back(*order);
        if (entry.state == State::Deferred) orders.deferred.push_back(*order);
    }
    return orders;
}

} // namespace platform
