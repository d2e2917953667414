#include "engine/render/gl/Rasteriser.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/meshes/Material.h"

inline namespace engine {

namespace {

constexpr std::size_t QuadCorners = 4;
constexpr std::array<GLuint, 6> QuadIndices{0, 1, 2, 0, 2, 3};
constexpr GLuint AllStencilBits = 0xff;

void ClearTo(const Color& color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Shaders write premultiplied alpha.
void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE,
                blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

// The world's up in a mesh's own units: the normal of the lines that stay level whatever turns or scales the mesh.
Vec2 UpIn(const Mat4& meshToWorld) {
    const Vec2 normal(meshToWorld[0][1], meshToWorld[1][1]);
    const float length = glm::length(normal);
    return length > 1e-6f ? normal / length : Vec2(0, 1);
}

std::uint8_t Times(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

// A quad's part on one side of a few lines: it has at most one corner more than the part it was cut from.
template <class Corner>
struct Polygon {
    std::array<Corner, 8> corners;
    std::size_t count = 0;

    void Add(const Corner& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
    std::span<const Corner> Corners() const { return {corners.data(), count}; }
};

// Every attribute but the colours, which the quads that are cut share at all their corners.
template <class Corner>
Corner Between(const Corner& from, const Corner& to, float t) {
    Corner corner = from;
    corner.position = glm::mix(from.position, to.position, t);
    corner.uv = glm::mix(from.uv, to.uv, t);
    corner.params = glm::mix(from.params, to.params, t);
    corner.local = glm::mix(from.local, to.local, t);
    return corner;
}

// The parts of a convex polygon below and above the line where the axis's coordinate is `at`. Both take the same
// corner where the line crosses an edge, so that they meet without a gap or an overlap.
template <class Corner>
std::pair<Polygon<Corner>, Polygon<Corner>> Split(std::span<const Corner> polygon, int axis, float at) {
    Polygon<Corner> below;
    Polygon<Corner> above;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Corner& from = polygon[index];
        const Corner& to = polygon[(index + 1) % polygon.size()];
        const float fromSide = from.position[axis] - at;
        const float toSide = to.position[axis] - at;
        if (fromSide <= 0) below.Add(from);
        if (fromSide >= 0) above.Add(from);
        if ((fromSide < 0 && toSide > 0) || (fromSide > 0 && toSide < 0)) {
            Corner crossing = Between(from, to, fromSide / (fromSide - toSide));
            crossing.position[axis] = at;
            below.Add(crossing);
            above.Add(crossing);
        }
    }
    return {below, above};
}

} // namespace

Rasteriser::Rasteriser() {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    vertexBuffer = buffers[0];

    GLuint location = 0;
    const auto attribute = [&](GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(GpuVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(4, GL_FLOAT, offsetof(GpuVertex, position));
    attribute(2, GL_FLOAT, offsetof(GpuVertex, uv));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, accent));
    attribute(4, GL_FLOAT, offsetof(GpuVertex, params));
    attribute(4, GL_FLOAT, offsetof(GpuVertex, local));

    glDisable(GL_DITHER);
    glGenTextures(1, &reduced);
}

void Rasteriser::DrawToWindow(const DrawList& list) {
    Draw(list, 0);
}

void Rasteriser::DrawOffscreen(const DrawList& list) {
    handover.Next();
    offscreen.Bind(Screen::WindowSize());
    Draw(list, offscreen.Framebuffer());
}

Bitmap Rasteriser::ReadBack() const {
    const Int2 targetSize = offscreen.Size();
    Bitmap bitmap(targetSize.x, targetSize.y);
    glReadPixels(0, 0, targetSize.x, targetSize.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    for (int y = 0; y < targetSize.y / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + targetSize.x, &bitmap.At(0, targetSize.y - 1 - y));
    for (Color32& pixel : std::span(bitmap.Data(), static_cast<std::size_t>(targetSize.x * targetSize.y)))
        pixel.a = 255;
    return bitmap;
}

void Rasteriser::Draw(const DrawList& list, unsigned framebuffer) {
    reusedCameras = false;
    textures.ReleaseUnused();
    shaders.ReleaseIdle();
    meshPainter.ReleaseIdle();
    cover = list.Cover();
    const bool isReduced = list.CameraScale() < 1;
    const bool camerasShow =
        std::ranges::any_of(list.Passes(), [&](const DrawList::Pass& pass) { return pass.camera && !IsHidden(pass); });
    const bool camerasReduced = isReduced && camerasShow;
    const std::optional<std::uint64_t> frame =
        camerasReduced && list.IsVeiled() ? std::optional(CamerasFrame(list, ReducedCorner(list))) : std::nullopt;
    const bool keepsVeiled = keepsCameras && frame && frame == veiledFrame;
    // The shadows of what moves behind a standing veil would fall on a picture that is kept as it was.
    if (!keepsVeiled) meshPainter.DrawShadows(list);
    foldedVeil.reset();
    foldedUpTo = 0;
    if (camerasReduced && DrawList::Occluding()) {
        foldedVeil = FoldableVeil(list);
        if (foldedVeil) foldedUpTo = *list.FirstVeil() + 1;
    }
    if (camerasReduced) {
        DrawCamerasReduced(list, framebuffer, frame, keepsVeiled);
    } else {
        Begin(framebuffer, Screen::Viewport());
    }
    // A picture of another list, drawn between frames, leaves it for the next frame.
    if (&list == &DrawList::Current() && !(camerasReduced && list.IsVeiled())) veiledFrame.reset();
    for (const DrawList::Pass& pass : list.Passes()) {
        if (!isReduced || !pass.camera) DrawPass(list, pass);
    }
    glDisable(GL_SCISSOR_TEST);
    handover.Next();
}

bool Rasteriser::IsHidden(const DrawList::Pass& pass) const {
    return cover && pass.end <= *cover;
}

// Leaves the framebuffer ready for the overlay, with the cameras' smaller picture stretched over the screen. The
// cameras draw into a corner of the framebuffer itself, which is then copied out and drawn over the whole screen:
// software OpenGL compiles its drawing code for each kind of picture drawn into, and a picture of another kind would
// have every shader of the world compiled again, at a cost in memory that stays in the process's peak.
void Rasteriser::DrawCamerasReduced(const DrawList& list, unsigned framebuffer,
                                    const std::optional<std::uint64_t>& frame, bool keepsVeiled) {
    const Rect screen = Screen::Viewport();
    const Int2 size(glm::ceil(Screen::Size() * list.CameraScale()));
    const Rect corner = ReducedCorner(list);
    const std::uint64_t inputs = CamerasInputs(list, corner);
    if (keepsCameras && size == reducedSize && (keepsVeiled || inputs == reducedInputs)) {
        reusedCameras = true;
        Begin(framebuffer, screen);
        StretchReduced(list);
        return;
    }
    Begin(framebuffer, corner);
    stretched = true;
    for (const DrawList::Pass& pass : list.Passes()) {
        if (pass.camera) DrawPass(list, pass);
    }
    stretched = false;
    CopyReduced(Int2(screen.min), size);
    reducedInputs = inputs;
    veiledFrame = frame;

    // The bars around the screen were cleared with the corner.
    Begin(framebuffer, screen, false);
    StretchReduced(list);
}

Rect Rasteriser::ReducedCorner(const DrawList& list) const {
    const Rect screen = Screen::Viewport();
    return {screen.min, screen.min + glm::ceil(Screen::Size() * list.CameraScale())};
}

// Under a popup's backdrop, what lies behind shows so faintly that only a change of what is there is seen, not the
// motion of what was: the picture taken as the veil came stays until the veil goes, the screen or a camera changes,
// a graphic or mesh comes, goes, or is hidden or shown, what is drawn after the cameras hides another part of them,
// or a picture is written.
std::uint64_t Rasteriser::CamerasFrame(const DrawList& list, const Rect& corner) {
    Fingerprint fingerprint;
    fingerprint.Add(corner);
    fingerprint.Add(Screen::Size());
    fingerprint.Add(Screen::Area());
    for (const DrawList::Pass& pass : list.Passes()) {
        if (!pass.camera || IsHidden(pass)) continue;
        AddCamera(fingerprint, pass);
        fingerprint.Add(pass.end);
        for (const Occluder& occluder : list.OccludersOf(pass)) fingerprint.Add(occluder.rect);
        // Drawn in the order of their distance, which they change as they move.
        drawnMeshes.clear();
        for (const DrawnMesh& mesh : list.MeshesOf(pass)) drawnMeshes.push_back(mesh.renderer.Get());
        std::ranges::sort(drawnMeshes);
        fingerprint.AddAll(std::span<const MeshRenderer* const>(drawnMeshes));
        for (const DrawnMesh& mesh : list.CanvasMeshesOf(pass)) fingerprint.Add(mesh.renderer.Get());
        for (const DrawnGraphic& drawn : list.GraphicsOf(pass)) {
            fingerprint.Add(drawn.graphic.Get());
            fingerprint.Add(drawn.IsSeen() && !drawn.occluded);
            for (const Mesh::Part& part : drawn.graphic->CurrentMesh().Parts()) {
                fingerprint.Add(part.texture.get());
                fingerprint.Add(part.texture ? part.texture->Version() : 0);
            }
        }
    }
    return fingerprint.Value();
}

// What DrawPass reads of each camera's pass, in its order. The graphics left out are told only as left out, so what
// animates under an opaque panel or the cover is no change. The pictures that the passes draw are counted as drawn,
// so that they stay on the card while a kept picture shows them.
std::uint64_t Rasteriser::CamerasInputs(const DrawList& list, const Rect& corner) {
    Fingerprint fingerprint;
    fingerprint.Add(corner);
    fingerprint.Add(Screen::Size());
    fingerprint.Add(Screen::Area());
    const Rect drawnIn = std::exchange(surface, corner);
    stretched = true;
    for (const DrawList::Pass& pass : list.Passes()) {
        if (!pass.camera || IsHidden(pass)) continue;
        AddCamera(fingerprint, pass);
        fingerprint.AddAll(HiddenRects(list, pass));
        meshPainter.AddTo(fingerprint, list, pass, textures);
        for (const DrawnMesh& mesh : list.CanvasMeshesOf(pass)) meshPainter.AddTo(fingerprint, mesh, false, textures);
        for (const DrawnGraphic& drawn : list.GraphicsOf(pass)) AddTo(fingerprint, list, drawn);
    }
    stretched = false;
    surface = drawnIn;
    return fingerprint.Value();
}

// The pass's camera, and where the cover falls in the pass, if it does: what comes and goes after the cameras' passes
// is none of their picture.
void Rasteriser::AddCamera(Fingerprint& fingerprint, const DrawList::Pass& pass) const {
    const Camera& camera = *pass.camera;
    fingerprint.Add(pass.first);
    fingerprint.Add(camera.ViewProjection());
    fingerprint.Add(camera.GetNode().Position());
    fingerprint.Add(camera.clear);
    fingerprint.Add(camera.background);
    const bool covered = cover && *cover >= pass.first;
    fingerprint.Add(covered);
    fingerprint.Add(covered ? *cover : 0);
}

// A mask's shape is unseen, and drawn into the stencil alone.
void Rasteriser::AddTo(Fingerprint& fingerprint, const DrawList& list, const DrawnGraphic& drawn, bool isMask) {
    const bool drawsPixels = isMask || (drawn.IsSeen() && !drawn.occluded);
    fingerprint.Add(drawsPixels);
    if (!drawsPixels) return;
    Graphic& graphic = *drawn.graphic;
    fingerprint.Add(graphic.GetColor());
    fingerprint.Add(drawn.alpha);
    fingerprint.Add(drawn.clip);
    fingerprint.Add(drawn.hiddenPart);
    fingerprint.Add(drawn.builtToClip);
    fingerprint.Add(graphic.MeshToWorld());
    const auto addMaterial = [&](const Material* material) {
        fingerprint.Add(material != nullptr);
        if (!material) return;
        material->AddTo(fingerprint);
        textures.Touch(material->Properties());
        // Drawn anew at every frame.
        if (shaders.ReadsTime(*material)) fingerprint.Add(NewStamp());
    };
    addMaterial(graphic.SharedMaterial().get());
    const Mesh& mesh = graphic.CurrentMesh();
    fingerprint.AddAll(mesh.Vertices());
    for (const Mesh::Part& part : mesh.Parts()) {
        fingerprint.Add(part.texture ? part.texture->Version() : 0);
        textures.Touch(part.texture.get());
        addMaterial(part.material.get());
        fingerprint.Add(part.opaque);
        fingerprint.Add(part.firstVertex);
        fingerprint.Add(part.vertexCount);
    }
    // The masks that cut it, each inside the next.
    for (int mask = drawn.mask; mask != DrawnGraphic::NoMask;) {
        const DrawList::DrawnMask& shape = list.MaskAt(mask);
        fingerprint.Add(mask);
        fingerprint.Add(shape.inverted);
        AddTo(fingerprint, list, shape.shape, true);
        mask = shape.shape.mask;
    }
    fingerprint.Add(DrawnGraphic::NoMask);
}

// The copy is drawn into the texture as a pass of the driver's own, which flushes what comes before it.
void Rasteriser::CopyReduced(Int2 corner, Int2 size) {
    handover.Next();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, reduced);
    if (size != reducedSize) {
        reducedSize = size;
        // Without alpha, which a window's picture may lack.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, size.x, size.y, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, corner.x, corner.y, size.x, size.y);
}

// One quad of one colour over the whole screen, with nothing drawn before it but the cameras' picture, such as a
// popup's backdrop: the screen is cleared to its colour and the picture added at the share that the veil leaves. That
// spares painting the screen twice, and gives the same pixels but for a level of rounding here and there.
std::optional<Color32> Rasteriser::FoldableVeil(const DrawList& list) const {
    const std::optional<std::size_t> veil = list.FirstVeil();
    if (!veil) return std::nullopt;
    const DrawnGraphic& drawn = list.Graphics()[*veil];
    const Mesh& mesh = drawn.graphic->CurrentMesh();
    if (mesh.Parts().size() != 1 || mesh.Parts()[0].texture || mesh.Parts()[0].material ||
        mesh.Vertices().size() != QuadCorners)
        return std::nullopt;
    const Color32 own = mesh.Vertices()[0].color;
    if (std::ranges::any_of(mesh.Vertices(), [&](const Vertex& vertex) { return vertex.color != own; }))
        return std::nullopt;
    // A mesh drawn among the graphics before it would come out over it.
    for (const DrawList::Pass& pass : list.Passes()) {
        for (const DrawnMesh& canvasMesh : list.CanvasMeshesOf(pass))
            if (!pass.camera && canvasMesh.beforeGraphic <= *veil) return std::nullopt;
    }
    const Color32 tint = Color32::From(drawn.graphic->GetColor().WithAlpha(drawn.alpha));
    return Color32{Times(own.r, tint.r), Times(own.g, tint.g), Times(own.b, tint.b), Times(own.a, tint.a)};
}

// As quads of the built-in shader rather than a blit, whose scaling software OpenGL compiles anew as well. The
// popup's panel over the veil is most often opaque, and the picture under it would be painted over.
void Rasteriser::StretchReduced(const DrawList& list) {
    // The occluders of the first pass after the cameras' are those drawn after the picture.
    const std::span<const DrawList::Pass> passes = list.Passes();
    std::size_t after = passes.size();
    while (after > 0 && !passes[after - 1].camera) --after;
    Rect hole;
    if (after < passes.size()) {
        for (const Rect& rect : HiddenRects(list, passes[after]))
            if (rect.Width() * rect.Height() > hole.Width() * hole.Height()) hole = rect;
    }
    // In the fractions of the surface, which are the smaller picture's too.
    const auto fraction = [&](Vec2 pixel) { return (pixel - surface.min) / surface.Size(); };
    const Vec2 low = hole.IsEmpty() ? Vec2(1) : fraction(hole.min);
    const Vec2 high = hole.IsEmpty() ? Vec2(1) : fraction(hole.max);
    const Rect around[] = {
        {{0, 0}, {1, low.y}}, {{0, high.y}, {1, 1}}, {{0, low.y}, {low.x, high.y}}, {{high.x, low.y}, {1, high.y}}};

    Scissor(Screen::Area());
    // Under a veil, the screen takes its colour, premultiplied as the shaders write it, and the picture is added at
    // the share of it that shows through.
    Color32 share{};
    if (foldedVeil) {
        const Color veil = foldedVeil->ToColor();
        glClearColor(veil.r * veil.a, veil.g * veil.a, veil.b * veil.a, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        share.a = static_cast<std::uint8_t>(255 - foldedVeil->a);
    }
    shaders.Use(ShaderCache::BuiltIn::Textured);
    SetBlend(foldedVeil ? Blend::Additive : Blend::Opaque);
    textures.BindOwn(0, reduced);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    for (const Rect& part : around) {
        if (part.IsEmpty()) continue;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec2 at = part.At(corner);
            vertices.push_back({Vec4(at * 2.0f - 1.0f, 0, 1), at, share, Color32{}, Vec4(0), Vec4(0)});
        }
    }
    Flush();
    // It covers the screen, and is rasterised while the overlay is set up.
    handover.Next();
}

void Rasteriser::Begin(unsigned framebuffer, const Rect& area, bool clear) {
    handover.Next();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    stencilledMask = DrawnGraphic::NoMask;
    if (clear) {
        ClearTo({0, 0, 0, 1});
        // Every frame hands over twice at least, so that the driver takes up both of its passes: the clear, and
        // then at once the clear of depth and stencil, which none of the frame's drawing expects to find set, starts
        // the next pass while the first is still being rasterised. Were that left to the next draw, which may wait
        // for a picture to be read, the first would often be done by then and taken up again.
        handover.Next();
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    surface = area;
    const Int2 origin(area.min);
    const Int2 size(area.Size());
    glViewport(origin.x, origin.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    Scissor(Screen::Area());
}

void Rasteriser::Scissor(const Rect& screenRect) const {
    const Vec2 scale = surface.Size() / Screen::Size();
    const Int2 low(glm::round(surface.min + screenRect.min * scale));
    const Int2 high(glm::round(surface.min + screenRect.max * scale));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void Rasteriser::DrawPass(const DrawList& list, const DrawList::Pass& pass) {
    if (IsHidden(pass)) return;
    // Under the cover, in its own pass, only the cover and what comes after it show.
    const bool covered = cover && *cover >= pass.first;
    if (!covered) {
        if (pass.camera && pass.camera->clear) {
            Scissor(Screen::Area());
            ClearTo(pass.camera->background);
        }
        // Their pixels, which cost the most, are rasterised while what comes after them is set up.
        if (meshPainter.DrawPass(list, pass, textures, HiddenRects(list, pass))) handover.Next();
    }
    // A canvas's meshes come between its graphics, each in its place in their order.
    std::size_t drawnUpTo = std::max(covered ? *cover : pass.first, pass.camera ? 0 : foldedUpTo);
    for (const DrawnMesh& mesh : list.CanvasMeshesOf(pass)) {
        if (covered && mesh.beforeGraphic <= *cover) continue;
        DrawGraphics(list, drawnUpTo, mesh.beforeGraphic);
        drawnUpTo = std::max(drawnUpTo, mesh.beforeGraphic);
        glDisable(GL_STENCIL_TEST);
        Scissor(Screen::Area());
        meshPainter.DrawOnCanvas(mesh, pass.camera, textures);
    }
    DrawGraphics(list, drawnUpTo, pass.end);
}

// Stretched, the cameras' picture is filtered, and a pixel just outside an occluder takes in those up to one of the
// smaller picture's pixels inside it: those stay drawn.
std::span<const Rect> Rasteriser::HiddenRects(const DrawList& list, const DrawList::Pass& pass) {
    hidden.clear();
    const Vec2 scale = surface.Size() / Screen::Size();
    const float reach = stretched ? 1 : 0;
    for (const Occluder& occluder : list.OccludersOf(pass)) {
        const Rect inPixels{surface.min + occluder.rect.min * scale + reach,
                            surface.min + occluder.rect.max * scale - reach};
        const Rect whole{glm::ceil(inPixels.min), glm::floor(inPixels.max)};
        if (!whole.IsEmpty()) hidden.push_back(whole);
    }
    return hidden;
}

void Rasteriser::DrawGraphics(const DrawList& list, std::size_t first, std::size_t end) {
    if (first >= end) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    batcher.Build(list.Graphics().subspan(first, end - first), list.CameraScale());
    for (const Batcher::Batch& batch : batcher.Batches()) {
        ApplyMask(list, batch.state.mask);
        Apply(batch.state, batch.minified, batch.smallestOnly);
        for (int index = batch.first; index != Batcher::End; index = batcher.PieceAt(index).next) {
            const Batcher::Piece& piece = batcher.PieceAt(index);
            Append(*piece.drawn, piece.vertices, piece.drawn->hiddenPart);
        }
        Flush();
    }
}

void Rasteriser::Apply(const Batcher::State& state, bool minified, bool smallestOnly) {
    Scissor(state.clip);
    if (state.material) {
        shaders.Use(*state.material, textures);
        SetBlend(state.material->BlendMode());
    } else {
        shaders.Use(state.texture ? ShaderCache::BuiltIn::Textured : ShaderCache::BuiltIn::Plain);
        SetBlend(state.opaque ? Blend::Opaque : Blend::Alpha);
    }
    textures.Bind(0, state.texture, minified, smallestOnly);
}

void Rasteriser::ApplyMask(const DrawList& list, int mask) {
    if (mask == DrawnGraphic::NoMask) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    if (mask == stencilledMask) return;
    stencilledMask = mask;

    Scissor(Screen::Area());
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    shaders.Use(ShaderCache::BuiltIn::Stencil);
    glStencilFunc(GL_EQUAL, WriteStencil(list, mask), AllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Returns the stencil value of the pixels that the mask and those around it leave. A mask counts its own pixels up;
// an inverted one spoils them.
int Rasteriser::WriteStencil(const DrawList& list, int mask) {
    if (mask == DrawnGraphic::NoMask) return 0;
    const auto& [shape, inverted] = list.MaskAt(mask);
    const int outer = WriteStencil(list, shape.mask);
    glStencilFunc(GL_EQUAL, outer, AllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, inverted ? GL_INVERT : GL_INCR);

    const Mesh& mesh = shape.graphic->CurrentMesh();
    for (const Mesh::Part& part : mesh.Parts()) {
        textures.Bind(0, part.texture.get());
        Append(shape, mesh.Vertices().subspan(part.firstVertex, part.vertexCount));
        Flush();
    }
    return inverted ? outer : outer + 1;
}

void Rasteriser::Append(const DrawnGraphic& drawn, std::span<const Vertex> source, const Rect& hole) {
    const std::size_t first = vertices.size();
    const Color32 tint = Color32::From(drawn.graphic->GetColor().WithAlpha(drawn.alpha));
    const Mat4& meshToClip = drawn.builtToClip;
    const Vec2 up = UpIn(drawn.graphic->MeshToWorld());
    for (const Vertex& vertex : source) {
        const Color32 own = vertex.color;
        const Color32 tinted{Times(own.r, tint.r), Times(own.g, tint.g), Times(own.b, tint.b), Times(own.a, tint.a)};
        Color32 accent = vertex.accent;
        accent.a = Times(accent.a, tint.a);
        vertices.push_back({meshToClip * Vec4(vertex.position, 1), vertex.uv, tinted, accent, vertex.params,
                            Vec4(vertex.position.x, vertex.position.y, up.x, up.y)});
    }
    if (hole.IsEmpty()) return;
    // In whole pixels of the picture being drawn, so that no pixel's centre lies on a cut.
    const Vec2 scale = surface.Size() / Screen::Size();
    const Vec2 low = glm::ceil(surface.min + hole.min * scale);
    const Vec2 high = glm::floor(surface.min + hole.max * scale);
    const auto toClip = [&](Vec2 pixel) { return (pixel - surface.min) / surface.Size() * 2.0f - 1.0f; };
    if (low.x < high.x && low.y < high.y) CutOut(first, {toClip(low), toClip(high)});
}

// Only a quad in the plane of the screen whose corners share their colours is cut, so that each of its pixels that
// shows is interpolated as it was. Cut one way and then the other, each line's crossings are those of one polygon.
void Rasteriser::CutOut(std::size_t first, const Rect& hole) {
    uncut.assign(vertices.begin() + static_cast<std::ptrdiff_t>(first), vertices.end());
    vertices.resize(first);
    for (std::size_t quad = 0; quad + QuadCorners <= uncut.size(); quad += QuadCorners) {
        const std::span<const GpuVertex> corners(&uncut[quad], QuadCorners);
        Rect bounds{Vec2(corners[0].position), Vec2(corners[0].position)};
        bool even = true;
        for (const GpuVertex& corner : corners) {
            bounds = bounds.Union({Vec2(corner.position), Vec2(corner.position)});
            even = even && corner.position.w == 1 && corner.color == corners[0].color &&
                   corner.accent == corners[0].accent;
        }
        if (!even || !bounds.Overlaps(hole)) {
            vertices.insert(vertices.end(), corners.begin(), corners.end());
            continue;
        }
        if (hole.Intersection(bounds) == bounds) continue;
        const auto [rest, above] = Split(corners, 1, hole.max.y);
        const auto [below, middle] = Split(rest.Corners(), 1, hole.min.y);
        const auto [left, others] = Split(middle.Corners(), 0, hole.min.x);
        const auto [inside, right] = Split(others.Corners(), 0, hole.max.x);
        for (const Polygon<GpuVertex>* part : {&above, &below, &left, &right}) AddPolygon(part->Corners());
    }
}

void Rasteriser::AddPolygon(std::span<const GpuVertex> corners) {
    for (std::size_t next = 1; next + 1 < corners.size(); next += 2) {
        for (const std::size_t corner : {std::size_t{0}, next, next + 1, std::min(next + 2, corners.size() - 1)})
            vertices.push_back(corners[corner]);
    }
}

void Rasteriser::Flush() {
    const std::size_t quads = vertices.size() / QuadCorners;
    ReserveIndices(quads);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(vertices).size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * QuadIndices.size()), GL_UNSIGNED_INT, nullptr);
    vertices.clear();
}

void Rasteriser::ReserveIndices(std::size_t quads) {
    if (quads <= indexedQuads) return;
    indexedQuads = std::bit_ceil(quads);
    std::vector<GLuint> indices;
    for (std::size_t quad = 0; quad < indexedQuads; ++quad)
        for (const GLuint corner : QuadIndices) indices.push_back(static_cast<GLuint>(quad * QuadCorners) + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

} // namespace engine
