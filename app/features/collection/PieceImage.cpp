/*
 * Builds the named child node that draws one piece; the sprite is set before the native size,
 * which is taken from it.
 */
#include "app/features/collection/PieceImage.h"

namespace Feature::Collection {

Ref<Image> AddPieceImage(const CollectionPiece& piece, Node& picture, Vec2 offset) {
    const Ref<Node> node = Node::Create(fmt::format("Piece_{}", piece.id), picture);
    node->SetAnchoredPosition(piece.position + offset);
    const Ref<Image> image = node->Add<Image>();
    image->SetSprite(piece.sprite);
    image->SetNativeSize();
    return image;
}

} // namespace Feature::Collection
