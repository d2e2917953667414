// A body of the 2D world on its node. Colliders on the node and below it move with it; a collider without a body above
// it stands still in the world. Angles are in degrees and unwrapped: a body that has swung twice round reads 720.
#pragma once

#include "engine/core/maths/Vectors.h"
#include "engine/scene/Component.h"

class b2Body;

inline namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// An impulse changes the velocity at once; a force acts over the next step.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    RigidbodyType2D BodyType() const { return bodyType; }
    void SetBodyType(RigidbodyType2D type);
    // Off takes the body and its colliders out of the world, queries included, and keeps its velocity for later.
    bool Simulated() const { return simulated; }
    void SetSimulated(bool on);

    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    float LinearDamping() const { return linearDamping; }
    void SetLinearDamping(float damping);
    float AngularDamping() const { return angularDamping; }
    void SetAngularDamping(float damping);
    // Continuous collision against other moving bodies, not only the still ones.
    bool Continuous() const { return continuous; }
    void SetContinuous(bool on);

    // From the colliders' areas and densities.
    float Mass() const;
    Vec2 WorldCentreOfMass() const;

    // Where the world has the body, which the node follows after each step.
    Vec2 Position() const;
    float Rotation() const;
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees a second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // At rest, and skipped by the step until something touches it.
    bool IsSleeping() const;
    void WakeUp();

    void Describe(Fields& f) override;
    void OnFieldsChanged() override;

    // For the world.
    b2Body* Body() const { return body; }

private:
    friend class PhysicsWorld2D;

    void OnEnable() override;
    void OnDisable() override;
    void ApplySettings();

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    bool simulated = true;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool continuous = false;

    b2Body* body = nullptr;
    // The node's transform as last written or read by the world.
    uint32_t syncedRevision = 0;
};

} // namespace engine
