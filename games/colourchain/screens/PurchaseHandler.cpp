/*
 * Turns store callbacks into broker news and holds a wait overlay over the screen meanwhile. A
 * begin puts the overlay up before its news goes out; an end sends its news first, so listeners
 * run while the overlay still stands.
 */
#include "games/colourchain/screens/PurchaseHandler.h"

#include "app/shell/loading/LoadingBuyPopup.h"
#include "engine/scene/SceneFields.h"
#include "games/colourchain/screens/GameBroker.h"

namespace ZMR {

REGISTER_CLASS(PurchaseHandler);

void PurchaseHandler::OnPurchaseBegin() {
    LoadingBuyPopup::Show();
    GameBroker::Notify({"OnPurchaseBegin"});
}

void PurchaseHandler::OnPurchaseFailed(const zelto::Product*, zelto::PurchaseFailureReason) {
    GameBroker::Notify({"OnPurchaseFailed"});
    LoadingBuyPopup::Dismiss();
    // The app's lasting purchase listener shows the failure dialog for every purchase; a second would stack on it.
}

void PurchaseHandler::OnPurchaseCompleted(const zelto::Product&) {
    // This is not the "PurchaseCompleted" scope the main view subscribes to, so no ladder starts
    // from here.
    GameBroker::Notify({"OnPurchaseCompleted"});
    LoadingBuyPopup::Dismiss();
}

void PurchaseHandler::OnRestorePurchaseBegin() {
    LoadingBuyPopup::Show();
    GameBroker::Notify({"OnRestorePurchaseBegin"});
}

void PurchaseHandler::OnRestorePurchaseFailed() {
    GameBroker::Notify({"OnRestorePurchaseFailed"});
    LoadingBuyPopup::Dismiss();
}

void PurchaseHandler::OnRestorePurchaseSuccess(int) {
    GameBroker::Notify({"OnRestorePurchaseSuccess"});
    LoadingBuyPopup::Dismiss();
}

} // namespace ZMR
