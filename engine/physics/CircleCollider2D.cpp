/*
 * Gives a 2D collider the shape of a circle, refitted when its radius changes and placed in the
 * body's frame.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include "engine/content/Fields.h"

inline namespace engine {

REGISTER_CLASS(CircleCollider2D);

void CircleCollider2D::Describe(Fields& f) {
    Collider2D::Describe(f);
    f.Optional("radius", radius);
}

void CircleCollider2D::SetRadius(float value) {
    if (value == radius) return;
    radius = value;
    Refit();
}

void CircleCollider2D::BuildShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const {
    const Vec3 centre = toBody * Vec3(Offset(), 1);
    // The first two columns' lengths are the axis scales: at (2, 1) a radius of 0.5 becomes 1. A
    // result of zero adds no shape.
    const float scale = std::max(glm::length(Vec2(toBody[0])), glm::length(Vec2(toBody[1])));
    if (radius * scale <= 0) return;
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p.Set(centre.x, centre.y);
    circle->m_radius = radius * scale;
    shapes.push_back(std::move(circle));
}

} // namespace engine
