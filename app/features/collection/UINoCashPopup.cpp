/*
 * Carries the details of a refused purchase and reports them to tracking twice, once when the
 * popup shows and once with the player's choice when it hides. The choice stays "close" unless a
 * completed purchase or a rewarded ad replaces it first.
 */
#include "app/features/collection/UINoCashPopup.h"

#include "app/features/collection/CollectionTracking.h"
#include "app/shell/DealHooks.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/Popups.h"

namespace Feature::Collection {

REGISTER_CLASS(UINoCashPopup);

Ref<UINoCashPopup> UINoCashPopup::Show(int itemId, int pieceId, int piecePrice, int softCurrencyBalance) {
    return ShowWithParamsAndMethod<UINoCashPopup>("CollectionNoCashPopup", zelto::PopupShowMethod::NO_QUEUE, itemId,
                                                  pieceId, piecePrice, softCurrencyBalance);
}

// These are the figures from the moment of refusal. They aren't read again, so both reports agree
// even if the balance changes meanwhile.
void UINoCashPopup::SetParams(int item, int piece, int price, int balance) {
    itemId = item;
    pieceId = piece;
    piecePrice = price;
    softCurrencyBalance = balance;
}

void UINoCashPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Action("OnAdsRewarded", &UINoCashPopup::OnAdsRewarded);
}

void UINoCashPopup::OnShow() {
    BasePopup::OnShow();
    DealHooks::subscribeToBroker("PurchaseCompleted", {this, &UINoCashPopup::OnPurchaseCompleted});
    CollectionTracking::SendNoMoneyPopupShow(itemId, pieceId, piecePrice, softCurrencyBalance);
}

void UINoCashPopup::OnHide() {
    BasePopup::OnHide();
    CollectionTracking::SendNoMoneyPopupChoice(choice, itemId, pieceId, piecePrice, softCurrencyBalance);
}

// The menu hears of the purchase too, and starts the game.
void UINoCashPopup::OnPurchaseCompleted() {
    // Set before hiding, because OnHide sends whatever choice holds by then.
    choice = "go_iap_099";
    Popups::HideAll();
}

void UINoCashPopup::OnAdsRewarded() {
    choice = "go_reward_ads";
    Popups::HideAll();
    DealHooks::playMode16_1000();
}

} // namespace Feature::Collection
