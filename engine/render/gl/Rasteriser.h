// Turns a draw list into OpenGL calls. What it creates there goes with the context, which must be current.
#pragma once

#include <optional>

#include "engine/core/Fingerprint.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/Batcher.h"
#include "engine/render/gl/Handover.h"
#include "engine/render/gl/MeshPainter.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShaderCache.h"
#include "engine/render/gl/TextureCache.h"

inline namespace engine {

class Rasteriser {
public:
    Rasteriser();

    // Each draws a list that has just been rebuilt.
    void DrawToWindow(const DrawList& list);
    void DrawOffscreen(const DrawList& list);
    // What DrawOffscreen drew.
    Bitmap ReadBack() const;
    // Whether the last list drawn stretched the cameras' picture of the one before: nothing that they draw had changed
    // since, or only what moves behind a veil that has stood since that picture was taken.
    bool ReusedCameras() const { return reusedCameras; }
    // Off, the cameras' picture is drawn anew at every frame, to measure what a frame costs when something behind the
    // popup moves.
    void KeepCameras(bool on) { keepsCameras = on; }
    void ReleaseLeftScene() { textures.ReleaseLeftScene(); }

private:
    struct GpuVertex {
        Vec4 position;
        Vec2 uv;
        Color32 color;
        Color32 accent;
        Vec4 params;
        // The point in its node's units, and which way is up in the world, as a unit vector in those units.
        Vec4 local;
    };

    void Draw(const DrawList& list, unsigned framebuffer);
    // Draws the cameras' picture anew unless it is kept: as it was, or behind the veil that stands. The frame is what
    // it shows behind a veil, if one stands.
    void DrawCamerasReduced(const DrawList& list, unsigned framebuffer, const std::optional<std::uint64_t>& frame,
                            bool keepsVeiled);
    // All that the cameras' passes read, drawn smaller into the corner: their picture is the same when it is.
    std::uint64_t CamerasInputs(const DrawList& list, const Rect& corner);
    // What the cameras' picture shows, but not how it moves: the screen, the cameras, and which graphics and meshes
    // they draw. Behind a veil that stands, the picture is kept while it is the same.
    std::uint64_t CamerasFrame(const DrawList& list, const Rect& corner);
    Rect ReducedCorner(const DrawList& list) const;
    void AddCamera(Fingerprint& fingerprint, const DrawList::Pass& pass) const;
    void AddTo(Fingerprint& fingerprint, const DrawList& list, const DrawnGraphic& drawn, bool isMask = false);
    // Takes the cameras' smaller picture from the framebuffer's corner, and draws it over the screen.
    void CopyReduced(Int2 corner, Int2 size);
    // Around the largest of the opaque rects drawn after the cameras, which would paint over it, and under the veil
    // that is folded into it, if any.
    void StretchReduced(const DrawList& list);
    // The colour of the list's first veil, when it is one plain quad that can be laid over the cameras' picture as it
    // is stretched, rather than drawn over the whole screen after it.
    std::optional<Color32> FoldableVeil(const DrawList& list) const;
    // Clears the whole framebuffer first, unless what comes next covers all that shows.
    void Begin(unsigned framebuffer, const Rect& area, bool clear = true);
    void Scissor(const Rect& screenRect) const;
    // Whether the whole pass lies under the list's cover.
    bool IsHidden(const DrawList::Pass& pass) const;
    void DrawPass(const DrawList& list, const DrawList::Pass& pass);
    // The rects that hide the pass's meshes, in the pixels of the picture being drawn.
    std::span<const Rect> HiddenRects(const DrawList& list, const DrawList::Pass& pass);
    void DrawGraphics(const DrawList& list, std::size_t first, std::size_t end);
    void Apply(const Batcher::State& state, bool minified, bool smallestOnly);
    void ApplyMask(const DrawList& list, int mask);
    int WriteStencil(const DrawList& list, int mask);
    // Leaves out of the quads what lies inside the hole, a rect of whole screen pixels.
    void Append(const DrawnGraphic& drawn, std::span<const Vertex> source, const Rect& hole = {});
    // Cuts the quads from `first` on around the hole, given in clip space.
    void CutOut(std::size_t first, const Rect& hole);
    // A convex polygon's triangles, as quads.
    void AddPolygon(std::span<const GpuVertex> corners);
    void Flush();
    void ReserveIndices(std::size_t quads);

    Batcher batcher;
    unsigned vertexBuffer = 0;
    ShaderCache shaders;
    TextureCache textures;
    Handover handover;
    MeshPainter meshPainter{handover};
    std::vector<GpuVertex> vertices;
    std::size_t indexedQuads = 0;
    int stencilledMask = DrawnGraphic::NoMask;
    RenderTarget offscreen;
    // The cameras' smaller picture, copied from the framebuffer.
    unsigned reduced = 0;
    Int2 reducedSize{0};
    // What the cameras drew it from. Under a still popup, it is stretched over the screen again as it stands.
    std::optional<std::uint64_t> reducedInputs;
    // What it shows, when it was drawn behind a veil.
    std::optional<std::uint64_t> veiledFrame;
    // The meshes of a camera's pass, in an order that their motion leaves as it is.
    std::vector<const MeshRenderer*> drawnMeshes;
    bool reusedCameras = false;
    bool keepsCameras = true;
    // Where the screen lies in the picture that is being drawn.
    Rect surface;
    // The list's cover, under which nothing is drawn.
    std::optional<std::size_t> cover;
    // Whether the cameras are being drawn smaller, to be stretched over the screen.
    bool stretched = false;
    // The veil laid over the cameras' picture, and the graphics up to it, which are not drawn again.
    std::optional<Color32> foldedVeil;
    std::size_t foldedUpTo = 0;
    std::vector<Rect> hidden;
    // The quads being cut.
    std::vector<GpuVertex> uncut;
};

} // namespace engine
