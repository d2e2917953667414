/*
 * Gives a 2D collider the shape of a rectangle, refitted when its size changes and built from four
 * corners in the node's frame.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/content/Fields.h"
#include "engine/physics/Shapes2D.h"

inline namespace engine {

REGISTER_CLASS(BoxCollider2D);

void BoxCollider2D::Describe(Fields& f) {
    Collider2D::Describe(f);
    f.Optional("size", size);
}

void BoxCollider2D::SetSize(Vec2 value) {
    if (value == size) return;
    size = value;
    Refit();
}

void BoxCollider2D::BuildShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const {
    // Size (2, 1) at offset (3, 0) gives corners from (2, -0.5) to (4, 0.5).
    const Vec2 half = size * 0.5f;
    const Vec2 o = Offset();
    const Path2D corners{o + Vec2(-half.x, -half.y), o + Vec2(half.x, -half.y), o + Vec2(half.x, half.y),
                         o + Vec2(-half.x, half.y)};
    AddPolygon(corners, toBody, shapes);
}

} // namespace engine
