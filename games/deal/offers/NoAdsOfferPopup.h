// Sells the removal of ads, and keeps the ads of the layout hidden while it is open.
#pragma once

#include "app/shell/ads/AdsManager.h"
#include "framework/ui/popups/BasePopup.h"

class NoAdsOfferPopup : public zelto::BasePopup {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShow() override;
    void OnHide() override;

    void PurchaseCompleted();

    AdsManager::Showing coveredAds;
};
