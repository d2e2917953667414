// Something that the store sells for money.
#pragma once

#include <string>

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class PurchaseFailureReason {
    Unknown,
    UserCancelled,
    PaymentDeclined,
    ProductUnavailable,
    AlreadyOwned,
    AwaitingApproval,
};

// What the app registers.
struct ProductDefinition {
    bool IsConsumable() const { return type == ProductType::Consumable; }

    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

// What the store answers.
struct ProductMetadata {
    double localizedPrice = 0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = true;
};

} // namespace platform
