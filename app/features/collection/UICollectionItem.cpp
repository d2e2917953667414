/*
 * Draws an item's picture from its pieces, scaled to fit the tile, and tints them by ownership.
 * SetData builds the images once; after that, purchases lead to CheckUpdateProgress, which reads
 * the manager's records and redraws colours, text, bar and check mark. A click closes the running
 * tutorial step, reports the view and opens the item's popup.
 */
#include "app/features/collection/UICollectionItem.h"

#include "app/features/collection/CollectionManager.h"
#include "app/features/collection/CollectionTracking.h"
#include "app/features/collection/CollectionTutorial.h"
#include "app/features/collection/PieceImage.h"
#include "app/features/collection/UICollectionItemPopup.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace Feature::Collection {
namespace {

// Added to all pieces alike, so their arrangement is unchanged.
const Vec2 PictureOffset(0, -100);

} // namespace

REGISTER_CLASS(UICollectionItem);

void UICollectionItem::SetData(const CollectionGroup& itsGroup, const CollectionItem& shown) {
    group = &itsGroup;
    item = &shown;
    GetNode().SetName(fmt::format("Item_{}_{}", group->id, item->id));
    for (const CollectionPiece& piece : item->pieces) {
        pieceImages.push_back(AddPieceImage(piece, *pieceContainer, PictureOffset));
    }
    // The smaller ratio keeps the proportions and fits both sides: a 400 by 500 picture in a 200
    // by 200 container gives 0.5 and 0.4, so the scale is 0.4. The floor of 1 prevents a division
    // by zero for an empty picture.
    const Vec2 fit = pieceContainer->Size() / glm::max(item->PictureSize(), Vec2(1));
    pieceContainer->SetLocalScale(std::min(fit.x, fit.y));

    CheckUpdateProgress();
    // Purchases of other items' pieces call this too; the tile then redraws the same state.
    CollectionManager::Ins()->onPieceBought.Add(this, &UICollectionItem::CheckUpdateProgress);
}

bool UICollectionItem::HasBuyablePiece() const {
    return CollectionTutorial::ItemHasBuyablePiece(*group, *item);
}

void UICollectionItem::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("pieceContainer", pieceContainer);
    f.Optional("checkImage", checkImage);
    f.Optional("progressImage", progressImage);
    f.Required("progressText", progressText);
    f.Optional("unlockColor", unlockColor);
    f.Optional("lockColor", lockColor);
    f.Optional("sparkParticle", sparkParticle);
    f.Action("OnClick", &UICollectionItem::OnClick);
}

void UICollectionItem::OnClick() {
    if (!item) return;
    CollectionTutorial::Ins()->NotifyCloseStep();
    CollectionTracking::SendViewItem(group->id, item->id);
    UICollectionItemPopup::Show(*group, *item);
}

void UICollectionItem::CheckUpdateProgress() {
    const CollectionManager& collection = *CollectionManager::Ins();
    for (size_t i = 0; i < pieceImages.size(); ++i) {
        // Images were added in the order of the item's pieces, so one index serves both lists.
        const bool bought = collection.IsPieceBought(group->id, item->id, item->pieces[i].id);
        pieceImages[i]->SetColor(bought ? unlockColor : lockColor);
    }

    const int owned = collection.GetBoughtPieceCount(group->id, item->id);
    const int total = Count(item->pieces);
    const bool unlocked = owned == total;
    progressText->SetText(unlocked ? Terms::Get("TXT_COLLECTION_OWNED") : fmt::format("{}/{}", owned, total));
    // One piece of four fills 0.25. The unlocked case is set apart, which also keeps an item
    // without pieces from interpolating over an empty range.
    if (progressImage) progressImage->SetFillAmount(unlocked ? 1 : InverseLerp(0, total, owned));
    if (checkImage) checkImage->SetEnabled(unlocked);
    if (sparkParticle) sparkParticle->SetActive(unlocked);
}

} // namespace Feature::Collection
