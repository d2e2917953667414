#include "games/blockpuzzle/screens/IAPPurchaseHandler.h"

#include "app/shell/loading/LoadingBuyPopup.h"
#include "app/shell/player/PaidGames.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/popups/PurchaseFailDialog.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"
#include "framework/store/purchases/ShippedProducts.h"
#include "games/blockpuzzle/board/TQBroker.h"
#include "games/blockpuzzle/screens/MainMenu.h"

namespace tevrinquass {

REGISTER_CLASS(IAPPurchaseHandler);
REGISTER_CLASS(AdsChecker);

void IAPPurchaseHandler::OnPurchaseBegin() {
    LoadingBuyPopup::Show();
    TQBroker::Notify({"PurchaseBegin"});
}

void IAPPurchaseHandler::OnPurchaseFailed(const zelto::Product*, zelto::PurchaseFailureReason) {
    TQBroker::Notify({"PurchaseFailed"});
    MainMenu::ClearPendingPurchase();
    LoadingBuyPopup::Dismiss();
    PurchaseFailDialog::Show();
}

void IAPPurchaseHandler::OnPurchaseCompleted(const zelto::Product& product) {
    const std::string& id = product.definition.storeSpecificId;
    Log::Info("{}", id);
    LoadingBuyPopup::Dismiss();
    MainMenu::ClearPendingPurchase();
    // The two ladder products are shared with other modes: a run starts on the game that the grant counted, which
    // holds for an order approved long after its attempt failed as awaiting approval. The spend saves with the run.
    const bool five = id == zelto::ShippedProducts::TenMillion16.productId;
    const bool ten = id == zelto::ShippedProducts::TenMillion24.productId;
    // Another product, or a grant already spent, starts no run, and the menu is not told: its answer to the notice
    // opens the ladder, which would show the last run's ladder as though it had been bought.
    if (!(five || ten)) return;
    PaidGames::SpendOn(id, [five] { MainMenu::OnLadderPurchased(five ? MoneyModeEnum::M5M : MoneyModeEnum::M10M); });
}

void IAPPurchaseHandler::OnRestorePurchaseBegin() {
    LoadingBuyPopup::Show();
    TQBroker::Notify({"OnRestorePurchaseBegin"});
}

void IAPPurchaseHandler::OnRestorePurchaseFailed() {
    TQBroker::Notify({"OnRestorePurchaseFailed"});
    LoadingBuyPopup::Dismiss();
}

void IAPPurchaseHandler::OnRestorePurchaseSuccess(int) {
    TQBroker::Notify({"OnRestorePurchaseSuccess"});
    LoadingBuyPopup::Dismiss();
}

void AdsChecker::OnEnable() {
    UserProperty::Subscribe(UserProperty::Vip.Scope(), this, &AdsChecker::OnChanged);
}

void AdsChecker::OnDisable() {
    UserProperty::Unsubscribe(UserProperty::Vip.Scope(), this);
}

void AdsChecker::OnChanged() {
    using zelto::ads::Ads;
    using zelto::ads::AdsType;
    if (UserProperty::Vip() == 1) {
        for (const AdsType type : {AdsType::BANNER, AdsType::INTERSTITIAL, AdsType::APP_OPEN, AdsType::NATIVE}) {
            Ads::SetDisplayable(type, false);
        }
        return;
    }
    Ads::ShowBanner();
}

} // namespace tevrinquass
