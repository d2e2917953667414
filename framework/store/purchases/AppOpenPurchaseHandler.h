// Keeps app-open ads away while a purchase or a restore runs: the store's sheet makes the app pause and return.
#pragma once

#include "engine/core/Object.h"
#include "framework/ads/controllers/AppOpenAdsController.h"
#include "framework/store/purchases/IPurchaseListener.h"

namespace zelto {

class AppOpenPurchaseHandler : public Object, public IPurchaseListener {
    using AppOpen = ads::AppOpenAdsController;
    using enum AppOpen::Hold;

    void OnPurchaseBegin() override { AppOpen::SetHold(Purchase, true); }
    void OnPurchaseFailed(const Product*, PurchaseFailureReason) override { AppOpen::SetHold(Purchase, false); }
    void OnPurchaseCompleted(const Product&) override { AppOpen::SetHold(Purchase, false); }
    void OnRestorePurchaseBegin() override { AppOpen::SetHold(Restore, true); }
    void OnRestorePurchaseFailed() override { AppOpen::SetHold(Restore, false); }
    void OnRestorePurchaseSuccess(int) override { AppOpen::SetHold(Restore, false); }
};

} // namespace zelto
