// The base of the 2D shapes. A collider belongs to the nearest Rigidbody2D on its node or above it, else to a still
// body of its own; it is fitted at its node's world scale, mirrored by a negative one. Its node's layer decides what it
// meets (PhysicsLayers).
#pragma once

#include <vector>

#include "engine/core/maths/Vectors.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;
class b2Shape;

inline namespace engine {

class Rigidbody2D;
struct ColliderDistance2D;

class Collider2D : public Component {
public:
    // A trigger reports what enters it and stops nothing.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool on);
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);

    // The body that moves it; empty for a collider that stands still.
    Ref<Rigidbody2D> AttachedRigidbody() const;
    // In the world, from where the world last had it (after a step or Physics2D::SyncTransforms).
    Bounds WorldBounds() const;
    bool OverlapPoint(Vec2 point) const;
    ColliderDistance2D Distance(const Collider2D& other) const;

    void Describe(Fields& f) override;
    void OnFieldsChanged() override { Refit(); }

    // For the world: its shapes, with `toBody` taking its node's points into its body's frame.
    virtual void BuildShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const = 0;
    const std::vector<b2Fixture*>& Fixtures() const { return fixtures; }

    float density = 1;
    float friction = 0.4f;
    float bounciness = 0;

protected:
    // Builds its shapes again, as after a change of size.
    void Refit();

private:
    friend class PhysicsWorld2D;

    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger = false;
    Vec2 offset{0};

    std::vector<b2Fixture*> fixtures;
    Rigidbody2D* owner = nullptr;
    // The still body of a collider that no Rigidbody2D moves.
    b2Body* ownBody = nullptr;
    uint32_t fittedRevision = 0;
    // How the shapes were placed in the body's frame when they were made, and on which layer.
    glm::mat3 fittedTransform{0};
    int fittedLayer = -1;
};

} // namespace engine
