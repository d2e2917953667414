#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"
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
}

void DrawList::RebuildOverlay(Node& root) {
    Canvas::FitAll();
    Clear();
    Builder().Begin();
    Node* const roots[] = {&root};
    Builder().AddPass(*this, nullptr, roots);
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
}

bool DrawList::Covers(const DrawnGraphic& drawn, Vec2 screenPoint) const {
    if (!drawn.clip.Contains(screenPoint) || !InRect(drawn, screenPoint)) return false;
    for (int mask = drawn.mask; mask != DrawnGraphic::NoMask; mask = MaskAt(mask).shape.mask)
        if (InRect(MaskAt(mask).shape, screenPoint) == MaskAt(mask).inverted) return false;
    return true;
}

int DrawList::DrawCalls() const {
    Batcher batcher;
    int calls = 0;
    int stencilled = DrawnGraphic::NoMask;
    for (const Pass& pass : passes) {
        batcher.Build(GraphicsOf(pass));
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
