/*
 * Holds the app's one current store and keeps what a store reports. A derived store hands its
 * answers to the Report methods, which update the kept products or orders before they raise
 * events, so a handler already sees the new state.
 */
#include "platform/store/Store.h"

#include <algorithm>

#include "platform/store/LocalStore.h"

namespace platform {
namespace {

std::unique_ptr<Store> current;

} // namespace

Store& Store::Current() {
    if (!current) current = std::make_unique<LocalStore>();
    return *current;
}

void Store::Install(std::unique_ptr<Store> store) {
    current = std::move(store);
}

const Product* Store::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find_if(products, [id](const Product& held) { return held.definition.id == id; });
    return found == products.end() ? nullptr : &*found;
}

void Store::ReportProducts(const std::vector<Product>& fetched) {
    for (const Product& product : fetched) {
        // A known id is overwritten in place. A new one goes to the end of the deque, which moves
        // no element, so pointers from FindProduct stay valid.
        const auto held = std::ranges::find(products, product.definition.id,
                                            [](const Product& known) { return known.definition.id; });
        (held == products.end() ? products.emplace_back() : *held) = product;
    }
    onProductsFetched(fetched);
}

void Store::ReportPurchases(const Orders& orders) {
    purchases = orders.confirmed;
    purchases.insert(purchases.end(), orders.pending.begin(), orders.pending.end());
    for (const Order& order : orders.pending) onPurchasePending(order);
    onPurchasesFetched(orders);
}

} // namespace platform
