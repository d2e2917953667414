#include "games/screwpuzzle/shell/PurchaseHandler.h"

#include "app/shell/loading/LoadingBuyPopup.h"
#include "app/shell/popups/PurchaseFailDialog.h"
#include "engine/scene/SceneFields.h"
#include "framework/store/purchases/ShippedProducts.h"
#include "games/screwpuzzle/screens/HZMenu.h"

namespace HZ {

REGISTER_CLASS(PurchaseHandler);

void PurchaseHandler::OnPurchaseBegin() {
    LoadingBuyPopup::Show();
}

void PurchaseHandler::OnPurchaseFailed(const zelto::Product*, zelto::PurchaseFailureReason) {
    LoadingBuyPopup::Dismiss();
    PlayModeMenuBtn::PurchaseFailed();
    PurchaseFailDialog::Show();
}

void PurchaseHandler::OnPurchaseCompleted(const zelto::Product& product) {
    LoadingBuyPopup::Dismiss();
    if (product.definition.storeSpecificId != zelto::ShippedProducts::ScrewLadder.productId) return;
    PlayModeMenuBtn::PurchaseCompleted();
}

void PurchaseHandler::OnRestorePurchaseBegin() {
    LoadingBuyPopup::Show();
}

void PurchaseHandler::OnRestorePurchaseFailed() {
    LoadingBuyPopup::Dismiss();
}

void PurchaseHandler::OnRestorePurchaseSuccess(int) {
    LoadingBuyPopup::Dismiss();
}

} // namespace HZ
