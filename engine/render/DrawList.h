// Every enabled graphic of a frame from back to front, transparent ones too, put together without OpenGL.
// The rasteriser, the pointer's hit test and the test driver all work from it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/core/maths/Rect.h"
#include "engine/render/sorting/Sorting.h"
#include "engine/scene/Component.h"

inline namespace engine {

class Camera;
class Canvas;
class DrawListBuilder;
class Graphic;
class Mask;
class Mesh;
class MeshRenderer;

// A lit mesh as one camera draws it, with depth, before the graphics of its pass.
struct DrawnMesh {
    Ref<MeshRenderer> renderer;
    // Along the camera's view.
    float distance = 0;
    bool transparent = false;
    // For a mesh on a canvas: drawn in the canvas's space, in its sort order, just before this graphic of the list.
    std::size_t beforeGraphic = 0;
};

// One graphic as a camera or the overlay draws it. Rectangles are in screen pixels.
struct DrawnGraphic {
    static constexpr int NoMask = -1;

    Ref<Graphic> graphic;
    // Empty on an overlay canvas.
    Ref<Camera> camera;
    // Its own alpha times that of its groups.
    float alpha = 1;
    Rect clip;
    bool onCanvas = false;
    // What its groups allow.
    bool blocksRaycasts = true;
    bool interactable = true;
    // False for the unseen shape of a mask.
    bool shown = true;
    int mask = NoMask;
    // Wholly inside the opaque pixels of a graphic drawn after it, so that the rasteriser leaves it out.
    bool occluded = false;
    // Of a graphic that is not: the largest rect of whole screen pixels of it that one graphic drawn after it paints
    // opaque, which the rasteriser cuts out of its quads. Empty when there is none. For a camera's graphic the rect
    // is shrunk as for `occluded`, so that the stretched picture filters nothing that was left out.
    Rect hiddenPart;

    // Around its mesh, before clipping.
    Rect ScreenBounds() const;
    // Alive, shown and not transparent.
    bool IsSeen() const;
    // Seen, and not clipped away.
    bool OnScreen() const;
    // The part of its bounds that the clip leaves.
    Rect VisibleBounds() const;
    Mat4 MeshToClip() const;
};

// A rect of whole screen pixels that a graphic paints opaque, hiding what was drawn there before it.
struct Occluder {
    Rect rect;
    // Its index in the list's graphics.
    std::size_t graphic = 0;
};

class DrawList {
public:
    // What one camera, or last of all the overlay, draws: a range of Graphics().
    struct Pass {
        Ref<Camera> camera;
        std::size_t first = 0;
        std::size_t end = 0;
        // A range of Meshes(): the opaque nearest first, then the transparent farthest first.
        std::size_t firstMesh = 0;
        std::size_t endMesh = 0;
        // A range of CanvasMeshes(), in drawing order among the pass's graphics.
        std::size_t firstCanvasMesh = 0;
        std::size_t endCanvasMesh = 0;
        // A range of Occluders(): the largest of those drawn after the pass's meshes, which hide them.
        std::size_t firstOccluder = 0;
        std::size_t endOccluder = 0;
    };

    struct DrawnMask {
        DrawnGraphic shape;
        bool inverted = false;
    };

    // The list of the latest frame. Its graphics may have been destroyed or hidden since.
    static DrawList& Current();

    void Rebuild();
    // Only what the overlay draws of one node and those below it, as if nothing else were there.
    void RebuildOverlay(Node& root);

    std::span<const DrawnGraphic> Graphics() const { return graphics; }
    std::span<const Pass> Passes() const { return passes; }
    std::span<const DrawnGraphic> GraphicsOf(const Pass& pass) const {
        return Graphics().subspan(pass.first, pass.end - pass.first);
    }
    std::span<const DrawnMesh> Meshes() const { return meshes; }
    std::span<const DrawnMesh> MeshesOf(const Pass& pass) const {
        return Meshes().subspan(pass.firstMesh, pass.endMesh - pass.firstMesh);
    }
    // Meshes below a canvas, which its camera or the overlay draws among its graphics rather than in the world.
    std::span<const DrawnMesh> CanvasMeshesOf(const Pass& pass) const {
        return std::span<const DrawnMesh>(canvasMeshes)
            .subspan(pass.firstCanvasMesh, pass.endCanvasMesh - pass.firstCanvasMesh);
    }
    const DrawnMask& MaskAt(int index) const { return masks[static_cast<std::size_t>(index)]; }
    std::span<const Occluder> OccludersOf(const Pass& pass) const {
        return std::span<const Occluder>(occluders).subspan(pass.firstOccluder, pass.endOccluder - pass.firstOccluder);
    }
    // Off, nothing is left out under an opaque graphic but what a full-screen cover hides, and a camera draws every
    // mesh of its layers, seen or not; the picture is the same.
    static void SetOccluding(bool on);
    static bool Occluding();

    // Whether a screen point lies in the graphic's rect and is left by its clip and its masks.
    bool Covers(const DrawnGraphic& drawn, Vec2 screenPoint) const;
    // The last graphic that covers the whole screen with opaque pixels, by its index in Graphics(). Whatever is drawn
    // before it, the graphics, meshes and clears of its pass and of the passes before, is hidden under it, and the
    // rasteriser leaves it out.
    std::optional<std::size_t> Cover() const;
    // How many draw calls it takes to rasterise.
    int DrawCalls() const;
    // The scale of the screen that the cameras' picture is drawn at before it is stretched over the screen: the
    // screen's render scale, and at most half under a dark veil over the whole screen, such as a popup's backdrop.
    float CameraScale() const { return cameraScale; }
    // The dark veil that has the cameras' picture drawn smaller, by its index in Graphics(), when it is the first
    // graphic drawn after every camera's pass.
    std::optional<std::size_t> FirstVeil() const;
    // Whether a dark veil over the whole screen is drawn after every camera's pass.
    bool IsVeiled() const;

private:
    friend class DrawListBuilder;

    static DrawListBuilder& Builder();
    void Clear();
    // Marks what lies wholly under a later opaque graphic and gives each pass the rects that hide its meshes.
    void FindOccluders();
    std::vector<DrawnGraphic> graphics;
    std::vector<Pass> passes;
    std::vector<DrawnMask> masks;
    std::vector<DrawnMesh> meshes;
    std::vector<DrawnMesh> canvasMeshes;
    std::vector<Occluder> occluders;
    float cameraScale = 1;
};

} // namespace engine
