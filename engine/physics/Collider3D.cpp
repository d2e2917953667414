/*
 * Keeps one Bullet object in step with a node. Build makes the shape and then either a rigid body,
 * for an enabled Rigidbody3D, or a plain collision object, and Remove undoes it. Between those,
 * PullFromNode carries a moved node's pose into the world and PushToNode carries a simulated
 * body's pose back. Both record the node's matrix in `lastPose`, which is how a move made by code
 * is told from one made by the simulation.
 */
#include "engine/physics/Collider3D.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {
namespace {

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

constexpr int KinematicFlags = btCollisionObject::CF_KINEMATIC_OBJECT;

} // namespace

Collider3D::Collider3D() = default;

Collider3D::~Collider3D() {
    Remove();
}

Ref<Rigidbody3D> Collider3D::AttachedRigidbody() const {
    return body;
}

// Null for a plain collision object, which is how the other methods tell a body from a still
// collider.
btRigidBody* Collider3D::Body() const {
    return btRigidBody::upcast(object.get());
}

Bounds Collider3D::WorldBounds() const {
    if (!object) return {};
    btVector3 low;
    btVector3 high;
    object->getCollisionShape()->getAabb(object->getWorldTransform(), low, high);
    return {{low.x(), low.y(), low.z()}, {high.x(), high.y(), high.z()}};
}

// The centre is scaled, then turned: a centre of (1, 0, 0) at scale 2, turned 90 degrees about z,
// lands at (0, 2, 0) from the node. PushToNode undoes the same sum.
void Collider3D::PoseFromNode(Vec3& position, Quat& rotation) const {
    const Node& node = GetNode();
    rotation = node.Rotation();
    position = node.Position() + rotation * (centre * node.WorldScale());
}

void Collider3D::OnEnable() {
    Build();
}

void Collider3D::OnDisable() {
    Remove();
}

void Collider3D::Rebuild() {
    if (!IsActiveAndEnabled()) return;
    Remove();
    Build();
}

void Collider3D::Build() {
    shape = MakeShape();
    if (!shape) return;
    // Bullet gets the size without its sign, so a mirrored node has the same shape as a plain one.
    const Vec3 scale = glm::abs(GetNode().WorldScale());
    shape->setLocalScaling(ToBullet(scale));
    fittedScale = scale;

    Vec3 position;
    Quat rotation;
    PoseFromNode(position, rotation);
    const btTransform pose = ToBullet(position, rotation);

    const Ref<Rigidbody3D> rigidbody = GetNode().Get<Rigidbody3D>();
    body = rigidbody && rigidbody->IsActiveAndEnabled() ? rigidbody.Get() : nullptr;
    // A shape that can't move may still serve a kinematic body; under a simulated one it stands
    // still as a plain collision object.
    if (body && !CanMove() && !body->IsKinematic()) body = nullptr;
    if (body) {
        const bool kinematic = body->IsKinematic();
        // Bullet takes a mass of zero as immovable, so a simulated body gets at least a sliver of
        // mass.
        const float mass = kinematic ? 0 : std::max(body->mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (!kinematic) shape->calculateLocalInertia(mass, inertia);
        // A kinematic body takes its pose from its motion state each step. A moving one has none: its pose is read
        // back from the body itself, so the world needn't copy every awake body's pose out after each step.
        if (kinematic) motion = std::make_unique<btDefaultMotionState>(pose);
        btRigidBody::btRigidBodyConstructionInfo info(mass, motion.get(), shape.get(), inertia);
        info.m_startWorldTransform = pose;
        info.m_friction = friction;
        info.m_restitution = bounciness;
        info.m_rollingFriction = 0.1f;
        info.m_spinningFriction = 0.1f;
        auto rigid = std::make_unique<btRigidBody>(info);
        if (kinematic) {
            rigid->setCollisionFlags(rigid->getCollisionFlags() | KinematicFlags);
            // Bullet stops reading the motion state of a body that has gone to sleep, so a
            // kinematic one is kept awake.
            rigid->setActivationState(DISABLE_DEACTIVATION);
        }
        body->Attach(this);
        body->Configure(*rigid);
        object = std::move(rigid);
    } else {
        object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(pose);
        object->setFriction(friction);
        object->setRestitution(bounciness);
    }
    object->setUserPointer(this);
    // Marks the node's pose as already in the world, so the next PullFromNode doesn't take it for
    // a move.
    lastPose = GetNode().WorldMatrix();
    if (btRigidBody* rigid = Body())
        PhysicsWorld3D::World().addRigidBody(rigid);
    else
        PhysicsWorld3D::World().addCollisionObject(object.get());
    PhysicsWorld3D::Register(*this);
}

// The object leaves the world while it still exists, and is freed before the motion state and
// shape it points to. With no object there is nothing to undo, so a second call does nothing.
void Collider3D::Remove() {
    if (!object) return;
    PhysicsWorld3D::Unregister(*this);
    if (btRigidBody* rigid = Body())
        PhysicsWorld3D::World().removeRigidBody(rigid);
    else
        PhysicsWorld3D::World().removeCollisionObject(object.get());
    if (body) body->Detach(this);
    body = nullptr;
    object.reset();
    motion.reset();
    shape.reset();
}

bool Collider3D::PullFromNode() {
    const Node& node = GetNode();
    const Mat4& pose = node.WorldMatrix();
    if (pose == lastPose) return false;

    lastPose = pose;

    const Vec3 scale = glm::abs(node.WorldScale());
    // Going from 1 to 1.5 on an axis rebuilds; a difference of 1e-5 or less only moves the object.
    if (glm::any(glm::greaterThan(glm::abs(scale - fittedScale), Vec3(1e-5f)))) {
        // A new size changes the mass's spread, so the body is made again.
        Rebuild();
        return true;
    }
    Vec3 position;
    Quat rotation;
    PoseFromNode(position, rotation);
    const btTransform transform = ToBullet(position, rotation);
    btRigidBody* rigid = Body();
    if (rigid && rigid->isKinematicObject()) {
        // Bullet picks this pose up at its next step and works out the body's velocity from the
        // change.
        motion->setWorldTransform(transform);
        return true;
    }
    object->setWorldTransform(transform);
    if (rigid) {
        rigid->setInterpolationWorldTransform(transform);
        rigid->activate(true);
    } else {
        // A wall that moved may now lean on bodies that had gone to sleep against it.
        btCollisionObjectArray& all = PhysicsWorld3D::World().getCollisionObjectArray();
        for (int i = 0; i < all.size(); ++i) {
            if (!all[i]->isStaticOrKinematicObject()) all[i]->activate(true);
        }
    }
    return true;
}

void Collider3D::PushToNode() {
    btRigidBody* rigid = Body();
    // Sleeping bodies haven't moved, so their nodes are left as they are.
    if (!rigid || rigid->isStaticOrKinematicObject() || !rigid->isActive()) return;
    const btTransform& transform = rigid->getWorldTransform();
    const btQuaternion q = transform.getRotation();
    // Bullet's quaternion lists w last, while the constructor here takes it first.
    const Quat rotation(q.w(), q.x(), q.y(), q.z());
    const btVector3& origin = transform.getOrigin();
    Node& node = GetNode();
    node.SetPose(Vec3(origin.x(), origin.y(), origin.z()) - rotation * (centre * node.WorldScale()), rotation);
    // Read back from the node after the write; without it PullFromNode would see the simulation's
    // own move as one made by code.
    lastPose = node.WorldMatrix();
}

void Collider3D::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("centre", centre);
    f.Optional("friction", friction);
    f.Optional("bounciness", bounciness);
}

} // namespace engine
