/*
 * Keeps the settings of a 2D body and passes them, with forces and velocities, to the Box2D body
 * behind it. Enabling and disabling go through PhysicsWorld2D, and the body pointer may be null at
 * any call. Settings are therefore stored first and applied to the body if there is one, while
 * velocities and forces given without a body are dropped. Angles are degrees outside and radians
 * in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <numbers>

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsWorld2D.h"

inline namespace engine {
namespace {

// Degrees in one radian, about 57.3: multiply on the way out of Box2D, divide on the way in.
constexpr float Degrees = 180 / std::numbers::pi_v<float>;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

} // namespace

REGISTER_CLASS(Rigidbody2D);

void Rigidbody2D::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("bodyType", bodyType);
    f.Optional("simulated", simulated);
    f.Optional("gravityScale", gravityScale);
    f.Optional("linearDamping", linearDamping);
    f.Optional("angularDamping", angularDamping);
    f.Optional("continuous", continuous);
}

void Rigidbody2D::OnFieldsChanged() {
    ApplySettings();
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld2D::AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld2D::RemoveBody(*this);
}

// Writes every stored setting to the body, so it can be called again after any change; without a
// body the fields simply wait.
void Rigidbody2D::ApplySettings() {
    if (!body) return;
    body->SetType(bodyType == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                  : bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                           : b2_staticBody);
    body->SetEnabled(simulated);
    body->SetGravityScale(gravityScale);
    body->SetLinearDamping(linearDamping);
    body->SetAngularDamping(angularDamping);
    body->SetBullet(continuous);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType) return;
    bodyType = type;
    ApplySettings();
    // A sleeping body is skipped by the step, so it must wake to act on its new type.
    if (body) body->SetAwake(true);
}

void Rigidbody2D::SetSimulated(bool on) {
    simulated = on;
    if (!body) return;
    body->SetEnabled(on);
    body->SetAwake(true);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (!body) return;
    body->SetGravityScale(scale);
    // Without this a body asleep in mid-air at scale 0 would stay there when the scale goes back
    // to 1.
    body->SetAwake(true);
}

void Rigidbody2D::SetLinearDamping(float damping) {
    linearDamping = damping;
    // Nothing is woken here: a sleeping body has no speed to damp.
    if (body) body->SetLinearDamping(damping);
}

void Rigidbody2D::SetAngularDamping(float damping) {
    angularDamping = damping;
    if (body) body->SetAngularDamping(damping);
}

void Rigidbody2D::SetContinuous(bool on) {
    continuous = on;
    if (body) body->SetBullet(on);
}

float Rigidbody2D::Mass() const {
    return body ? body->GetMass() : 0;
}

Vec2 Rigidbody2D::WorldCentreOfMass() const {
    // With colliders off to one side this differs from Position(); without a body both give the
    // node's position.
    return body ? FromB2(body->GetWorldCenter()) : Vec2(GetNode().Position());
}

Vec2 Rigidbody2D::Position() const {
    return body ? FromB2(body->GetPosition()) : Vec2(GetNode().Position());
}

float Rigidbody2D::Rotation() const {
    return body ? body->GetAngle() * Degrees : GetNode().LocalEulerAngles().z;
}

Vec2 Rigidbody2D::Velocity() const {
    return body ? FromB2(body->GetLinearVelocity()) : Vec2(0);
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    // Box2D wakes the body itself for a velocity other than zero.
    if (body) body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return body ? body->GetAngularVelocity() * Degrees : 0;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // 180 degrees a second becomes 180 / 57.3, about 3.14 radians.
    if (body) body->SetAngularVelocity(degreesPerSecond / Degrees);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 position, ForceMode2D mode) {
    if (!body) return;
    // The position is a point in the world. Off the centre of mass it also turns the body: an
    // upward push of 2 applied 3 units to the right of it gives a turn of 3 × 2 = 6.
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    else
        body->ApplyForce(ToB2(force), ToB2(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyAngularImpulse(torque, true);
    else
        body->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsSleeping() const {
    return body && !body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body) body->SetAwake(true);
}

} // namespace engine
