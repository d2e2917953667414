// One purchase as the store reports it, and what the player owns through it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/time/DateTime.h"
#include "platform/store/Product.h"

namespace platform {

struct SubscriptionInfo {
    std::string productId;
    DateTime purchaseDate; // UTC
};

struct PurchasedProductInfo {
    std::string productId;
    std::optional<SubscriptionInfo> subscriptionInfo = {};
};

struct OrderInfo {
    std::string transactionId;
    std::vector<PurchasedProductInfo> purchasedProducts;
    // The store's own record of the order.
    std::string receipt;
};

struct Order {
    // Null for an empty cart.
    const Product* FirstProduct() const { return cart.empty() ? nullptr : &cart.front(); }

    std::vector<Product> cart;
    OrderInfo info;
};

struct FailedOrder : Order {
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string details;
};

struct Orders {
    std::vector<Order> confirmed;
    // Paid for, and waiting for the app to grant and confirm them.
    std::vector<Order> pending;
    // Waiting for somebody's approval, or for a slow payment.
    std::vector<Order> deferred;
};

enum class EntitlementStatus { Unknown, NotEntitled, EntitledUntilConsumed, EntitledButNotFinished, FullyEntitled };

struct Entitlement {
    std::optional<Product> product;
    EntitlementStatus status = EntitlementStatus::Unknown;
    std::optional<Order> order;
};

} // namespace platform
