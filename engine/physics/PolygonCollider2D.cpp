#include "engine/physics/PolygonCollider2D.h"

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

void PolygonCollider2D::SetPathCount(int count) {
    paths.resize(static_cast<size_t>(std::max(0, count)));
    Refit();
}

void PolygonCollider2D::SetPath(int index, std::span<const Vec2> points) {
    paths.at(static_cast<size_t>(index)).assign(points.begin(), points.end());
    Refit();
}

void PolygonCollider2D::SetPathsFromSprite(const Sprite& from, Vec2 scale) {
    paths = SpriteOutline(from);
    for (Path2D& path : paths)
        for (Vec2& point : path) point *= scale;
    Refit();
}

int PolygonCollider2D::PieceCount() const {
    return static_cast<int>(SplitConvex(paths).size());
}

void PolygonCollider2D::BuildShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const {
    std::vector<Path2D> moved = paths;
    for (Path2D& path : moved)
        for (Vec2& point : path) point += Offset();
    for (const Path2D& piece : SplitConvex(moved, b2_maxPolygonVertices)) AddPolygon(piece, toBody, shapes);
}

} // namespace engine
