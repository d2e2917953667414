/*
 * Builds one row for each group of the collection asset when the popup opens, then starts a
 * tutorial routine that can look through those rows for something to buy. When the popup is about
 * to hide, it closes a tutorial step that points inside it.
 */
#include "app/features/collection/UICollectionPopup.h"

#include "app/features/collection/CollectionTutorial.h"
#include "app/features/collection/UICollectionGroup.h"
#include "app/features/collection/UICollectionItem.h"
#include "engine/scene/SceneFields.h"

namespace Feature::Collection {

REGISTER_CLASS(UICollectionPopup);

Ref<UICollectionPopup> UICollectionPopup::Show() {
    return BasePopup::Show<UICollectionPopup>("CollectionPopup", zelto::PopupShowMethod::NO_QUEUE);
}

void UICollectionPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("collectionGroupPrefab", collectionGroupPrefab);
    f.Required("groupContainer", groupContainer);
}

void UICollectionPopup::OnShow() {
    BasePopup::OnShow();
    for (const CollectionGroup& group : CollectionAsset::Ins()->groups) {
        groups.push_back(collectionGroupPrefab.Instantiate(groupContainer));
        groups.back()->SetData(group);
    }
    // The search is handed over as a function, not as a result, and needs the rows built above.
    StartRoutine(this, CollectionTutorial::FocusAtEndOfFrame([this] { return GetFirstBuyableItem(); }));
}

void UICollectionPopup::OnWillHide() {
    BasePopup::OnWillHide();
    CollectionTutorial::Ins()->NotifyCloseStepIfTargetInside(GetNode());
}

// Goes through the rows in the asset's order and stops at the first tile offered; null when no row
// has one.
Ref<UICollectionItem> UICollectionPopup::GetFirstBuyableItem() const {
    for (const Ref<UICollectionGroup>& row : groups) {
        if (const Ref<UICollectionItem> tile = row->GetFirstBuyableItem()) return tile;
    }
    return nullptr;
}

} // namespace Feature::Collection
