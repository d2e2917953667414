/*
 * Describes the catalogue's fields to the loader and works out totals from them. Costs add up from
 * piece to item to the whole catalogue, and nothing is cached, so each call walks the lists again.
 * An empty list gives zero.
 */
#include "app/features/collection/CollectionAsset.h"

#include "engine/content/Fields.h"
#include "engine/core/maths/Numbers.h"

namespace Feature::Collection {

REGISTER_CLASS(CollectionAsset);

void CollectionPiece::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("thumbnail", thumbnail);
    f.Optional("sprite", sprite);
    f.Required("value", value);
    f.Optional("position", position);
}

// Prices are ints, but the sum is 64-bit so that many large ones can't overflow it.
int64_t CollectionItem::TotalCost() const {
    int64_t total = 0;
    for (const CollectionPiece& piece : pieces) total += piece.value;
    return total;
}

// Positions are centres, so each piece reaches half its height up and down. Pieces at y 50, 100
// high, and y 130, 80 high, span 0 to 170: the overlap counts once. A piece without a sprite
// counts as a point.
Vec2 CollectionItem::PictureSize() const {
    if (pieces.empty()) return Vec2(0);
    float widest = 0;
    float bottom = pieces.front().position.y;
    float top = bottom;
    for (const CollectionPiece& piece : pieces) {
        const Vec2 size = piece.sprite ? piece.sprite.Size() : Vec2(0);
        widest = std::max(widest, size.x);
        bottom = std::min(bottom, piece.position.y - size.y / 2);
        top = std::max(top, piece.position.y + size.y / 2);
    }
    return {widest, top - bottom};
}

void CollectionItem::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("pieces", pieces);
    f.Optional("stagePosition", stagePosition);
    f.Optional("thumbnail", thumbnail);
    f.Optional("titleSprite", titleSprite);
}

void CollectionGroup::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("items", items);
    f.Optional("completeModifier", completeModifier);
}

int CollectionAsset::ItemCount() const {
    int count = 0;
    for (const CollectionGroup& group : groups) count += Count(group.items);
    return count;
}

int64_t CollectionAsset::TotalCost() const {
    int64_t total = 0;
    for (const CollectionGroup& group : groups) {
        for (const CollectionItem& item : group.items) total += item.TotalCost();
    }
    return total;
}

void CollectionAsset::Describe(Fields& f) {
    f.Optional("enable", enable);
    f.Optional("groups", groups);
}

} // namespace Feature::Collection
