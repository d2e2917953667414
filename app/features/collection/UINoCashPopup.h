// Offers two ways to a richer table when a piece costs too much: a purchase, or a rewarded ad.
#pragma once

#include "framework/ui/popups/BasePopup.h"

namespace Feature::Collection {

class UINoCashPopup : public zelto::BasePopup {
public:
    static Ref<UINoCashPopup> Show(int itemId, int pieceId, int piecePrice, int softCurrencyBalance);
    void SetParams(int item, int piece, int price, int balance);
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnPurchaseCompleted();
    void OnAdsRewarded();

    int itemId = 0;
    int pieceId = 0;
    int piecePrice = 0;
    int softCurrencyBalance = 0;
    std::string choice = "close";
};

} // namespace Feature::Collection
