/*
 * Turns store callbacks into what the scene sees: the wait overlay, broker events, the failed
 * dialog and, for two products, a started ladder. A begin callback raises the overlay, and the
 * matching end callback notifies first and then dismisses it. The completed event carries no
 * product, so the bought mode has to be started before it is sent.
 */
#include "games/watersort/screens/ShopIAPHandle.h"

#include "app/features/tracking/MatchTracking.h"
#include "app/shell/loading/LoadingBuyPopup.h"
#include "app/shell/player/PaidGames.h"
#include "app/shell/popups/PurchaseFailDialog.h"
#include "engine/scene/SceneFields.h"
#include "framework/store/purchases/ShippedProducts.h"
#include "games/watersort/play/GameBroker.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/streak/StreakManager.h"

namespace CoreKavo {

REGISTER_CLASS(ShopIAPHandle);

// The result is the mode given to StreakManager::StartMode. MainView accepts just 2 and 3 as
// bought, so a new ladder product needs a change there too.
int ShopIAPHandle::LadderOf(std::string_view productId) {
    if (productId == zelto::ShippedProducts::TenMillion16.productId) return 2;
    if (productId == zelto::ShippedProducts::TenMillion24.productId) return 3;
    return -1;
}

void ShopIAPHandle::OnPurchaseBegin() {
    LoadingBuyPopup::Show();
    GameBroker::Notify({"PurchaseBegin"});
}

void ShopIAPHandle::OnPurchaseFailed(const zelto::Product*, zelto::PurchaseFailureReason) {
    GameBroker::Notify({"PurchaseFailed"});
    LoadingBuyPopup::Dismiss();
    PurchaseFailDialog::Show();
}

void ShopIAPHandle::OnPurchaseCompleted(const zelto::Product& product) {
    const std::string& id = product.definition.storeSpecificId;
    GameLog::Info("IAPPurchase - ID: " + id);
    // The game that the grant counted is spent on the run, saved with its start.
    const int ladder = LadderOf(id);
    // The test for -1 comes first, so another product spends no game here. The event is reported
    // only when SpendOn returns true, while the broker is told of the purchase in either case.
    if (ladder >= 0 && PaidGames::SpendOn(id, [ladder] { StreakManager::StartMode(ladder); })) {
        // Reported through the pair-matching mode's analytics, so under its word.
        Ziriz2::Tracking::GameTrackingManager::SendBuyIAPSuccessAsEventName(ladder == 2 ? "brisanulve_iap_5m"
                                                                                        : "brisanulve_iap_10m");
    }
    // The main view opens the bought ladder from here.
    GameBroker::Notify({"PurchaseCompleted"});
    LoadingBuyPopup::Dismiss();
}

void ShopIAPHandle::OnRestorePurchaseBegin() {
    LoadingBuyPopup::Show();
    GameBroker::Notify({"OnRestorePurchaseBegin"});
}

void ShopIAPHandle::OnRestorePurchaseFailed() {
    // Restoring has event names of its own, so a failed restore does not reach MainView's purchase
    // handler and closes no ladder.
    GameBroker::Notify({"OnRestorePurchaseFailed"});
    LoadingBuyPopup::Dismiss();
    PurchaseFailDialog::Show();
}

// The number of restored purchases is ignored, and no ladder is started from a restore.
void ShopIAPHandle::OnRestorePurchaseSuccess(int) {
    GameBroker::Notify({"OnRestorePurchaseSuccess"});
    LoadingBuyPopup::Dismiss();
}

} // namespace CoreKavo
