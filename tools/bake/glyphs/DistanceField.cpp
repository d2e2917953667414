/*
 * Computes a signed distance field row by row, from two arrays with an entry for each pixel of the
 * row. Each edge lowers the squared distances near it and changes the winding numbers to the right
 * of where it crosses the row. The distance then gives a pixel's size of value and the winding its
 * side of the outline.
 */
#include "tools/bake/glyphs/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr float PixelCentre = 0.5f;

// The pixels of a row whose centres lie from `from` to `to`.
struct Columns {
    std::size_t first;
    std::size_t end;

    Columns(float from, float to, std::size_t width) : first(Index(from, width)), end(Index(to, width)) {}

    static std::size_t Index(float x, std::size_t width) {
        // Gives the first pixel whose centre is at or right of x: 2.3 gives 2, whose centre is
        // 2.5, and 2.6 gives 3. Clamping comes before the cast, because casting a negative float
        // to an unsigned type is undefined.
        return static_cast<std::size_t>(std::clamp(std::ceil(x - PixelCentre), 0.0f, static_cast<float>(width)));
    }
};

void ApproachEdge(const OutlineEdge& edge, float y, float spread, std::span<float> squaredDistances) {
    if (y < std::min(edge.from.y, edge.to.y) - spread || y > std::max(edge.from.y, edge.to.y) + spread) return;
    const float alongX = edge.to.x - edge.from.x;
    const float alongY = edge.to.y - edge.from.y;
    const float squaredLength = alongX * alongX + alongY * alongY;
    // An edge without length would make the division below 0 / 0.
    if (squaredLength == 0) return;

    const Columns near(std::min(edge.from.x, edge.to.x) - spread, std::max(edge.from.x, edge.to.x) + spread,
                       squaredDistances.size());
    const float offsetY = y - edge.from.y;
    for (std::size_t x = near.first; x < near.end; ++x) {
        const float offsetX = static_cast<float>(x) + PixelCentre - edge.from.x;
        // The nearest point of the edge's line as a fraction of the edge, held to 0 to 1 so that
        // beyond an end the distance is measured to that end.
        const float t = std::clamp((offsetX * alongX + offsetY * alongY) / squaredLength, 0.0f, 1.0f);
        const float gapX = offsetX - t * alongX;
        const float gapY = offsetY - t * alongY;
        squaredDistances[x] = std::min(squaredDistances[x], gapX * gapX + gapY * gapY);
    }
}

void WindAroundEdge(const OutlineEdge& edge, float y, std::span<int> windings) {
    // An end exactly on the row counts as above it, so two edges that meet there are counted as
    // one crossing and not as two. Level edges leave here too, which keeps the division below from
    // dividing by zero.
    if ((edge.from.y <= y) == (edge.to.y <= y)) return;
    const float crossing = std::lerp(edge.from.x, edge.to.x, (y - edge.from.y) / (edge.to.y - edge.from.y));
    for (int& winding : windings.subspan(Columns::Index(crossing, windings.size())))
        winding += edge.to.y > edge.from.y ? 1 : -1;
}

} // namespace

std::vector<std::uint8_t> DistanceField(std::span<const OutlineEdge> outline, int width, int height, float spread) {
    const auto columns = static_cast<std::size_t>(width);
    std::vector<std::uint8_t> field;
    for (int row = 0; row < height; ++row) {
        const float y = static_cast<float>(row) + PixelCentre;
        // Starting at the square of the spread caps the distance, which keeps depth within -1 to 1
        // and the result within a byte.
        std::vector<float> squaredDistances(columns, spread * spread);
        std::vector<int> windings(columns, 0);
        for (const OutlineEdge& edge : outline) {
            ApproachEdge(edge, y, spread, squaredDistances);
            WindAroundEdge(edge, y, windings);
        }
        for (std::size_t x = 0; x < columns; ++x) {
            const float depth = std::sqrt(squaredDistances[x]) / spread * (windings[x] != 0 ? 1.0f : -1.0f);
            // With a spread of 4, a pixel 2 inside has depth 0.5 and gives 191, one 2 outside
            // gives 64, and one on the outline gives 128.
            field.push_back(static_cast<std::uint8_t>(std::lround((depth + 1) * 127.5f)));
        }
    }
    return field;
}

} // namespace bake
