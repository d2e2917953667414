// The mode's purchase listener: the purchase-loading popup and the failure dialog, and each purchase notice raised on
// the mode's notice board (`HZBroker`), where the bought play mode's button hears it.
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
