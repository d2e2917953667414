/*
 * Fits root canvases to the screen or to a camera's view, and converts points between nodes, world
 * and screen. A query about a node climbs to its outermost canvas, takes the camera from there and
 * leaves the projection to Camera; a null camera means the overlay, where world units are pixels.
 * Fit works out the size in canvas units from ScaleFactor and then places and scales the node, and
 * it runs on enabling, on a change of match or camera, and from FitAll.
 */
#include "engine/render/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(Canvas);

namespace {

std::vector<Ref<Canvas>>& Enabled() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

} // namespace

Ref<Canvas> Canvas::RootOf(const Node& node) {
    Ref<Canvas> root;
    // Goes on to the top of the hierarchy, so the last canvas found is the outermost.
    for (const Node* at = &node; at; at = at->Parent())
        if (const Ref<Canvas> canvas = at->Get<Canvas>()) root = canvas;
    return root;
}

Ref<Camera> Canvas::CameraOf(const Node& node) {
    const Ref<Canvas> root = RootOf(node);
    return root ? root->WorldCamera() : Camera::Main();
}

Vec2 Canvas::WorldToScreen(const Node& node, Vec3 world) {
    const Ref<Camera> camera = CameraOf(node);
    return camera ? camera->WorldToScreen(world) : world;
}

Vec3 Canvas::ScreenToWorld(const Node& node, Vec2 screen) {
    const Ref<Camera> camera = CameraOf(node);
    const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray{Vec3(screen, 0)};
    // When the ray runs along the node's plane there is no meeting point, and the node's own
    // position is returned.
    return ray.OnPlane(node.Position(), node.Rotation() * Vec3(0, 0, 1)).value_or(node.Position());
}

Vec2 Canvas::ScreenToLocal(const Node& node, Vec2 screen) {
    return Camera::LocalPoint(CameraOf(node), node, screen).value_or(Vec2(0));
}

Rect Canvas::ScreenRect(const Node& node) {
    return Camera::Project(Camera::ViewProjectionOf(CameraOf(node)) * node.WorldMatrix(),
                           Bounds::Flat(node.LocalRect()));
}

bool Canvas::ContainsScreenPoint(const Node& node, Vec2 screen) {
    const std::optional<Vec2> local = Camera::LocalPoint(CameraOf(node), node, screen);
    return local && node.LocalRect().Contains(*local);
}

Vec3 Canvas::MatchPosition(const Node& from, const Node& to) {
    return ScreenToWorld(to, WorldToScreen(from, from.Position()));
}

void Canvas::HandTo(Node& node, Node& parent) {
    // Place, height and size are read before the change of parent, as afterwards the node is seen
    // through the new parent's canvas and camera.
    const Vec2 at = WorldToScreen(node, node.Position());
    const float height = ScreenRect(node).Height();
    const Vec2 size = node.Size();
    node.SetParent(Ref<Node>(&parent), Keep::LocalPose);
    node.SetAsLastSibling();
    node.SetSize(size);
    // Moved before its height is measured again, since under a perspective camera the height shown
    // depends on where it stands.
    node.SetPosition(ScreenToWorld(node, at));
    // Scaled about its pivot, which stays where it was put.
    const float shown = ScreenRect(node).Height();
    // A node that showed 120 pixels and now shows 80 is scaled by 1.5.
    if (shown > 0 && height > 0) node.SetLocalScale(node.LocalScale() * (height / shown));
}

void Canvas::FitAll() {
    for (const Ref<Canvas>& canvas : Enabled()) canvas->Fit();
}

bool Canvas::IsRoot() const {
    return RootOf(GetNode()) == this;
}

float Canvas::ScaleFactor() const {
    if (!IsRoot()) return RootOf(GetNode())->ScaleFactor();
    const Vec2 ratio = Screen::Size() / referenceSize;
    // With ratios of 2 in width and 1 in height, no match gives 1, a match of 0 gives 2, and 0.5
    // gives about 1.41.
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

Ref<Camera> Canvas::WorldCamera() const {
    // A nested canvas takes its root's camera. The root answers for itself, which ends the
    // recursion.
    if (!IsRoot()) return CameraOf(GetNode());
    if (mode == Mode::Overlay) return nullptr;
    return camera ? camera : Camera::Main();
}

void Canvas::SetWorldCamera(Ref<Camera> value) {
    camera = value;
    // A world canvas stays one even when its camera is taken away.
    if (mode != Mode::World) mode = camera ? Mode::Camera : Mode::Overlay;
    Fit();
}

void Canvas::OnEnable() {
    Enabled().emplace_back(this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

void Canvas::SetMatch(std::optional<float> value) {
    match = value ? std::optional(Clamp01(*value)) : std::nullopt;
    // While it is disabled nothing is fitted; OnEnable makes up for it.
    if (IsActiveAndEnabled()) Fit();
}

void Canvas::Fit() {
    if (mode == Mode::World || !IsRoot()) return;
    Node& node = GetNode();
    const float scaleFactor = ScaleFactor();
    const Vec2 size = Screen::Size() / scaleFactor;
    node.SetSize(size);

    const Ref<Camera> eye = WorldCamera();
    if (!eye) {
        // Units times the scale factor come to pixels again, so the node covers the screen from
        // its middle.
        node.SetPosition(Vec3(Screen::Size() / 2.0f, 0));
        node.SetLocalScale(Vec3(scaleFactor));
        return;
    }
    node.SetPosition(eye->ViewportToWorld({0.5f, 0.5f, planeDistance}));
    node.SetRotation(eye->GetNode().Rotation());
    // Fills the view at that distance: a height of 19.2 world units over 1920 canvas units gives a
    // scale of 0.01. The width follows, as the size has the screen's shape.
    node.SetLocalScale(Vec3(eye->ViewHeight(planeDistance) / size.y));
}

void Canvas::Describe(Fields& f) {
    Component::Describe(f);
    sorting.Describe(f);
    f.Optional("overrideSorting", overrideSorting);
    f.Optional("mode", mode);
    f.Optional("camera", camera);
    f.Optional("planeDistance", planeDistance);
    f.Optional("referenceSize", referenceSize);
    f.Optional("match", match);
}

} // namespace engine
