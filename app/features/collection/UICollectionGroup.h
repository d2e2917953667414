// One row of the overview: a header with the group's reward and progress, and a tile for each item.
#pragma once

#include "engine/core/maths/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace Feature::Collection {

struct CollectionGroup;
class UICollectionItem;

class UICollectionGroup : public Component {
public:
    // Once for each row.
    void SetData(const CollectionGroup& shown);
    Ref<UICollectionItem> GetFirstBuyableItem() const;
    void Describe(Fields& f) override;

private:
    void CheckUpdateHeader();
    void ShowPerkIcon(bool complete);
    const std::string& RewardTerm() const;

    Template<UICollectionItem> collectionItemPrefab;
    Ref<Node> itemContainer;
    Ref<Label> nameText;
    Ref<Image> headerImage;
    Color lockColor = Color::White();
    Color unlockColor = Color::White();
    Color lockTextColor = Color::White();
    Color unlockTextColor = Color::White();
    Ref<Image> perkIcon;
    Color perkIconLockColor{0.55f, 0.55f, 0.55f, 0.85f};
    Ref<Label> progressText;
    Ref<Node> progressLock;

    const CollectionGroup* group = nullptr;
    std::vector<Ref<UICollectionItem>> items;
};

} // namespace Feature::Collection
