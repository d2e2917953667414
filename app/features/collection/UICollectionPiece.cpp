/*
 * Shows one piece with its price, buys it on a click, and reports the outcome. SetData must come
 * first, since it supplies the piece that the other steps read. A click closes the tutorial step,
 * asks the manager to buy, and sends the result to tracking. A success then raises an event and
 * refreshes the button; too little money raises another, flashes the price and opens the no-cash
 * popup.
 */
#include "app/features/collection/UICollectionPiece.h"

#include "app/features/collection/CollectionManager.h"
#include "app/features/collection/CollectionTracking.h"
#include "app/features/collection/CollectionTutorial.h"
#include "app/features/collection/UINoCashPopup.h"
#include "app/shell/common/MoneyText.h"
#include "app/shell/player/Currencies.h"
#include "engine/core/Enum.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"

namespace Feature::Collection {
namespace {

constexpr float CounterShakeSeconds = 0.6f;
constexpr float PriceFlashSeconds = 0.2f;
constexpr int PriceFlashes = 3;

} // namespace

REGISTER_CLASS(UICollectionPiece);

// Keeps a pointer to the piece, not a copy, so the caller's piece must outlive this button.
void UICollectionPiece::SetData(int itsGroupId, int itsItemId, const CollectionPiece& shown) {
    groupId = itsGroupId;
    itemId = itsItemId;
    piece = &shown;
    GetNode().SetName(fmt::format("Buy_{}", piece->id));
    // A piece without a thumbnail shows its full sprite.
    thumbnailImage->SetSprite(piece->thumbnail ? piece->thumbnail : piece->sprite);
    RefreshState();
}

NodeRef UICollectionPiece::TutorialTarget() const {
    return uiButton ? NodeRef(uiButton->GetNode()) : NodeRef(GetNode());
}

bool UICollectionPiece::CanBuy() const {
    return CollectionTutorial::CanBuyPiece(groupId, itemId, *piece);
}

void UICollectionPiece::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("uiButton", uiButton);
    f.Required("thumbnailImage", thumbnailImage);
    f.Required("priceText", priceText);
    f.Required("checkImage", checkImage);
    f.Action("OnClick", &UICollectionPiece::OnClick);
}

void UICollectionPiece::OnClick() {
    if (!piece) return;
    CollectionTutorial::Ins()->NotifyCloseStep();
    // Read before BuyPiece, which can change the balance: tracking and the no-cash popup report
    // what the player had when clicking.
    const int balanceBefore = Saturate<int>(Cash::Value());
    const PurchaseResult result = CollectionManager::Ins()->BuyPiece(groupId, itemId, piece->id);
    const std::string outcome(EnumName(result));
    CollectionTracking::SendPiecePurchaseResult(groupId, itemId, piece->id, outcome, outcome, piece->value,
                                                balanceBefore);

    if (result == PurchaseResult::Success) {
        // Listeners run while the button still shows its price; the refresh comes after them.
        onPieceBought();
        RefreshState();
    } else if (result == PurchaseResult::NotEnoughMoney) {
        onPieceNotEnoughMoney(CounterShakeSeconds);
        DoNotEnoughtMoneyAnimation(PriceFlashSeconds);
        UINoCashPopup::Show(itemId, piece->id, piece->value, balanceBefore);
    }
}

// Reads ownership from the manager at each call and keeps no flag here. Dereferences piece
// unchecked, so SetData must have set it.
void UICollectionPiece::RefreshState() {
    const bool bought = CollectionManager::Ins()->IsPieceBought(groupId, itemId, piece->id);
    checkImage->SetEnabled(bought);
    uiButton->SetInteractable(!bought);
    priceText->SetText(bought ? Terms::Get("TXT_COLLECTION_OWNED") : MoneyText(piece->value));
}

void UICollectionPiece::DoNotEnoughtMoneyAnimation(float animTime) {
    const auto whiten = [this] { priceText->SetColor(Color::White()); };
    // A second click can land in mid-flash. Ending the old tint and whitening first lets the new
    // one start from white, not from a half-red colour.
    Tween::Kill(priceText);
    whiten();
    Tween::Tint(priceText, {1, 0, 0, 1}, animTime).Yoyo(PriceFlashes).OnKill(priceText, whiten);
}

} // namespace Feature::Collection
