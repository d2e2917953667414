/*
 * Turns a sprite and an area into mesh quads in two ways. AddRect cuts each axis on its own into
 * spans, then lays one quad for each pair of a column and a row. AddWedge fans triangles round the
 * area's middle instead, and ignores borders and tiling. Both end in VertexAt, which turns a
 * fraction of the sprite into its uv.
 */
#include "engine/render/meshes/ImageShape.h"

#include "engine/core/maths/Numbers.h"

inline namespace engine {

namespace {

constexpr float MostTilesPerAxis = 128;
constexpr float QuarterTurn = 90;
constexpr float FirstCorner = 45;

// Where a line from the middle of the unit square at that angle leaves it.
Vec2 EdgeOfSquare(float degrees) {
    // Sine gives x and cosine y, so 0 degrees points up and angles run clockwise. Dividing by the
    // longer component reaches the edge: 45 degrees gives (1, 1), 90 gives (1, 0.5).
    const Vec2 direction(std::sin(degrees * DegreesToRadians), std::cos(degrees * DegreesToRadians));
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

} // namespace

void ImageShape::AddRect(Mesh& mesh, const Rect& window) const {
    // Static so that their memory is kept between calls; only one thread may build at a time.
    static std::vector<Span> columns;
    static std::vector<Span> rows;
    Cut(0, window, columns);
    Cut(1, window, rows);
    for (const Span& y : rows) {
        for (const Span& x : columns) {
            mesh.AddQuad(VertexAt({x.from, y.from}, {x.spriteFrom, y.spriteFrom}),
                         VertexAt({x.from, y.to}, {x.spriteFrom, y.spriteTo}),
                         VertexAt({x.to, y.to}, {x.spriteTo, y.spriteTo}),
                         VertexAt({x.to, y.from}, {x.spriteTo, y.spriteFrom}));
        }
    }
}

void ImageShape::AddWedge(Mesh& mesh, float from, float to) const {
    const auto vertexAt = [&](Vec2 fraction) {
        return VertexAt(area.At(fraction), glm::mix(fraction, 1.0f - fraction, flip));
    };
    // The first corner at or after `from`. A triangle must end at each corner passed, or it would
    // cut the corner off: 0 to 100 gives triangles 0 to 45 and 45 to 100.
    float corner = FirstCorner + QuarterTurn * std::ceil((from - FirstCorner) / QuarterTurn);
    for (float angle = from; angle < to; corner += QuarterTurn) {
        const float next = std::min(corner, to);
        mesh.AddTriangle(vertexAt(Vec2(0.5f)), vertexAt(EdgeOfSquare(angle)), vertexAt(EdgeOfSquare(next)));
        angle = next;
    }
}

void ImageShape::Cut(int axis, const Rect& window, std::vector<Span>& spans) const {
    const float low = area.min[axis];
    const float high = area.max[axis];
    const auto add = [&](Span span) {
        // Mirrored before the window cuts it, as the window is not flipped. In an area from 0 to
        // 100, a span 0 to 10 showing 0 to 0.1 becomes 90 to 100 showing 0.1 to 0.
        if (flip[axis]) span = {low + high - span.to, low + high - span.from, span.spriteTo, span.spriteFrom};
        const float from = std::max(span.from, window.min[axis]);
        const float to = std::min(span.to, window.max[axis]);
        const auto spriteAt = [&](float place) {
            return Lerp(span.spriteFrom, span.spriteTo, InverseLerp(span.from, span.to, place));
        };
        // Drops spans that are empty or outside the window, so InverseLerp never divides by a zero
        // length.
        if (from < to) spans.push_back({from, to, spriteAt(from), spriteAt(to)});
    };

    // Borders that do not fit shrink together.
    const float borders = border[axis] + border[axis + 2];
    // Borders of 30 and 30 in a length of 40 become 20 each and leave no middle. The sprite
    // fractions are not squeezed, so each border still shows its whole slice.
    const float squeeze = borders > high - low ? (high - low) / borders : 1;
    const Span middle{low + border[axis] * squeeze, high - border[axis + 2] * squeeze, border[axis] / nativeSize[axis],
                      1 - border[axis + 2] / nativeSize[axis]};

    spans.clear();
    add({low, middle.from, 0, middle.spriteFrom});
    add({middle.to, high, middle.spriteTo, 1});
    const float length = middle.to - middle.from;
    if (!tiled || length <= 0) return add(middle);

    // The lower bound keeps a tile's size above zero even when the borders take up the whole
    // sprite, and limits the number of quads.
    const float tile = std::max(nativeSize[axis] - borders, length / MostTilesPerAxis);
    for (int index = 0; index < CeilToInt(length / tile); ++index) {
        const float from = middle.from + tile * static_cast<float>(index);
        const float to = std::min(from + tile, middle.to);
        // The last tile shows only the part that fits: tiles of 40 in a length of 100 end with one
        // of 20, showing half of the middle slice.
        add({from, to, middle.spriteFrom, Lerp(middle.spriteFrom, middle.spriteTo, (to - from) / tile)});
    }
}

Vertex ImageShape::VertexAt(Vec2 position, Vec2 spritePoint) const {
    Vertex vertex{.position = Vec3(position, 0)};
    vertex.params = Vec4((position - area.min) / area.Size(), 1, 1);
    if (!sprite) return vertex;
    vertex.uv = sprite.Uv(spritePoint);
    // The shader gets the place within the area in xy, and in zw the sprite's extent in uv, which
    // stays 1 without a sprite.
    vertex.params = Vec4(Vec2(vertex.params), sprite.Uv(Vec2(1)) - sprite.Uv(Vec2(0)));
    return vertex;
}

} // namespace engine
