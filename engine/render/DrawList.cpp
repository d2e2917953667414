#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Batcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

inline namespace engine {

namespace {

// Less than this rounds to nothing in a byte.
constexpr float LeastAlpha = 0.5f / 255;

bool InRect(const DrawnGraphic& drawn, Vec2 screenPoint) {
    if (!drawn.graphic) return false;
    const std::optional<Vec2> local = Camera::LocalPoint(drawn.camera, drawn.graphic->GetNode(), screenPoint);
    return local && drawn.graphic->LocalRect().Contains(*local);
}

// A cover may fall short of the screen's edge by rounding, far less than the half pixel to the nearest pixel's centre.
constexpr float CoverSlack = 1.0f / 16;

// The screen less the slack, which a cover must hold.
Rect ScreenToCover() {
    const Rect screen = Screen::Area();
    return {screen.min + CoverSlack, screen.max - CoverSlack};
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

// Whether the quad's corners, in order around it, make a convex shape that holds the screen.
bool HoldsScreen(std::span<const Vec2, 4> corners) {
    const Rect screen = ScreenToCover();
    const Vec2 screenCorners[] = {screen.At({0, 0}), screen.At({1, 0}), screen.At({1, 1}), screen.At({0, 1})};
    float turn = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        // A triangle repeats its last corner.
        if (edge == Vec2(0)) continue;
        for (const Vec2& point : screenCorners) {
            const float side = edge.x * (point.y - corners[i].y) - edge.y * (point.x - corners[i].x);
            if (side == 0) continue;
            if (turn == 0) turn = side;
            if ((side > 0) != (turn > 0)) return false;
        }
    }
    return turn != 0;
}

// By the built-in shader and unmasked, at that alpha at least, with one quad over the whole screen whose own colour
// and texels are opaque.
bool SpreadsOverScreen(const DrawnGraphic& drawn, float leastAlpha) {
    if (!drawn.IsSeen() || drawn.alpha < leastAlpha || drawn.mask != DrawnGraphic::NoMask ||
        drawn.graphic->SharedMaterial())
        return false;
    if (!Holds(drawn.clip, ScreenToCover()) || !Holds(drawn.builtBounds, ScreenToCover())) return false;
    const Mesh& mesh = drawn.graphic->CurrentMesh();
    const Mat4& toClip = drawn.builtToClip;
    for (const Mesh::Part& part : mesh.Parts()) {
        if (!part.opaque || part.material) continue;
        const std::span<const Vertex> vertices = mesh.Vertices().subspan(part.firstVertex, part.vertexCount);
        for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
            std::array<Vec2, 4> corners;
            bool inFront = true;
            bool solid = true;
            for (std::size_t corner = 0; corner < corners.size() && inFront; ++corner) {
                const std::optional<Vec2> point =
                    Camera::ClipToScreen(toClip * Vec4(vertices[quad + corner].position, 1));
                inFront = point.has_value();
                solid = solid && vertices[quad + corner].color.a == 255;
                if (inFront) corners[corner] = *point;
            }
            if (inFront && solid && HoldsScreen(corners)) return true;
        }
    }
    return false;
}

// Drawn without blending over the whole screen: nothing drawn before it shows.
bool CoversScreen(const DrawnGraphic& drawn) {
    return SpreadsOverScreen(drawn, 1);
}

// A veil at least this dark over the whole screen lets what lies under it show so faintly that the cameras' picture
// under it is drawn at a lower scale and stretched: a popup's backdrop over a 3D world, say.
constexpr float VeilAlpha = 0.7f;
constexpr float VeiledScale = 0.5f;

bool VeilsScreen(const DrawnGraphic& drawn) {
    return SpreadsOverScreen(drawn, VeilAlpha);
}

// A few of the largest hide nearly all that any screen hides, and each graphic is checked against every one.
constexpr std::size_t MostOccluders = 4;

bool occluding = true;

// Whether it is drawn with its own pixels over whatever is under it: by the built-in shader and blend, at full alpha,
// unmasked, with the sprite's own texels. A part drawn small enough to sample the smaller copies of a sprite that is
// not opaque throughout may blend in its edge.
bool PaintsOwnPixels(const DrawnGraphic& drawn, float cameraScale) {
    if (!drawn.IsSeen() || drawn.alpha < 1 || drawn.mask != DrawnGraphic::NoMask || drawn.graphic->SharedMaterial())
        return false;
    const Mesh& mesh = drawn.graphic->CurrentMesh();
    for (const Mesh::Part& part : mesh.Parts()) {
        if (part.material) return false;
        if (part.opaque || !part.texture || !part.texture->HasMipmaps()) continue;
        if (Batcher::Minifies(drawn, *part.texture, mesh.Vertices().subspan(part.firstVertex, part.vertexCount),
                              cameraScale))
            return false;
    }
    return true;
}

// Upright on the screen and without perspective: the rect's corners land on an upright rect.
bool StaysUpright(const Mat4& toClip) {
    return toClip[0][3] == 0 && toClip[1][3] == 0 && toClip[3][3] > 0 && toClip[0][1] == 0 && toClip[1][0] == 0;
}

// The whole screen pixels that the graphic surely paints opaque.
std::optional<Rect> OpaqueScreenRect(const DrawnGraphic& drawn, float cameraScale) {
    if (!drawn.IsSeen()) return std::nullopt;
    const Rect local = drawn.graphic->OpaqueRect();
    if (local.IsEmpty()) return std::nullopt;
    const Mat4& toClip = drawn.builtToClip;
    if (!StaysUpright(toClip) || !PaintsOwnPixels(drawn, cameraScale)) return std::nullopt;
    const Rect onScreen = Camera::Project(toClip, Bounds::Flat(local)).Intersection(drawn.clip);
    const Rect inWholePixels{glm::ceil(onScreen.min), glm::floor(onScreen.max)};
    if (inWholePixels.IsEmpty()) return std::nullopt;
    return inWholePixels;
}

float Area(const Rect& rect) {
    return rect.Width() * rect.Height();
}

// Keeps the largest.
void KeepLargest(std::vector<Occluder>& kept, const Occluder& occluder) {
    if (kept.size() < MostOccluders) {
        kept.push_back(occluder);
        return;
    }
    const auto smallest = std::ranges::min_element(kept, {}, [](const Occluder& other) { return Area(other.rect); });
    if (Area(smallest->rect) < Area(occluder.rect)) *smallest = occluder;
}

// The rect of the one that hides the most of it.
// Each rect is first shrunk by `reach` on every side.
Rect LargestPartUnder(std::span<const Occluder> later, const Rect& bounds, float reach) {
    Rect largest;
    float most = 0;
    for (const Occluder& occluder : later) {
        const Rect within{occluder.rect.min + reach, occluder.rect.max - reach};
        const Rect part = within.Intersection(bounds);
        if (part.IsEmpty() || Area(part) <= most) continue;
        most = Area(part);
        largest = within;
    }
    return largest;
}

} // namespace

