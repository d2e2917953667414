#include "engine/render/gl/Batcher.h"

#include <optional>
#include <ranges>

#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

inline namespace engine {

namespace {

// The built-in shader samples with a bias of -0.75, so a level below the texture itself is taken only where one pixel
// spans more than 2^1.25 texels. A little less than that, for rounding.
constexpr float MostTexelsPerPixel = 2.25f;
// And the smallest copy, two levels down, wherever one pixel spans at least 2^2.25 texels (4.76). A little more than
// that, for rounding.
constexpr float FewestTexelsPerPixelForSmallest = 5;

// Calls `each` with the squared length of the longer of the steps in texels of one pixel across and one pixel up, in
// each triangle, until it answers true, and says whether it did; as OpenGL works out the level that it samples, the
// steps being the same all over a triangle without perspective. Nothing is known under perspective, which gives
// nullopt.
template <class Each>
std::optional<bool> AnyTriangle(const DrawnGraphic& drawn, const Texture& texture, std::span<const Vertex> vertices,
                                float cameraScale, Each each) {
    const Mat4& toClip = drawn.builtToClip;
    if (toClip[0][3] != 0 || toClip[1][3] != 0 || toClip[2][3] != 0) return std::nullopt;
    Vec2 pixelsPerUnit = Screen::Viewport().Size() * 0.5f / toClip[3][3];
    if (drawn.camera) pixelsPerUnit *= cameraScale;
    const Vec2 texels(texture.Width(), texture.Height());
    const auto pixel = [&](const Vertex& vertex) { return Vec2(toClip * Vec4(vertex.position, 1)) * pixelsPerUnit; };

    for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
        const Vertex* corner = &vertices[quad];
        for (const auto& [b, c] : {std::pair{1, 2}, std::pair{2, 3}}) {
            const glm::mat2 across(pixel(corner[b]) - pixel(corner[0]), pixel(corner[c]) - pixel(corner[0]));
            const float area = glm::determinant(across);
            if (std::abs(area) < 1e-6f) continue;
            const glm::mat2 steps =
                glm::mat2((corner[b].uv - corner[0].uv) * texels, (corner[c].uv - corner[0].uv) * texels) *
                glm::inverse(across);
            if (each(std::max(glm::dot(steps[0], steps[0]), glm::dot(steps[1], steps[1])))) return true;
        }
    }
    return false;
}

} // namespace

bool Batcher::Minifies(const DrawnGraphic& drawn, const Texture& texture, std::span<const Vertex> vertices,
                       float cameraScale) {
    constexpr float Most = MostTexelsPerPixel * MostTexelsPerPixel;
    return AnyTriangle(drawn, texture, vertices, cameraScale, [](float steps) { return steps > Most; }).value_or(true);
}

bool Batcher::SamplesOnlySmallest(const DrawnGraphic& drawn, const Texture& texture, std::span<const Vertex> vertices,
                                  float cameraScale) {
    constexpr float Fewest = FewestTexelsPerPixelForSmallest * FewestTexelsPerPixelForSmallest;
    const std::optional<bool> larger =
        AnyTriangle(drawn, texture, vertices, cameraScale, [](float steps) { return steps < Fewest; });
    // A mesh with no triangle to draw samples nothing.
    return larger == false && !vertices.empty();
}

void Batcher::Build(std::span<const DrawnGraphic> graphics, float cameraScale) {
    batches.clear();
    pieces.clear();
    for (const DrawnGraphic& drawn : graphics) {
        if (!drawn.IsSeen() || drawn.occluded) continue;
        const Rect bounds = drawn.BuiltVisibleBounds();
        if (bounds.IsEmpty()) continue;
        const Mesh& mesh = drawn.graphic->CurrentMesh();
        for (const Mesh::Part& part : mesh.Parts()) {
            if (part.vertexCount == 0) continue;
            const Material* material = part.material ? part.material.get() : drawn.graphic->SharedMaterial().get();
            const bool opaque = part.opaque && !material && drawn.alpha >= 1;
            const std::span<const Vertex> vertices = mesh.Vertices().subspan(part.firstVertex, part.vertexCount);
            // A material's own shader may sample without the bias.
            const bool minified = part.texture && part.texture->HasMipmaps() &&
                                  (material || Minifies(drawn, *part.texture, vertices, cameraScale));
            const bool smallestOnly =
                minified && !material && SamplesOnlySmallest(drawn, *part.texture, vertices, cameraScale);
            Add({part.texture.get(), material, drawn.clip, drawn.mask, opaque},
                {&drawn, vertices, bounds, minified, smallestOnly});
        }
    }
}

void Batcher::Add(const State& state, const Piece& piece) {
    const int index = static_cast<int>(pieces.size());
    pieces.push_back(piece);

    Batch* batch = EarliestPlace(state, piece.bounds);
    if (!batch) {
        batches.push_back({state, piece.bounds, piece.minified, piece.smallestOnly, index, index});
        return;
    }
    pieces[static_cast<std::size_t>(batch->last)].next = index;
    batch->last = index;
    batch->bounds = batch->bounds.Union(piece.bounds);
    batch->minified |= piece.minified;
    batch->smallestOnly &= piece.smallestOnly;
}

// The earliest leaves the most room for what is drawn over the piece later.
Batcher::Batch* Batcher::EarliestPlace(const State& state, const Rect& bounds) {
    Batch* place = nullptr;
    for (Batch& batch : std::views::reverse(batches)) {
        if (batch.state == state) place = &batch;
        if (Overlaps(batch, bounds)) break;
    }
    return place;
}

bool Batcher::Overlaps(const Batch& batch, const Rect& bounds) const {
    if (!batch.bounds.Overlaps(bounds)) return false;
    for (int index = batch.first; index != End; index = PieceAt(index).next)
        if (PieceAt(index).bounds.Overlaps(bounds)) return true;
    return false;
}

} // namespace engine
