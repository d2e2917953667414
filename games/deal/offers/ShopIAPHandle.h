// The deal game's store listener: it holds the screen during a purchase, and tells the screens how it went.
#pragma once

#include "framework/store/purchases/BaseIAPPurchaseHandler.h"

class ShopIAPHandle : public zelto::BaseIAPPurchaseHandler {
public:
    void OnPurchaseBegin() override;
    void OnPurchaseCompleted(const zelto::Product& product) override;
    void OnPurchaseFailed(const zelto::Product* product, zelto::PurchaseFailureReason reason) override;
    void OnRestorePurchaseBegin() override;
    void OnRestorePurchaseSuccess(int restoredTransactionCount) override;
    void OnRestorePurchaseFailed() override;
};
