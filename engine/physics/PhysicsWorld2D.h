// The one 2D world behind the components: it owns the bodies, steps them and hands out their contacts. Only the 2D
// components and queries talk to it.
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

inline namespace engine {

class PhysicsWorld2D {
public:
    static b2World& World();

    static void AddBody(Rigidbody2D& rigidbody);
    static void RemoveBody(Rigidbody2D& rigidbody);
    // Builds the collider's fixtures on its body, or takes them off.
    static void Fit(Collider2D& collider);
    static void Unfit(Collider2D& collider);
    static void Join(HingeJoint2D& hinge);
    static void Break(HingeJoint2D& hinge);

    static void SyncTransforms();
    // Builds the collider's shapes again when its place in its body has changed.
    static void RefitIfMoved(Collider2D& collider);
    // Box2D has dropped the hinge's joint with a body.
    static void ForgetJoint(HingeJoint2D& hinge) { hinge.joint = nullptr; }
    static void Step(float seconds);

    // Where a node stands, its angle in radians unwrapped as its own rotation is: the parents' turn plus its own.
    struct Pose {
        b2Vec2 position;
        float angle;
    };
    static Pose PoseOf(const Node& node);
    static Collider2D* ColliderOf(const b2Fixture* fixture) {
        // Box2D offers no const access to it.

        return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
    }
};

} // namespace engine
