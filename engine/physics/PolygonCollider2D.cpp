/*
 * Keeps the closed paths of a 2D collider and turns them into Box2D polygons. Paths come from
 * content, from calls or from a sprite's outline, and a change to them marks the convex pieces
 * stale. The pieces are split again only when next asked for, which is when shapes are built or
 * counted.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <utility>

#include "engine/content/Fields.h"
#include "engine/physics/Shapes2D.h"
#include "engine/physics/SpriteOutline2D.h"

inline namespace engine {

REGISTER_CLASS(PolygonCollider2D);

void PolygonCollider2D::Describe(Fields& f) {
    Collider2D::Describe(f);
    f.Optional("paths", paths);
    f.Optional("sprite", sprite);
    f.Optional("spriteScale", spriteScale);
}

void PolygonCollider2D::OnCreate() {
    if (sprite && paths.empty()) SetPathsFromSprite(sprite, spriteScale);
}

void PolygonCollider2D::OnFieldsChanged() {
    piecesStale = true;
    Collider2D::OnFieldsChanged();
}

// Box2D caps a polygon's corners at b2_maxPolygonVertices, hence the limit given to the split.
const std::vector<Path2D>& PolygonCollider2D::Pieces() const {
    if (std::exchange(piecesStale, false)) pieces = SplitConvex(paths, b2_maxPolygonVertices);
    return pieces;
}

void PolygonCollider2D::SetPathCount(int count) {
    paths.resize(static_cast<size_t>(std::max(0, count)));
    piecesStale = true;
    Refit();
}

void PolygonCollider2D::SetPath(int index, std::span<const Vec2> points) {
    // A bad index throws before anything changes; -1 casts to a huge size_t and throws too.
    paths.at(static_cast<size_t>(index)).assign(points.begin(), points.end());
    piecesStale = true;
    Refit();
}

void PolygonCollider2D::SetPathsFromSprite(const Sprite& from, Vec2 scale) {
    paths = SpriteOutline(from);
    for (Path2D& path : paths)
        for (Vec2& point : path) point *= scale;
    piecesStale = true;
    Refit();
}

int PolygonCollider2D::PieceCount() const {
    return static_cast<int>(Pieces().size());
}

void PolygonCollider2D::BuildShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const {
    // Each piece is copied, so that the offset doesn't pile up in the cached ones.
    for (Path2D piece : Pieces()) {
        for (Vec2& point : piece) point += Offset();
        AddPolygon(piece, toBody, shapes);
    }
}

} // namespace engine
