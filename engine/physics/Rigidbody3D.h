// A body of the 3D world on its node, shaped by the collider on the same node. Dynamic, it falls and is pushed, and its
// node follows it after each step; kinematic, it follows its node, which code or tweens move, and pushes the dynamic
// bodies in its way. Switching between the two keeps the pose and starts from rest.
#pragma once

#include "engine/core/maths/Vectors.h"
#include "engine/scene/Component.h"

class btRigidBody;

inline namespace engine {

class Collider3D;

// Force acts over the next step and Acceleration is a force without the mass; Impulse and VelocityChange change the
// velocity at once, VelocityChange without the mass.
enum class ForceMode3D { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody3D : public Component {
public:
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool on);
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool on);

    // Zero while it is not in the world (no collider) or kinematic, except what is set to be taken up when it is.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // Radians a second about each axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    void AddForce(Vec3 force, ForceMode3D mode = ForceMode3D::Force);
    void AddTorque(Vec3 torque, ForceMode3D mode = ForceMode3D::Force);
    // Half the mass times the square of the speed, plus the turning's share.
    float KineticEnergy() const;
    bool IsSleeping() const;
    void WakeUp();
    // Whether the world is simulating it: enabled, with an enabled collider.
    bool InWorld() const;

    void Describe(Fields& f) override;
    void OnFieldsChanged() override;

    float mass = 1;
    // Linear and angular damping, each a share of the speed lost per second.
    float drag = 0;
    float angularDrag = 0.05f;

    // For the collider.
    void Attach(Collider3D* collider) { attached = collider; }
    void Detach(Collider3D* collider);
    // Sets up a new body from its settings and what it kept while it had none.
    void Configure(btRigidBody& body);

private:
    void OnEnable() override;
    void OnDisable() override;
    btRigidBody* Body() const;
    // Makes the collider build the body again, as after a switch to or from kinematic.
    void Rebuild();

    bool isKinematic = false;
    bool useGravity = true;
    Collider3D* attached = nullptr;
    Vec3 pendingVelocity{0};
    Vec3 pendingAngularVelocity{0};
};

} // namespace engine
