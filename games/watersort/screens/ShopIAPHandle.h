// The water-sort scene's purchase listener: the two ladder products start their bought tiers (2 and 3) and open the
// ladder on the main view; any purchase closes the wait overlay, a failure shows the failed dialog.
#pragma once

#include "framework/store/purchases/BaseIAPPurchaseHandler.h"

namespace CoreKavo {

class ShopIAPHandle : public zelto::BaseIAPPurchaseHandler {
public:
    // The tier that a product starts, or -1.
    static int LadderOf(std::string_view productId);

protected:
    void OnPurchaseBegin() override;
    void OnPurchaseFailed(const zelto::Product* product, zelto::PurchaseFailureReason reason) override;
    void OnPurchaseCompleted(const zelto::Product& product) override;
    void OnRestorePurchaseBegin() override;
    void OnRestorePurchaseFailed() override;
    void OnRestorePurchaseSuccess(int restoredTransactionCount) override;
};

} // namespace CoreKavo
