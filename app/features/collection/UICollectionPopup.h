// The overview of the collection: one row for each group.
#pragma once

#include "engine/scene/Template.h"
#include "framework/ui/popups/BasePopup.h"

namespace Feature::Collection {

class UICollectionGroup;
class UICollectionItem;

class UICollectionPopup : public zelto::BasePopup {
public:
    static Ref<UICollectionPopup> Show();
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnWillHide() override;
    Ref<UICollectionItem> GetFirstBuyableItem() const;

    Template<UICollectionGroup> collectionGroupPrefab;
    Ref<Node> groupContainer;

    std::vector<Ref<UICollectionGroup>> groups;
};

} // namespace Feature::Collection
