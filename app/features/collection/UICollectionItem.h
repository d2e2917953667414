// One tile of the overview: an item's picture, with the owned pieces in colour.
#pragma once

#include "engine/core/maths/Color.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace Feature::Collection {

struct CollectionGroup;
struct CollectionItem;

class UICollectionItem : public Component {
public:
    // Once for each tile.
    void SetData(const CollectionGroup& itsGroup, const CollectionItem& shown);
    bool HasBuyablePiece() const;
    void Describe(Fields& f) override;

private:
    void OnClick();
    void CheckUpdateProgress();

    Ref<Node> pieceContainer;
    Ref<Image> checkImage;
    Ref<Image> progressImage;
    Ref<Label> progressText;
    Color unlockColor = Color::White();
    Color lockColor = Color::White();
    Ref<Node> sparkParticle;

    const CollectionGroup* group = nullptr;
    const CollectionItem* item = nullptr;
    std::vector<Ref<Image>> pieceImages;
};

} // namespace Feature::Collection
