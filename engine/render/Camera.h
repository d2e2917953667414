// Looks along its node's z axis and draws the layers of its mask; cameras stack by depth, the lowest first.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/core/maths/Rect.h"
#include "engine/render/Bounds.h"
#include "engine/render/LayerMask.h"
#include "engine/scene/Component.h"

inline namespace engine {

class Camera : public Component {
public:
    // The enabled camera marked `main`, or else the lowest; empty when there is none.
    static Ref<Camera> Main();
    // The enabled cameras in drawing order.
    static const std::vector<Ref<Camera>>& All();

    // These also serve the overlay, which has no camera and whose world is the screen's pixels.
    static Mat4 ViewProjectionOf(const Ref<Camera>& camera);
    // The point of the node's plane, in its space, under a screen point; nothing when the plane is seen edge on.
    static std::optional<Vec2> LocalPoint(const Ref<Camera>& camera, const Node& node, Vec2 screen);
    // The screen rectangle around a box; the whole screen when it reaches behind the camera.
    static Rect Project(const Mat4& toClip, const Bounds& box);
    // The screen point of a point in clip space; nothing when it lies behind the camera.
    static std::optional<Vec2> ClipToScreen(Vec4 clip);

    float Aspect() const;
    // The height of what it sees at that distance, in world units.
    float ViewHeight(float distance) const;
    // Worked out again only once the node has moved or the lens or the screen's shape has changed: every graphic asks
    // for it, several times a frame.
    Mat4 ViewProjection() const;

    // The z of a screen or viewport point is its distance in front of the camera. A viewport point runs from 0 to 1.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    // From the near plane, with a direction of length 1.
    Ray ScreenPointToRay(Vec2 screen) const;

    void Describe(Fields& f) override;

    bool orthographic = true;
    // Half the height of what an orthographic camera sees.
    float orthographicSize = 9.6f;
    // Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    float depth = 0;
    LayerMask layers;
    // Whether it paints its background over the cameras below.
    bool clear = false;
    Color background{0, 0, 0, 1};
    bool main = false;

private:
    // All that the view-projection is worked out from.
    struct Lens {
        const Node* node = nullptr;
        uint32_t transformRevision = 0;
        float aspect = 0;
        bool orthographic = true;
        float orthographicSize = 0;
        float fieldOfView = 0;
        float nearPlane = 0;
        float farPlane = 0;

        bool operator==(const Lens&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    Lens CurrentLens() const;

    mutable std::optional<Lens> projectedLens;
    mutable Mat4 viewProjection{1};
};

} // namespace engine
