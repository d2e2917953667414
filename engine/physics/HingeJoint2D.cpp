/*
 * Keeps the hinge's settings and leaves the Box2D joint itself to PhysicsWorld2D. Enabling joins
 * and disabling breaks; each setter stores its value and, on an active hinge, breaks before it
 * joins, because the world leaves a hinge that still has a joint as it is.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(HingeJoint2D);

void HingeJoint2D::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("connectedBody", connectedBody);
    f.Optional("anchor", anchor);
    f.Optional("enableCollision", enableCollision);
}

void HingeJoint2D::OnEnable() {
    Join();
}

void HingeJoint2D::OnDisable() {
    Break();
}

void HingeJoint2D::Join() {
    PhysicsWorld2D::Join(*this);
}

void HingeJoint2D::Break() {
    PhysicsWorld2D::Break(*this);
}

void HingeJoint2D::SetConnectedBody(const Ref<Rigidbody2D>& body) {
    connectedBody = body;
    if (!IsActiveAndEnabled()) return;
    Break();
    Join();
}

void HingeJoint2D::SetAnchor(Vec2 value) {
    anchor = value;
    if (!IsActiveAndEnabled()) return;
    Break();
    Join();
}

void HingeJoint2D::SetEnableCollision(bool on) {
    enableCollision = on;
    if (!IsActiveAndEnabled()) return;
    Break();
    Join();
}

Vec2 HingeJoint2D::WorldAnchor() const {
    // A live joint answers from its first body; without one the point comes from the node's
    // transform.
    if (joint) return {joint->GetAnchorA().x, joint->GetAnchorA().y};
    return Vec2(GetNode().LocalToWorld(Vec3(anchor, 0)));
}

} // namespace engine
