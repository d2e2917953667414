/*
 * Ties a 2D collider's life to the physics world: enabling fits it, disabling takes it out, and a
 * changed offset fits it again. The bounds and point queries read the fixtures it has now, so they
 * answer from the last fit and find nothing when there are none.
 */
#include "engine/physics/Collider2D.h"

#include "engine/content/Fields.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"

inline namespace engine {

void Collider2D::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("isTrigger", isTrigger);
    f.Optional("offset", offset);
    f.Optional("density", density);
    f.Optional("friction", friction);
    f.Optional("bounciness", bounciness);
}

void Collider2D::OnEnable() {
    PhysicsWorld2D::Fit(*this);
}

void Collider2D::OnDisable() {
    PhysicsWorld2D::Unfit(*this);
}

// A disabled collider is left alone, since OnEnable fits it with whatever values it has by then.
void Collider2D::Refit() {
    if (IsActiveAndEnabled()) PhysicsWorld2D::Fit(*this);
}

// Flips the live fixtures in place, so unlike a new offset it needs no refit.
void Collider2D::SetTrigger(bool on) {
    isTrigger = on;
    for (b2Fixture* fixture : fixtures) fixture->SetSensor(on);
}

void Collider2D::SetOffset(Vec2 value) {
    if (value == offset) return;
    offset = value;
    Refit();
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const {
    return owner;
}

Bounds Collider2D::WorldBounds() const {
    Bounds bounds;
    for (const b2Fixture* fixture : fixtures) {
        // A Box2D shape can have several children, as a chain has one for each edge, and each has
        // its own box.
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), child);
            bounds.Encapsulate(Vec3(box.lowerBound.x, box.lowerBound.y, 0));
            bounds.Encapsulate(Vec3(box.upperBound.x, box.upperBound.y, 0));
        }
    }
    return bounds;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    for (const b2Fixture* fixture : fixtures)
        if (fixture->TestPoint(b2Vec2(point.x, point.y))) return true;
    return false;
}

ColliderDistance2D Collider2D::Distance(const Collider2D& other) const {
    return Physics2D::Distance(*this, other);
}

} // namespace engine
