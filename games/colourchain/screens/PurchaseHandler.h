// The colour chain's purchase listener: the wait overlay while a purchase or a restore runs, and each step told to
// the mode's broker. The bought ladders start from the deal game's news (the main view).
#pragma once

#include "framework/store/purchases/BaseIAPPurchaseHandler.h"

namespace ZMR {

class PurchaseHandler : public zelto::BaseIAPPurchaseHandler {
protected:
    void OnPurchaseBegin() override;
    void OnPurchaseFailed(const zelto::Product* product, zelto::PurchaseFailureReason reason) override;
    void OnPurchaseCompleted(const zelto::Product& product) override;
    void OnRestorePurchaseBegin() override;
    void OnRestorePurchaseFailed() override;
    void OnRestorePurchaseSuccess(int restoredTransactionCount) override;
};

} // namespace ZMR
