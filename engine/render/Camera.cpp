/*
 * Maps between world, viewport, screen and clip space for perspective and orthographic cameras,
 * and for the overlay, which is passed as a null camera. Point conversions go through the viewport
 * and ViewHeight, while drawing uses the cached matrix of ViewProjection. Enabled cameras sit in
 * one shared list that All sorts by depth when it is asked, so Main and other callers see them in
 * drawing order.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/maths/Numbers.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(Camera);

namespace {

std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

} // namespace

Ref<Camera> Camera::Main() {
    const auto& cameras = All();
    const auto marked = std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return camera->main; });
    if (marked != cameras.end()) return *marked;
    return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Ref<Camera>>& Camera::All() {
    const auto depthOf = [](const Ref<Camera>& camera) { return camera->depth; };
    // `depth` is a public field that can change at any moment, so the order is checked on each
    // call. Cameras of equal depth keep their relative order.
    if (!std::ranges::is_sorted(Enabled(), {}, depthOf)) std::ranges::stable_sort(Enabled(), {}, depthOf);
    return Enabled();
}

Mat4 Camera::ViewProjectionOf(const Ref<Camera>& camera) {
    if (camera) return camera->ViewProjection();
    // Flattens depth, so that nothing on the overlay is ever too near or too far.
    return glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), Vec3(2.0f / Screen::Size(), 0));
}

std::optional<Vec2> Camera::LocalPoint(const Ref<Camera>& camera, const Node& node, Vec2 screen) {
    const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray{Vec3(screen, 0)};
    const Mat4& toWorld = node.WorldMatrix();
    // Solved in the plane itself, so that a node flattened along z still answers.
    const glm::mat3 axes(Vec3{toWorld[0]}, Vec3{toWorld[1]}, -ray.direction);
    // The unknowns are x, y and the distance t along the ray, in x * X + y * Y - t * direction =
    // origin - position. The determinant is 0 when the ray runs along the plane or the node's x or
    // y axis has no length. The distance is dropped, so a plane behind the ray's origin answers
    // too.
    if (glm::determinant(axes) == 0) return std::nullopt;
    return Vec2(glm::inverse(axes) * (ray.origin - Vec3(toWorld[3])));
}

std::optional<Vec2> Camera::ClipToScreen(Vec4 clip) {
    if (clip.w <= 0) return std::nullopt;
    // Dividing by w gives -1 to 1, which becomes 0 to 1 and then pixels: x 1 with w 2 lies at 0.75
    // of the width.
    return (Vec2(clip) / clip.w * 0.5f + 0.5f) * Screen::Size();
}

Rect Camera::Project(const Mat4& toClip, const Bounds& box) {
    if (box.Empty()) return {};
    Rect result{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // The first four corners lie at the lowest z, so they are enough for a flat box.
    const int corners = box.min.z == box.max.z ? 4 : 8;
    for (int corner = 0; corner < corners; ++corner) {
        const std::optional<Vec2> point = ClipToScreen(toClip * Vec4(box.Corner(corner), 1));
        if (!point) return Screen::Area();
        result = result.Union({*point, *point});
    }
    return result;
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

float Camera::ViewHeight(float distance) const {
    // A field of view of 90 degrees shows a height of 20 at distance 10. An orthographic camera
    // ignores the distance.
    return 2 * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * DegreesToRadians / 2));
}

Camera::Lens Camera::CurrentLens() const {
    return {.node = &GetNode(),
            .transformRevision = GetNode().TransformRevision(),
            .aspect = Aspect(),
            .orthographic = orthographic,
            .orthographicSize = orthographicSize,
            .fieldOfView = fieldOfView,
            .nearPlane = nearPlane,
            .farPlane = farPlane};
}

Mat4 Camera::ViewProjection() const {
    const Lens lens = CurrentLens();
    // A value that is added to the matrix below must also go into Lens, or a change to it would
    // leave the old matrix in use.
    if (projectedLens == lens) return viewProjection;
    projectedLens = lens;
    // The point is moved by the negated position first and then turned back; the conjugate undoes
    // a unit rotation. The node's scale plays no part.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
    const Vec2 half(orthographicSize * lens.aspect, orthographicSize);
    viewProjection =
        orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * view
                     : glm::perspectiveLH_NO(fieldOfView * DegreesToRadians, lens.aspect, nearPlane, farPlane) * view;
    return viewProjection;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (world - GetNode().Position());
    const float height = ViewHeight(seen.z);
    // A perspective camera sees no height at distance 0, so a point there is put in the middle
    // instead of being divided by 0.
    if (height == 0) return {0.5f, 0.5f, seen.z};
    return {Vec2(seen) / Vec2(height * Aspect(), height) + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const float height = ViewHeight(viewport.z);
    const Vec3 seen((Vec2(viewport) - 0.5f) * Vec2(height * Aspect(), height), viewport.z);
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    // The factor of 1 passes the distance through unscaled; ScreenToWorld divides by the same
    // vector to undo this.
    return WorldToViewport(world) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    return ViewportToWorld(screen / Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld({screen, nearPlane});
    // Taking one screen point on both planes serves either projection: orthographic rays come out
    // parallel, perspective ones spread.
    return {origin, glm::normalize(ScreenToWorld({screen, farPlane}) - origin)};
}

void Camera::OnEnable() {
    Enabled().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

void Camera::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("main", main);
    f.Optional("orthographic", orthographic);
    f.Optional("orthographicSize", orthographicSize);
    f.Optional("fieldOfView", fieldOfView);
    f.Optional("nearPlane", nearPlane);
    f.Optional("farPlane", farPlane);
    f.Optional("depth", depth);
    f.Optional("layers", layers);
    f.Optional("clear", clear);
    f.Optional("background", background);
}

} // namespace engine
