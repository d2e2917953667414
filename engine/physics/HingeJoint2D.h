// Pins its node's body (or the world, on a node without one) to another body at a point about which both may turn.
#pragma once

#include "engine/core/maths/Vectors.h"
#include "engine/physics/Rigidbody2D.h"

class b2Joint;

inline namespace engine {

class HingeJoint2D : public Component {
public:
    Ref<Rigidbody2D> ConnectedBody() const { return connectedBody; }
    // Joins at once, at the anchor's present place on both bodies.
    void SetConnectedBody(const Ref<Rigidbody2D>& body);
    // In the node's space.
    Vec2 Anchor() const { return anchor; }
    void SetAnchor(Vec2 value);
    // Whether the two bodies still collide with each other.
    bool EnableCollision() const { return enableCollision; }
    void SetEnableCollision(bool on);

    // The hinge's point in the world, as the own body holds it.
    Vec2 WorldAnchor() const;
    bool IsJoined() const { return joint != nullptr; }

    void Describe(Fields& f) override;

private:
    friend class PhysicsWorld2D;

    void OnEnable() override;
    void OnDisable() override;
    void Join();
    void Break();

    Ref<Rigidbody2D> connectedBody;
    Vec2 anchor{0};
    bool enableCollision = false;

    b2Joint* joint = nullptr;
};

} // namespace engine
