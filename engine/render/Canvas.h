// The root of a screen's UI: it sizes its node to the screen in reference units and draws it in hierarchy order.
// Below another canvas it only gives its part an order of its own.
#pragma once

#include <optional>

#include "engine/core/maths/Rect.h"
#include "engine/render/sorting/Sorting.h"
#include "engine/scene/Component.h"

inline namespace engine {

class Camera;

class Canvas : public Component {
public:
    // An overlay is drawn over every camera, and its world positions are screen pixels. A camera's canvas stands in
    // front of that camera, in the world. A world canvas is left where its node is.
    enum class Mode { Overlay, Camera, World };

    // The outermost canvas at or above the node.
    static Ref<Canvas> RootOf(const Node& node);
    // Empty for a node on an overlay; for a node in the world, the main camera.
    static Ref<Camera> CameraOf(const Node& node);

    // These take any node, on a canvas or in the world, and go through its camera.
    static Vec2 WorldToScreen(const Node& node, Vec3 world);
    // The point in the plane of the node's rect that lies under a screen point.
    static Vec3 ScreenToWorld(const Node& node, Vec2 screen);
    static Vec2 ScreenToLocal(const Node& node, Vec2 screen);
    static Rect ScreenRect(const Node& node);
    static bool ContainsScreenPoint(const Node& node, Vec2 screen);
    // The world position at which `to` appears on screen where `from` does, across cameras and canvases.
    static Vec3 MatchPosition(const Node& from, const Node& to);
    // Makes the node the last child of `parent`, most often another canvas, so that it is drawn over all that the
    // parent holds; it stays where it stands on the screen, at its size and at the height that it shows, whatever the
    // two canvases' scales and cameras. Its anchors, pivot and turn go with it. A node that shows no height keeps its
    // scale.
    static void HandTo(Node& node, Node& parent);

    // Follows the screen and the cameras; the frame calls it as it begins and before it draws.
    static void FitAll();

    bool IsRoot() const;
    // Screen pixels to a canvas unit.
    float ScaleFactor() const;
    Mode RenderMode() const { return mode; }
    // The camera that it is bound to: the main one unless it was given another. Empty for an overlay.
    Ref<Camera> WorldCamera() const;
    // The one that it was given; empty when it goes with the main one.
    Ref<Camera> GivenCamera() const { return camera; }
    // Binds it to a camera, or with none makes it an overlay.
    void SetWorldCamera(Ref<Camera> value);
    // How a root canvas meets a screen of another shape: 0 fits the reference width, 1 the height, and between them
    // it blends; none fits the whole reference size. A change refits it at once.
    std::optional<float> Match() const { return match; }
    void SetMatch(std::optional<float> value);

    void Describe(Fields& f) override;

    Sorting sorting;
    // Makes a nested canvas sort by its own layer and order among the root canvases.
    bool overrideSorting = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Fit();

    Mode mode = Mode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 10;
    Vec2 referenceSize{1080, 1920};
    // 0 fits the reference width, 1 the height; without a value the whole reference size fits.
    std::optional<float> match;
};

} // namespace engine
