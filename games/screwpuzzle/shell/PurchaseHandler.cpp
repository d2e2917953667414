#include "games/screwpuzzle/shell/PurchaseHandler.h"

#include "app/shell/loading/LoadingBuyPopup.h"
#include "app/shell/popups/PurchaseFailDialog.h"
#include "engine/scene/SceneFields.h"
#include "framework/store/purchases/ShippedProducts.h"
#include "games/screwpuzzle/shell/HZBroker.h"

namespace HZ {

REGISTER_CLASS(PurchaseHandler);

namespace {

void Notify(const std::string& scope) {
    if (const Ref<HZBroker> broker = HZBroker::Ins()) broker->Notify({scope});
}

} // namespace

void PurchaseHandler::OnPurchaseBegin() {
    LoadingBuyPopup::Show();
    Notify("OnPurchaseBegin");
}

void PurchaseHandler::OnPurchaseFailed(const zelto::Product*, zelto::PurchaseFailureReason) {
    Notify("OnPurchaseFailed");
    LoadingBuyPopup::Dismiss();
    PurchaseFailDialog::Show();
}

void PurchaseHandler::OnPurchaseCompleted(const zelto::Product& product) {
    // Only the ladder's own product can start a run: a button left marked by a purchase that never answered is not
    // started by another product bought later.
    if (product.definition.storeSpecificId == zelto::ShippedProducts::ScrewLadder.productId)
        Notify("OnPurchaseCompleted");
    LoadingBuyPopup::Dismiss();
}

void PurchaseHandler::OnRestorePurchaseBegin() {
    LoadingBuyPopup::Show();
    Notify("OnRestorePurchaseBegin");
}

void PurchaseHandler::OnRestorePurchaseFailed() {
    Notify("OnRestorePurchaseFailed");
    LoadingBuyPopup::Dismiss();
}

void PurchaseHandler::OnRestorePurchaseSuccess(int) {
    Notify("OnRestorePurchaseSuccess");
    LoadingBuyPopup::Dismiss();
}

} // namespace HZ
