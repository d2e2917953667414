#pragma once

#include <span>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ConvexPieces2D.h"
#include "engine/render/Sprite.h"

inline namespace engine {

// Closed paths, in either winding, read even-odd: a path inside another cuts a hole in it, and one inside that hole is
// solid again. Concave paths are split into convex pieces.
class PolygonCollider2D : public Collider2D {
public:
    int PathCount() const { return static_cast<int>(paths.size()); }
    // Adds empty paths or drops the last ones.
    void SetPathCount(int count);
    const std::vector<Vec2>& GetPath(int index) const { return paths.at(static_cast<size_t>(index)); }
    void SetPath(int index, std::span<const Vec2> points);
    // The outlines of a sprite's opaque pixels, holes included, in the units of an Image of it at its native size
    // about its centre, times `scale` (negative mirrors).
    void SetPathsFromSprite(const Sprite& sprite, Vec2 scale = Vec2(1));

    // How many convex pieces the paths made.
    int PieceCount() const;

    void Describe(Fields& f) override;
    void OnFieldsChanged() override;
    void BuildShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const override;

private:
    void OnCreate() override;

    const std::vector<Path2D>& Pieces() const;

    std::vector<Path2D> paths;
    // Split once for each change of the paths.
    mutable std::vector<Path2D> pieces;
    mutable bool piecesStale = true;
    // Content may name a sprite instead of giving paths.
    Sprite sprite;
    Vec2 spriteScale{1};
};

} // namespace engine
