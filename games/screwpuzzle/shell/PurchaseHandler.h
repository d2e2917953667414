// The mode's purchase listener: a play mode bought from its menu button starts its run; a purchase that fails or
// that was made elsewhere starts nothing.
#pragma once

#include "framework/store/purchases/BaseIAPPurchaseHandler.h"

namespace HZ {

class PurchaseHandler : public zelto::BaseIAPPurchaseHandler {
protected:
    void OnPurchaseBegin() override;
    void OnPurchaseFailed(const zelto::Product* product, zelto::PurchaseFailureReason reason) override;
    void OnPurchaseCompleted(const zelto::Product& product) override;
    void OnRestorePurchaseBegin() override;
    void OnRestorePurchaseFailed() override;
    void OnRestorePurchaseSuccess(int restoredTransactionCount) override;
};

} // namespace HZ
