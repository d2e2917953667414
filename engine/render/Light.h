// The scene's one directional light: it shines along its node's z axis, and the lit meshes in the box around its node
// cast shadows into one shadow map.
#pragma once

#include "engine/core/maths/Color.h"
#include "engine/scene/Component.h"

inline namespace engine {

class Light : public Component {
public:
    // The light that shines, the first enabled; empty when there is none, and meshes are lit from straight above.
    static Ref<Light> Main();

    Vec3 Direction() const;
    // From the world into the shadow map's clip space.
    Mat4 ShadowViewProjection() const;

    void Describe(Fields& f) override;

    Color color{1, 0.97f, 0.92f, 1};
    float intensity = 1;
    // What the shadowed side still receives.
    Color ambient{0.42f, 0.44f, 0.5f, 1};
    bool shadows = true;
    // 0 leaves shadows out, 1 makes them as dark as the ambient light alone.
    float shadowStrength = 0.7f;
    // Half the width and the height of the box whose meshes cast shadows, and half its depth, about the node.
    float shadowSize = 12;
    float shadowDepth = 40;
    int shadowResolution = 1024;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
