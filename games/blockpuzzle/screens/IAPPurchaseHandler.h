// The mode's purchases and ads: a ladder bought from the menu starts its run; the no-ads level switches the ads.
#pragma once

#include "framework/store/purchases/BaseIAPPurchaseHandler.h"

namespace tevrinquass {

class IAPPurchaseHandler : public zelto::BaseIAPPurchaseHandler {
protected:
    void OnPurchaseBegin() override;
    void OnPurchaseFailed(const zelto::Product* product, zelto::PurchaseFailureReason reason) override;
    void OnPurchaseCompleted(const zelto::Product& product) override;
    void OnRestorePurchaseBegin() override;
    void OnRestorePurchaseFailed() override;
    void OnRestorePurchaseSuccess(int restoredTransactionCount) override;
};

class AdsChecker : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChanged();
};

} // namespace tevrinquass
