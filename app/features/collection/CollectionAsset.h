// The collection's catalogue: groups of items, each bought piece by piece.
#pragma once

#include <memory>
#include <vector>

#include "app/features/modifiers/GameplayModifierData.h"
#include "engine/core/maths/Vectors.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace Feature::Collection {

// Its id is its place in the item's list.
struct CollectionPiece : zelto::BaseData {
    void Describe(Fields& f) override;

    Sprite thumbnail;
    Sprite sprite;
    // The price, in cash.
    int value = 0;
    // Of the sprite's centre, from the foot of the assembled picture.
    Vec2 position{0};
};

struct CollectionItem : zelto::BaseData {
    int64_t TotalCost() const;
    // The width of the widest piece, and the height that the pieces span together.
    Vec2 PictureSize() const;
    void Describe(Fields& f) override;

    std::vector<CollectionPiece> pieces;
    Vec2 stagePosition{0};
    Sprite thumbnail;
    // The banner behind its name.
    Sprite titleSprite;
};

struct CollectionGroup : zelto::BaseData {
    void Describe(Fields& f) override;

    std::vector<CollectionItem> items;
    // Active while every item is unlocked. May be null.
    std::shared_ptr<GameplayModifierData> completeModifier;
};

class CollectionAsset : public zelto::SingletonScriptObject<CollectionAsset> {
public:
    int ItemCount() const;
    int64_t TotalCost() const;
    void Describe(Fields& f) override;

    // Off, the button hides and the tutorial never starts. Rewards already earned still apply.
    bool enable = false;
    std::vector<CollectionGroup> groups;
};

} // namespace Feature::Collection
