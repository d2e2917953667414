/*
 * Gives a node's 3D collider the mass, damping, gravity and motion of a moving body. The Bullet
 * body is reached through the attached collider, so there is none while nothing is attached.
 * Velocities set in that time wait in the pending fields, and Configure hands them to the next
 * dynamic body; Detach saves them from the old one. Changes that need a new body go through the
 * collider's Rebuild, the others are made on the live body.
 */
#include "engine/physics/Rigidbody3D.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider3D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(Rigidbody3D);

namespace {

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Below these speeds for a while, a body goes to sleep, in units and radians a second.
constexpr float SleepingSpeed = 0.3f;
constexpr float SleepingTurn = 0.5f;

} // namespace

// Asked for afresh at each use and not kept here, since a rebuild of the collider may replace the
// body.
btRigidBody* Rigidbody3D::Body() const {
    return attached ? attached->Body() : nullptr;
}

bool Rigidbody3D::InWorld() const {
    return Body() != nullptr;
}

void Rigidbody3D::Detach(Collider3D* collider) {
    // Only the collider in use may detach; a late call from another one must not clear the link or
    // overwrite the saved velocities.
    if (attached != collider) return;
    // A kinematic body's velocity isn't taken over, so the pending values stay as they were.
    if (const btRigidBody* body = Body(); body && !body->isKinematicObject()) {
        pendingVelocity = FromBullet(body->getLinearVelocity());
        pendingAngularVelocity = FromBullet(body->getAngularVelocity());
    }
    // Cleared last, because Body() reads through it.
    attached = nullptr;
}

void Rigidbody3D::Configure(btRigidBody& body) {
    // Bullet takes damping as the share of speed lost in a second: 0.25 leaves three quarters
    // after one second, and a drag of 1.5 counts as 1.
    body.setDamping(std::clamp(drag, 0.0f, 1.0f), std::clamp(angularDrag, 0.0f, 1.0f));
    body.setSleepingThresholds(SleepingSpeed, SleepingTurn);
    // Without the flag Bullet would give the body the world's gravity when it is added to the
    // world, undoing the zero set below.
    if (!useGravity) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(useGravity ? PhysicsWorld3D::World().getGravity() : btVector3(0, 0, 0));
    // Restores the motion that Detach saved or that was set before there was a body.
    if (!isKinematic) {
        body.setLinearVelocity(ToBullet(pendingVelocity));
        body.setAngularVelocity(ToBullet(pendingAngularVelocity));
    }
    // Thin tiles poured fast must not pass through one another.
    btVector3 low;
    btVector3 high;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 extent = high - low;
    const float thinnest = std::min({extent.x(), extent.y(), extent.z()});
    body.setCcdMotionThreshold(0 * thinnest * 0.5f);
    body.setCcdSweptSphereRadius(thinnest * 0.4f);
}

void Rigidbody3D::Rebuild() {
    if (attached) attached->Rebuild();
}

void Rigidbody3D::SetKinematic(bool on) {
    if (isKinematic == on) return;
    isKinematic = on;
    // Whichever way the switch goes, the next body starts without the velocities stored earlier.
    pendingVelocity = Vec3(0);
    pendingAngularVelocity = Vec3(0);
    if (attached) {
        // The old body was set up for the other kind of motion, so the collider builds it again.
        attached->Rebuild();
    } else if (const Ref<Collider3D> collider = GetNode().Get<Collider3D>()) {
        // A collider that could not move a dynamic body may carry a kinematic one.
        collider->Rebuild();
    }
}

