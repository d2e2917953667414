// The base of the 3D shapes. A collider on a node with an enabled Rigidbody3D is that body's shape, else it stands
// still in the world where its node is, and follows the node when code moves it (a wall that tilts). It is fitted at
// its node's world scale. Switched off, it leaves the world and the queries; a body without one is not simulated.
// Its node's layer decides what it meets (PhysicsLayers).
#pragma once

#include <memory>

#include "engine/core/maths/Vectors.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

class btCollisionObject;
class btCollisionShape;
class btRigidBody;
struct btDefaultMotionState;

inline namespace engine {

class Rigidbody3D;

class Collider3D : public Component {
public:
    Collider3D();
    ~Collider3D() override;

    // The body that moves it; empty for one that stands still.
    Ref<Rigidbody3D> AttachedRigidbody() const;
    // Where the world has it.
    Bounds WorldBounds() const;

    void Describe(Fields& f) override;
    void OnFieldsChanged() override { Rebuild(); }

    Vec3 centre{0};
    float friction = 0.5f;
    float bounciness = 0;

    // For the world and the body.
    void Rebuild();
    btCollisionObject* Object() const { return object.get(); }
    btRigidBody* Body() const;
    // Pushes its node's pose and scale into the world when code has moved the node; true when it did.
    bool PullFromNode();
    // Puts its node where a moving body has gone.
    void PushToNode();

protected:
    // Its shape at a scale of one, about the node's origin offset by `centre`.
    virtual std::unique_ptr<btCollisionShape> MakeShape() = 0;
    // Whether the shape can be a moving body's.
    virtual bool CanMove() const { return true; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Build();
    void Remove();
    // The pose of the shape's centre, from the node.
    void PoseFromNode(Vec3& position, Quat& rotation) const;

    std::unique_ptr<btCollisionShape> shape;
    // A kinematic body's only.
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btCollisionObject> object;
    Rigidbody3D* body = nullptr;
    Mat4 lastPose{0};
    Vec3 fittedScale{0};
};

} // namespace engine
