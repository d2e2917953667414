/*
 * Turns a bought streak pack into a run on its ladder and passes the purchase's begin, failure and
 * completion on to the mode's broker. On completion the ladder number read from the product id
 * decides whether a counted game is spent, which run starts and which tracking event is sent. With
 * showsLoading set, the loading popup opened at the begin is dismissed by the outcome that
 * follows. A separate component checks each frame whether the home's purchase node may be seen.
 */
#include "games/tilematch/shop/StreakPacks.h"

#include "app/features/tracking/MatchTracking.h"
#include "app/shell/loading/LoadingBuyPopup.h"
#include "app/shell/player/PaidGames.h"
#include "app/shell/popups/PurchaseFailDialog.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/Popups.h"
#include "framework/store/purchases/ShippedProducts.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/streak/StreakManager.h"

namespace tilematch::shop {

int StreakPackLadder(std::string_view productId) {
    if (productId == zelto::ShippedProducts::TenMillion16.productId) return 2;
    if (productId == zelto::ShippedProducts::TenMillion24.productId) return 3;
    return -1;
}

void StreakPackHandler::Describe(Fields& f) {
    BaseIAPPurchaseHandler::Describe(f);
    f.Optional("showsLoading", showsLoading);
}

void StreakPackHandler::OnPurchaseBegin() {
    if (showsLoading) LoadingBuyPopup::Show();
    Notify("PurchaseBegin");
}

// The reason is not read, so each failure gets the same dialog. The broker is told even when the
// popups are left to another listener.
void StreakPackHandler::OnPurchaseFailed(const zelto::Product*, zelto::PurchaseFailureReason) {
    Notify("PurchaseFailed");
    if (!showsLoading) return;
    LoadingBuyPopup::Dismiss();
    PurchaseFailDialog::Show();
}

void StreakPackHandler::OnPurchaseCompleted(const zelto::Product& product) {
    const std::string& id = product.definition.storeSpecificId;
    Log::Info("IAPPurchase - ID: {}", id);
    // The game that the grant counted is spent on the run, saved with its start.
    int ladder = StreakPackLadder(id);
    streak::StreakManagerBase* streak = streak::ManagerOf(mode);
    // The test of the ladder comes first, so no game is spent on a product that is not a streak
    // pack. When SpendOn returns false the ladder falls back to -1, which also keeps the tracking
    // event below from going out.
    if (ladder >= 0 && !PaidGames::SpendOn(id, [streak, ladder] {
            if (streak) streak->StartMode(ladder);
        }))
        ladder = -1;
    const bool triple = mode.fork == streak::Fork::Triple;
    if (ladder >= 0) {
        // The fork gives the prefix and the ladder the ending: the 24 pack has ladder 3 and so
        // reports a 10m event.
        const std::string_view event = triple ? (ladder == 2 ? "velmirematch_iap_5m" : "velmirematch_iap_10m")
                                              : (ladder == 2 ? "velmirepair_iap_5m" : "velmirepair_iap_10m");
        if (triple) {
            Match3::GameTrackingManager::SendBuyIAPSuccessAsEventName(event);
        } else {
            Ziriz2::Tracking::GameTrackingManager::SendBuyIAPSuccessAsEventName(event);
        }
    }
    // The mode's home opens the ladder on it, when its mode is the one on.
    Notify("PurchaseCompleted");
    // As on a failure, the notice goes out before the loading popup is dismissed.
    if (showsLoading) LoadingBuyPopup::Dismiss();
}

// The restore's notices go out once, from the mode's purchase handler: told again here, the shop would show its
// result twice.
void StreakPackHandler::OnRestorePurchaseBegin() {
    if (showsLoading) LoadingBuyPopup::Show();
}

void StreakPackHandler::OnRestorePurchaseFailed() {
    if (!showsLoading) return;
    LoadingBuyPopup::Dismiss();
    PurchaseFailDialog::Show();
}

void StreakPackHandler::OnRestorePurchaseSuccess(int) {
    if (showsLoading) LoadingBuyPopup::Dismiss();
}

void StreakPackHandler::Notify(const std::string& scope) const {
    if (mode.fork == streak::Fork::Triple) {
        Match3::GameBroker::Notify(scope);
    } else {
        Ziriz2::GameBroker::Notify(scope);
    }
}

void PurchaseNodeCheck::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("purchaseNode", purchaseNode);
}

void PurchaseNodeCheck::OnUpdate() {
    if (!purchaseNode) return;
    const bool popupUp = Popups::AnyVisible();
    // Equal values mean the node is in the wrong state: a popup is up while it is active, or none
    // is up while it is hidden. Testing first calls SetActive only when the state has to change.
    if (popupUp == purchaseNode->IsActiveSelf()) purchaseNode->SetActive(!popupUp);
}

} // namespace tilematch::shop

namespace Match3 {
REGISTER_CLASS(ShopIAPHandle);
REGISTER_CLASS(CheckPurchaseMainView);
ShopIAPHandle::ShopIAPHandle() : StreakPackHandler(tilematch::kMatch3Shell) {}
} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(ShopIAPHandle);
REGISTER_CLASS(CheckPurchaseMainView);
ShopIAPHandle::ShopIAPHandle() : StreakPackHandler(tilematch::kZiriz2Shell) {}
} // namespace Ziriz2
