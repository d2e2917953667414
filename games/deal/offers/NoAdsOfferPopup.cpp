/*
 * Hides the ads on show while the offer is open and restores them afterwards, unless the player is
 * VIP by then.
 */
#include "games/deal/offers/NoAdsOfferPopup.h"

#include "app/shell/common/GameUIManager.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "games/deal/GameBroker.h"

REGISTER_CLASS(NoAdsOfferPopup);

void NoAdsOfferPopup::OnEnable() {
    GameBroker::Subscribe("PurchaseCompleted", this, &NoAdsOfferPopup::PurchaseCompleted);
}

void NoAdsOfferPopup::OnDisable() {
    GameBroker::Unsubscribe("PurchaseCompleted", this);
}

void NoAdsOfferPopup::OnShow() {
    BasePopup::OnShow();
    // Has to come before HideAll, or there would be nothing left to remember.
    coveredAds = AdsManager::Ins()->GetShowing();
    AdsManager::Ins()->HideAll();
}

void NoAdsOfferPopup::OnHide() {
    BasePopup::OnHide();
    // The ads manager may already be gone when the popup closes.
    if (const Ref<AdsManager> ads = AdsManager::Ins(); ads && UserProperty::Vip() != 1) ads->Restore(coveredAds);
}

void NoAdsOfferPopup::PurchaseCompleted() {
    if (GameUIManager::isNoAds) Hide();
}
