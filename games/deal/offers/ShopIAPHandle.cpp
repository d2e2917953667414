#include "games/deal/offers/ShopIAPHandle.h"

#include "app/shell/DealHooks.h"
#include "app/shell/common/GameUIManager.h"
#include "app/shell/loading/LoadingBuyPopup.h"
#include "app/shell/player/PaidGames.h"
#include "engine/core/Log.h"
#include "framework/store/purchases/ShippedProducts.h"
#include "games/deal/GameBroker.h"
#include "games/deal/GameManager.h"

namespace {

void NotifyBothBrokers(const std::string& scope) {
    GameBroker::Notify({scope});
    DealHooks::onPurchaseNews(scope);
}

// Whatever is not a $10M game counts as the no-ads offer.
void RecordPurchase(std::string_view productId) {
    const bool is16 = productId == zelto::ShippedProducts::TenMillion16.productId;
    const bool is24 = productId == zelto::ShippedProducts::TenMillion24.productId;
    GameUIManager::isNoAds = !is16 && !is24;
    if (!GameUIManager::isNoAds) GameUIManager::isPlayMode24_10Mil = is24;
}

// A cancel, a purchase awaiting approval and a product already owned are no fault to tell the player of.
bool WentWrong(zelto::PurchaseFailureReason reason) {
    using enum zelto::PurchaseFailureReason;
    return reason == Unknown || reason == PaymentDeclined || reason == ProductUnavailable;
}

} // namespace

void ShopIAPHandle::OnPurchaseBegin() {
    LoadingBuyPopup::Show();
    NotifyBothBrokers("PurchaseBegin");
}

void ShopIAPHandle::OnPurchaseCompleted(const zelto::Product& product) {
    const std::string& productId = product.definition.storeSpecificId;
    Log::Info("Besk - ID: {}", productId);
    GameUIManager::isNoAds = false;
    // The top-up's spin is the one its grant counted; one that completes outside the choice waits for the next.
    const Ref<GameManager> game = GameManager::Ins();
    if (productId == zelto::ShippedProducts::TopUp.productId && game && game->isPendingTopUp &&
        PaidGames::Spend(productId)) {
        GameBroker::Notify({"PurchaseTopUpCompleted"});
    } else {
        RecordPurchase(productId);
        NotifyBothBrokers("PurchaseCompleted");
    }
    LoadingBuyPopup::Dismiss();
}

void ShopIAPHandle::OnPurchaseFailed(const zelto::Product*, zelto::PurchaseFailureReason reason) {
    NotifyBothBrokers("PurchaseFailed");
    LoadingBuyPopup::Dismiss();
    if (WentWrong(reason)) GameManager::HandleFailedPurchase();
}

void ShopIAPHandle::OnRestorePurchaseBegin() {
    LoadingBuyPopup::Show();
    NotifyBothBrokers("OnRestorePurchaseBegin");
}

void ShopIAPHandle::OnRestorePurchaseSuccess(int) {
    NotifyBothBrokers("OnRestorePurchaseSuccess");
    LoadingBuyPopup::Dismiss();
}

void ShopIAPHandle::OnRestorePurchaseFailed() {
    GameBroker::Notify({"OnRestorePurchaseFailed"});
    LoadingBuyPopup::Dismiss();
    GameManager::HandleFailedPurchase();
}
