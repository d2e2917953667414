// A receiver of purchase results. Every registered listener hears of every purchase.
#pragma once

#include "platform/store/Product.h"

namespace zelto {

using platform::Product;
using platform::PurchaseFailureReason;

// A cancel, a purchase that waits for approval and a product already owned are no fault to tell the player of.
inline bool IsFault(PurchaseFailureReason reason) {
    using enum PurchaseFailureReason;
    return reason == Unknown || reason == PaymentDeclined || reason == ProductUnavailable;
}

// Whatever implements this is also an Object, so that it is forgotten when it is destroyed.
class IPurchaseListener {
public:
    virtual void OnPurchaseBegin() = 0;
    // `product` is null when the order names no known product.
    virtual void OnPurchaseFailed(const Product* product, PurchaseFailureReason reason) = 0;
    // The product has been granted.
    virtual void OnPurchaseCompleted(const Product& product) = 0;
    virtual void OnRestorePurchaseBegin() = 0;
    virtual void OnRestorePurchaseFailed() = 0;
    virtual void OnRestorePurchaseSuccess(int restoredTransactionCount) = 0;

protected:
    ~IPurchaseListener() = default;
};

} // namespace zelto
