// Puts one piece into an item's assembled picture.
#pragma once

#include "app/features/collection/CollectionAsset.h"
#include "engine/render/Image.h"

namespace Feature::Collection {

Ref<Image> AddPieceImage(const CollectionPiece& piece, Node& picture, Vec2 offset = Vec2(0));

} // namespace Feature::Collection