Mat4 DrawnGraphic::MeshToClip() const {
    return Camera::ViewProjectionOf(camera) * graphic->MeshToWorld();
}

Rect DrawnGraphic::ScreenBounds() const {
    return graphic ? Camera::Project(MeshToClip(), graphic->CurrentMesh().LocalBounds()) : Rect{};
}

bool DrawnGraphic::IsSeen() const {
    return graphic && shown && alpha >= LeastAlpha;
}

bool DrawnGraphic::OnScreen() const {
    return IsSeen() && !VisibleBounds().IsEmpty();
}

Rect DrawnGraphic::VisibleBounds() const {
    return ScreenBounds().Intersection(clip);
}

DrawList& DrawList::Current() {
    static DrawList list;
    return list;
}

void DrawList::Rebuild() {
    Canvas::FitAll();
    Clear();
    Builder().Begin();
    const std::vector<Node*> roots = World::Roots();
    for (const Ref<Camera>& camera : Camera::All()) Builder().AddPass(*this, camera, roots);
    Builder().AddPass(*this, nullptr, roots);
    Place();
    cameraScale = IsVeiled() ? std::min(Screen::RenderScale(), VeiledScale) : Screen::RenderScale();
    FindOccluders();
}

void DrawList::RebuildOverlay(Node& root) {
    Canvas::FitAll();
    Clear();
    Builder().Begin();
    Node* const roots[] = {&root};
    Builder().AddPass(*this, nullptr, roots);
    Place();
    cameraScale = Screen::RenderScale();
    FindOccluders();
}

bool DrawList::IsVeiled() const {
    std::size_t camerasEnd = 0;
    for (const Pass& pass : passes) {
        if (pass.camera) camerasEnd = std::max(camerasEnd, pass.end);
    }
    return std::ranges::any_of(Graphics().subspan(camerasEnd), VeilsScreen);
}

