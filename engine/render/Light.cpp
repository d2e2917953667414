/*
 * Lights join a shared list when enabled and leave it when disabled, so Main gives the one enabled
 * longest ago and the next takes over when it goes. Direction and the shadow matrix are worked out
 * from the node at each call.
 */
#include "engine/render/Light.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(Light);

namespace {

std::vector<Ref<Light>>& Enabled() {
    static std::vector<Ref<Light>> lights;
    return lights;
}

} // namespace

Ref<Light> Light::Main() {
    return Enabled().empty() ? nullptr : Enabled().front();
}

Vec3 Light::Direction() const {
    return glm::normalize(GetNode().Rotation() * Vec3(0, 0, 1));
}

Mat4 Light::ShadowViewProjection() const {
    // The inverse of the node's pose, its scale left out: the position is subtracted first, then
    // the conjugate undoes the rotation.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
    // The near plane lies behind the node: with a shadowDepth of 40, depths from -40 to 40 map to
    // -1 to 1.
    return glm::orthoLH_NO(-shadowSize, shadowSize, -shadowSize, shadowSize, -shadowDepth, shadowDepth) * view;
}

void Light::OnEnable() {
    Enabled().emplace_back(this);
}

void Light::OnDisable() {
    std::erase(Enabled(), this);
}

void Light::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("color", color);
    f.Optional("intensity", intensity);
    f.Optional("ambient", ambient);
    f.Optional("shadows", shadows);
    f.Optional("shadowStrength", shadowStrength);
    f.Optional("shadowSize", shadowSize);
    f.Optional("shadowDepth", shadowDepth);
    f.Optional("shadowResolution", shadowResolution);
}

} // namespace engine