void Rigidbody3D::SetUseGravity(bool on) {
    if (useGravity == on) return;
    useGravity = on;
    if (btRigidBody* body = Body()) {
        // PhysicsWorld3D::SetGravity passes over bodies whose own gravity is zero, and Bullet
        // passes over those with the flag, so both are kept in step here.
        body->setGravity(on ? PhysicsWorld3D::World().getGravity() : btVector3(0, 0, 0));
        body->setFlags(on ? body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY : body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // A sleeping body would otherwise hang where it is when gravity comes back.
        body->activate(true);
    }
}

Vec3 Rigidbody3D::Velocity() const {
    const btRigidBody* body = Body();
    if (!body) return pendingVelocity;
    return body->isKinematicObject() ? Vec3(0) : FromBullet(body->getLinearVelocity());
}

void Rigidbody3D::SetVelocity(Vec3 velocity) {
    btRigidBody* body = Body();
    // For a kinematic body the value is only stored: Velocity() goes on reading zero, and
    // SetKinematic clears it.
    if (!body || body->isKinematicObject()) {
        pendingVelocity = velocity;
        return;
    }
    body->setLinearVelocity(ToBullet(velocity));
    body->activate(true);
}

Vec3 Rigidbody3D::AngularVelocity() const {
    const btRigidBody* body = Body();
    if (!body) return pendingAngularVelocity;
    return body->isKinematicObject() ? Vec3(0) : FromBullet(body->getAngularVelocity());
}

void Rigidbody3D::SetAngularVelocity(Vec3 velocity) {
    btRigidBody* body = Body();
    if (!body || body->isKinematicObject()) {
        pendingAngularVelocity = velocity;
        return;
    }
    body->setAngularVelocity(ToBullet(velocity));
    body->activate(true);
}

void Rigidbody3D::AddForce(Vec3 force, ForceMode3D mode) {
    btRigidBody* body = Body();
    if (!body) {
        // Without a body only the modes that change velocity at once can be kept. Force and
        // Acceleration need a step to act over and are dropped.
        if (mode == ForceMode3D::VelocityChange) pendingVelocity += force;
        // An impulse of 6 on a mass of 2 adds 3 to the velocity; the floor keeps a mass of 0 from
        // dividing by zero.
        if (mode == ForceMode3D::Impulse) pendingVelocity += force / std::max(mass, 1e-4f);
        return;
    }
    if (body->isKinematicObject()) return;
    body->activate(true);
    const float bodyMass = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode3D::Force:
            body->applyCentralForce(ToBullet(force));
            break;
        case ForceMode3D::Acceleration:
            // Bullet divides a force by the mass, so it is multiplied in first: 5 units a second
            // squared on a mass of 2 needs a force of 10.
            body->applyCentralForce(ToBullet(force * bodyMass));
            break;
        case ForceMode3D::Impulse:
            body->applyCentralImpulse(ToBullet(force));
            break;
        case ForceMode3D::VelocityChange:
            body->setLinearVelocity(body->getLinearVelocity() + ToBullet(force));
            break;
    }
}

void Rigidbody3D::AddTorque(Vec3 torque, ForceMode3D mode) {
    btRigidBody* body = Body();
    // Unlike AddForce, no mode is kept for later when there is no body.
    if (!body || body->isKinematicObject()) return;
    body->activate(true);
    switch (mode) {
        case ForceMode3D::Force:
            body->applyTorque(ToBullet(torque));
            break;
        case ForceMode3D::Acceleration:
            // Bullet holds the inverse inertia, so it is inverted back to find the torque that
            // gives this angular acceleration whatever the body's shape.
            body->applyTorque(body->getInvInertiaTensorWorld().inverse() * ToBullet(torque));
            break;
        case ForceMode3D::Impulse:
            body->applyTorqueImpulse(ToBullet(torque));
            break;
        case ForceMode3D::VelocityChange:
            body->setAngularVelocity(body->getAngularVelocity() + ToBullet(torque));
            break;
    }
}

float Rigidbody3D::KineticEnergy() const {
    const btRigidBody* body = Body();
    if (!body || body->isKinematicObject()) return 0;
    // Half the mass times the speed squared: a mass of 2 at speed 3 gives 0.5 × 2 × 9 = 9.
    const float moving = 0.5f * mass * body->getLinearVelocity().length2();
    const btVector3& spin = body->getAngularVelocity();
    // Most of a pile at rest doesn't turn, and the inverse of its inertia is the dearest part.
    if (spin == btVector3(0, 0, 0)) return moving;
    // The inertia times the spin is the angular momentum; half its dot product with the spin is
    // the energy of turning.
    const btVector3 inertia = body->getInvInertiaTensorWorld().inverse() * spin;
    return moving + 0.5f * spin.dot(inertia);
}

bool Rigidbody3D::IsSleeping() const {
    const btRigidBody* body = Body();
    // Having no body, or a kinematic one, counts as not sleeping.
    return body && !body->isKinematicObject() && !body->isActive();
}

void Rigidbody3D::WakeUp() {
    if (btRigidBody* body = Body()) body->activate(true);
}

void Rigidbody3D::OnEnable() {
    if (const Ref<Collider3D> collider = GetNode().Get<Collider3D>()) collider->Rebuild();
}

void Rigidbody3D::OnDisable() {
    if (Collider3D* collider = attached) {
        // Cleared before the rebuild, so that a Detach from this collider during it returns at
        // once and leaves the pending velocities alone.
        attached = nullptr;
        collider->Rebuild();
    }
}

void Rigidbody3D::OnFieldsChanged() {
    Rebuild();
}

void Rigidbody3D::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("mass", mass);
    f.Optional("drag", drag);
    f.Optional("angularDrag", angularDrag);
    f.Optional("isKinematic", isKinematic);
    f.Optional("useGravity", useGravity);
}

} // namespace engine