std::optional<std::size_t> DrawList::FirstVeil() const {
    std::size_t camerasEnd = 0;
    for (const Pass& pass : passes) {
        if (pass.camera) camerasEnd = std::max(camerasEnd, pass.end);
    }
    for (std::size_t index = camerasEnd; index < graphics.size(); ++index) {
        const DrawnGraphic& drawn = graphics[index];
        if (!drawn.IsSeen() || drawn.occluded) continue;
        if (VeilsScreen(drawn)) return index;
        break;
    }
    return std::nullopt;
}

void DrawList::SetOccluding(bool on) {
    occluding = on;
}

bool DrawList::Occluding() {
    return occluding;
}

DrawListBuilder& DrawList::Builder() {
    static DrawListBuilder builder;
    return builder;
}

void DrawList::Clear() {
    graphics.clear();
    canvasMeshes.clear();
    passes.clear();
    masks.clear();
    meshes.clear();
    occluders.clear();
}

void DrawList::Place() {
    for (DrawnGraphic& drawn : graphics) {
        drawn.builtToClip = drawn.MeshToClip();
        if (drawn.IsSeen())
            drawn.builtBounds = Camera::Project(drawn.builtToClip, drawn.graphic->CurrentMesh().LocalBounds());
    }
    // A shape is drawn into the stencil alone, whatever its bounds.
    for (DrawnMask& mask : masks) mask.shape.builtToClip = mask.shape.MeshToClip();
}

// From the front back, so that each graphic meets only the occluders drawn after it. The cameras' picture, drawn
// smaller and stretched over the screen, is filtered: a pixel just outside an occluder takes in those of the smaller
// picture up to one of its pixels inside, so what a camera draws there stays.
void DrawList::FindOccluders() {
    if (!occluding) return;
    const float stretchedReach = cameraScale < 1 ? 1 / cameraScale + 1 : 0;
    std::vector<Occluder> kept;
    for (Pass& pass : std::views::reverse(passes)) {
        for (std::size_t index = pass.end; index-- > pass.first;) {
            DrawnGraphic& drawn = graphics[index];
            if (!drawn.IsSeen()) continue;
            const Rect bounds = drawn.BuiltVisibleBounds();
            const float reach = drawn.camera ? stretchedReach : 0;
            drawn.occluded = std::ranges::any_of(kept, [&](const Occluder& later) {
                return Holds({later.rect.min + reach, later.rect.max - reach}, bounds);
            });
            if (drawn.occluded) continue;
            drawn.hiddenPart = LargestPartUnder(kept, bounds, reach);
            if (const std::optional<Rect> rect = OpaqueScreenRect(drawn, cameraScale))
                KeepLargest(kept, {*rect, index});
        }
        pass.firstOccluder = occluders.size();
        occluders.insert(occluders.end(), kept.begin(), kept.end());
        pass.endOccluder = occluders.size();
    }
}

bool DrawList::Covers(const DrawnGraphic& drawn, Vec2 screenPoint) const {
    if (!drawn.clip.Contains(screenPoint) || !InRect(drawn, screenPoint)) return false;
    for (int mask = drawn.mask; mask != DrawnGraphic::NoMask; mask = MaskAt(mask).shape.mask)
        if (InRect(MaskAt(mask).shape, screenPoint) == MaskAt(mask).inverted) return false;
    return true;
}

std::optional<std::size_t> DrawList::Cover() const {
    for (std::size_t index = graphics.size(); index-- > 0;) {
        if (CoversScreen(graphics[index])) return index;
    }
    return std::nullopt;
}

int DrawList::DrawCalls() const {
    Batcher batcher;
    int calls = 0;
    int stencilled = DrawnGraphic::NoMask;
    const std::size_t shownFrom = Cover().value_or(0);
    for (const Pass& pass : passes) {
        if (pass.end <= shownFrom) continue;
        const std::size_t first = std::max(pass.first, shownFrom);
        batcher.Build(Graphics().subspan(first, pass.end - first), cameraScale);
        for (const Batcher::Batch& batch : batcher.Batches()) {
            ++calls;
            if (batch.state.mask == DrawnGraphic::NoMask || batch.state.mask == stencilled) continue;
            stencilled = batch.state.mask;
            for (int mask = stencilled; mask != DrawnGraphic::NoMask; mask = MaskAt(mask).shape.mask) ++calls;
        }
    }
    return calls;
}

} // namespace engine
