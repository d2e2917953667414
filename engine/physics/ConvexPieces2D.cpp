/*
 * Cuts closed paths, holes included, into convex polygons of limited size, and thins paths to a
 * tolerance. SplitConvex cleans the paths, sorts solids from holes by nesting, joins each solid's
 * holes to its outline with Bridge, cuts the result into triangles and merges those back into
 * larger convex pieces. The steps rely on winding: solids run counter-clockwise and holes
 * clockwise. Simplify stands apart from that chain and shares only the small geometry helpers.
 */
#include "engine/physics/ConvexPieces2D.h"

#include <algorithm>
#include <cmath>
#include <list>

inline namespace engine {
namespace {

constexpr float Tiny = 1e-9f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Twice the signed area of the triangle: positive where the path turns left at b, negative where
// it turns right, zero when the three are in line.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

// Counts the edges crossed by a ray towards greater x; an odd count is inside.
bool Contains(std::span<const Vec2> path, Vec2 point) {
    bool inside = false;
    for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        const Vec2 a = path[i];
        const Vec2 b = path[j];
        // One end counts as above and the other as not, so a corner met by the ray isn't counted
        // twice, and a level edge never reaches the division.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Without repeated points and points on a straight line.
Path2D Clean(std::span<const Vec2> path) {
    Path2D out;
    for (const Vec2& point : path)
        if (out.empty() || glm::distance(out.back(), point) > 1e-5f) out.push_back(point);
    while (out.size() > 1 && glm::distance(out.front(), out.back()) <= 1e-5f) out.pop_back();
    bool changed = true;
    // An erase moves the next point into the current slot, which the loop then steps past, so
    // passes repeat until one removes nothing. Of (0, 0), (1, 0), (2, 0), (2, 2) the second point
    // goes, as its turn is 0.
    while (changed && out.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
            const Vec2 a = out[(i + out.size() - 1) % out.size()];
            const Vec2 b = out[i];
            const Vec2 c = out[(i + 1) % out.size()];
            if (std::abs(Turn(a, b, c)) <= 1e-7f * std::max(1.0f, glm::distance(a, c))) {
                out.erase(out.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
    // An empty path tells the caller that no area was left.
    return out.size() >= 3 ? out : Path2D{};
}

// True only when each segment's ends lie clearly on both sides of the other. Touching at an end
// doesn't count, so a cut isn't blocked by the edges that meet at its own two corners.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Turn(c, d, a);
    const float d2 = Turn(c, d, b);
    const float d3 = Turn(a, b, c);
    const float d4 = Turn(a, b, d);
    return ((d1 > Tiny && d2 < -Tiny) || (d1 < -Tiny && d2 > Tiny)) &&
           ((d3 > Tiny && d4 < -Tiny) || (d3 < -Tiny && d4 > Tiny));
}

// Joins each hole to the outline by a cut from its rightmost point, so that one simple path remains.
Path2D Bridge(Path2D outline, std::vector<Path2D> holes) {
    // The holes farthest right go first. Once joined, a hole's corners are part of the outline, so
    // later holes can be cut to them.
    std::ranges::sort(holes, [](const Path2D& a, const Path2D& b) {
        return std::ranges::max(a, {}, &Vec2::x).x > std::ranges::max(b, {}, &Vec2::x).x;
    });
    for (size_t h = 0; h < holes.size(); ++h) {
        const Path2D& hole = holes[h];
        const size_t m = static_cast<size_t>(std::ranges::max_element(hole, {}, &Vec2::x) - hole.begin());
        const Vec2 from = hole[m];
        std::vector<size_t> order(outline.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::ranges::sort(order, [&](size_t a, size_t b) {
            return glm::distance(outline[a], from) < glm::distance(outline[b], from);
        });
        const auto clear = [&](Vec2 to) {
            const auto crosses = [&](const Path2D& path) {
                for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++)
                    if (SegmentsCross(from, to, path[j], path[i])) return true;
                return false;
            };
            if (crosses(outline)) return false;
            // Holes before this one are already in the outline, so only this one and the later
            // ones are tested apart.
            for (size_t other = h; other < holes.size(); ++other)
                if (crosses(holes[other])) return false;
            return true;
        };
        // Corners are tried nearest first, and the nearest one stands if none passes.
        size_t target = order.front();
        for (const size_t candidate : order) {
            // The cut runs through the solid: its middle is inside the outline and in no hole.
            const Vec2 middle = (outline[candidate] + from) * 0.5f;
            bool solid = Contains(outline, middle);
            for (size_t other = h; other < holes.size() && solid; ++other) solid = !Contains(holes[other], middle);
            if (solid && clear(outline[candidate])) {
                target = candidate;
                break;
            }
        }
        // Goes along the outline to the target, once round the hole back to where it began, then
        // on from the target again. Both ends of the cut appear twice, so a square with a square
        // hole becomes 4 + 4 + 2 = 10 points.
        Path2D joined(outline.begin(), outline.begin() + static_cast<long>(target) + 1);
        for (size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(m + k) % hole.size()]);
        joined.insert(joined.end(), outline.begin() + static_cast<long>(target), outline.end());
        outline = std::move(joined);
    }
    return outline;
}

// Needs a, b and c counter-clockwise, so that the inside is to the left of each edge.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // On an edge counts as inside: a corner of the path there would be cut off.
    return Turn(a, b, p) >= -Tiny && Turn(b, c, p) >= -Tiny && Turn(c, a, p) >= -Tiny;
}

// Ear clipping of a counter-clockwise simple path, whose cuts may repeat points.
std::vector<Path2D> Triangulate(const Path2D& path) {
    std::vector<Path2D> triangles;
    std::vector<Vec2> left = path;
    int guard = static_cast<int>(left.size() * left.size()) + 8;
    // Each pass takes away one corner, an ear or the flattest, so 10 points need 7 passes to reach
    // the last triangle and give at most 8 triangles.
    while (left.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < left.size(); ++i) {
            const size_t ia = (i + left.size() - 1) % left.size();
            const size_t ic = (i + 1) % left.size();
            const Vec2 a = left[ia];
            const Vec2 b = left[i];
            const Vec2 c = left[ic];
            // A corner that turns right or runs straight can't be an ear.
            if (Turn(a, b, c) <= Tiny) continue;
            bool empty = true;
            for (size_t k = 0; k < left.size() && empty; ++k) {
                if (k == ia || k == i || k == ic) continue;
                const Vec2 p = left[k];
                // A cut repeats points, and a twin of one of the ear's own corners would otherwise
                // count as inside it.
                if (p == a || p == b || p == c) continue;
                // Only a reflex corner can spoil an ear.
                if (Turn(left[(k + left.size() - 1) % left.size()], p, left[(k + 1) % left.size()]) > Tiny) continue;
                if (InTriangle(p, a, b, c)) empty = false;
            }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            left.erase(left.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            // Only slivers of no area remain where the cuts met: drop the flattest corner.
            size_t flattest = 0;
            float least = std::numeric_limits<float>::max();
            for (size_t i = 0; i < left.size(); ++i) {
                const float turn =
                    std::abs(Turn(left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]));
                if (turn < least) least = turn, flattest = i;
            }
            // No triangle is kept for this corner; dropping it lets the search for ears go on.
            left.erase(left.begin() + static_cast<long>(flattest));
        }
    }
    if (left.size() == 3 && Turn(left[0], left[1], left[2]) > Tiny) triangles.push_back(left);
    return triangles;
}

// Needs a counter-clockwise path; the small allowance lets nearly straight corners pass as convex.
bool IsConvex(const Path2D& path) {
    for (size_t i = 0; i < path.size(); ++i)
        if (Turn(path[i], path[(i + 1) % path.size()], path[(i + 2) % path.size()]) < -1e-7f) return false;
    return true;
}

// Joins neighbouring pieces while the union stays convex and small enough.
void Merge(std::vector<Path2D>& pieces, int maxVertices) {
    bool merged = true;
    while (merged) {
        merged = false;
        // A join changes the list and shifts the pieces after q, so the search starts over from
        // the first pair after each one.
        for (size_t p = 0; p < pieces.size() && !merged; ++p) {
            for (size_t q = p + 1; q < pieces.size() && !merged; ++q) {
                const Path2D& a = pieces[p];
                const Path2D& b = pieces[q];
                // The two shared corners count once: two triangles make 3 + 3 - 2 = 4 corners, so
                // a limit of 3 joins nothing.
                if (static_cast<int>(a.size() + b.size()) - 2 > maxVertices) continue;
                for (size_t i = 0; i < a.size() && !merged; ++i) {
                    const Vec2 a0 = a[i];
                    const Vec2 a1 = a[(i + 1) % a.size()];
                    for (size_t j = 0; j < b.size(); ++j) {
                        // Both pieces run counter-clockwise, so a shared edge goes opposite ways
                        // in them. Exact comparison works because the pieces copy their points
                        // from the same path.
                        if (b[j] != a1 || b[(j + 1) % b.size()] != a0) continue;
                        // Round a from the shared edge's end to its start, then round b past the edge.
                        Path2D joined;
                        for (size_t k = 0; k < a.size(); ++k) joined.push_back(a[(i + 1 + k) % a.size()]);
                        for (size_t k = 0; k + 2 < b.size(); ++k) joined.push_back(b[(j + 2 + k) % b.size()]);
                        joined = Clean(joined);
                        if (joined.empty() || !IsConvex(joined) || static_cast<int>(joined.size()) > maxVertices) break;
                        pieces[p] = std::move(joined);
                        pieces.erase(pieces.begin() + static_cast<long>(q));
                        merged = true;
                        break;
                    }
                }
            }
        }
    }
}

// Marks the points to keep between two kept ends. The point farthest from the line through the
// ends stays if it is beyond the tolerance, and each side of it is then treated alike. Between (0,
// 0) and (2, 0), the point (1, 0.1) is kept at a tolerance of 0.05 and dropped at 0.2.
void SimplifySpan(std::span<const Vec2> points, size_t first, size_t last, float tolerance, std::vector<bool>& keep) {
    if (last <= first + 1) return;
    const Vec2 a = points[first];
    // `last` may be one past the end, which stands for the first point and closes the path.
    const Vec2 b = points[last % points.size()];
    float farthest = -1;
    size_t at = first;
    for (size_t i = first + 1; i < last; ++i) {
        const Vec2 p = points[i];
        const float length = glm::distance(a, b);
        // Ends that coincide give no line to measure from, so the distance to the point itself is
        // used.
        const float d = length < 1e-9f ? glm::distance(a, p) : std::abs(Cross(b - a, p - a)) / length;
        if (d > farthest) farthest = d, at = i;
    }
    if (farthest <= tolerance) return;
    keep[at] = true;
    SimplifySpan(points, first, at, tolerance, keep);
    SimplifySpan(points, at, last, tolerance, keep);
}

} // namespace

// Twice the area, positive for a counter-clockwise path: a unit square gives 2, or -2 when
// reversed.
float SignedArea2(std::span<const Vec2> path) {
    float area = 0;
    for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) area += Cross(path[j], path[i]);
    return area;
}

Path2D Simplify(std::span<const Vec2> closed, float tolerance) {
    if (closed.size() < 4) return {closed.begin(), closed.end()};
    // Begin at the lowest of the leftmost points, which is a corner of any shape, and split at the point farthest from
    // it, so that both halves are open runs.
    const size_t first = static_cast<size_t>(
        std::ranges::min_element(closed, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }) -
        closed.begin());
    // The turned copy starts at its own lowest leftmost point, and the search returns the first of
    // equals, so this calls itself only once.
    if (first != 0) {
        Path2D turned(closed.begin() + static_cast<long>(first), closed.end());
        turned.insert(turned.end(), closed.begin(), closed.begin() + static_cast<long>(first));
        return Simplify(turned, tolerance);
    }
    size_t far = 0;
    for (size_t i = 1; i < closed.size(); ++i)
        if (glm::distance(closed[i], closed[0]) > glm::distance(closed[far], closed[0])) far = i;
    std::vector<bool> keep(closed.size(), false);
    keep[0] = keep[far] = true;
    SimplifySpan(closed, 0, far, tolerance, keep);
    SimplifySpan(closed, far, closed.size(), tolerance, keep);
    Path2D out;
    for (size_t i = 0; i < closed.size(); ++i)
        if (keep[i]) out.push_back(closed[i]);
    return out;
}

// The paths may wind either way but shouldn't cross one another, since one point of a path decides
// whether another holds it.
std::vector<Path2D> SplitConvex(std::span<const Path2D> paths, int maxVertices) {
    std::vector<Path2D> clean;
    for (const Path2D& path : paths)
        if (Path2D c = Clean(path); !c.empty() && std::abs(SignedArea2(c)) > 1e-8f) clean.push_back(std::move(c));
    // How many others hold each path: an even count is solid, an odd one a hole of the smallest that holds it.
    std::vector<int> depth(clean.size(), 0);
    std::vector<int> parent(clean.size(), -1);
    // Three squares, each inside the one before, get depths 0, 1 and 2: a solid, its hole, and an
    // island that is a solid of its own.
    for (size_t i = 0; i < clean.size(); ++i) {
        for (size_t j = 0; j < clean.size(); ++j) {
            if (i == j || !Contains(clean[j], clean[i][0])) continue;
            ++depth[i];
        }
    }
    for (size_t i = 0; i < clean.size(); ++i) {
        float smallest = std::numeric_limits<float>::max();
        for (size_t j = 0; j < clean.size(); ++j) {
            // Only a path exactly one level further out can be the parent.
            if (i == j || depth[j] != depth[i] - 1 || !Contains(clean[j], clean[i][0])) continue;
            if (const float area = std::abs(SignedArea2(clean[j])); area < smallest)
                smallest = area, parent[i] = static_cast<int>(j);
        }
    }
    std::vector<Path2D> pieces;
    for (size_t i = 0; i < clean.size(); ++i) {
        // Holes are skipped here because they are cut out along with their parent.
        if (depth[i] % 2 != 0) continue;
        Path2D outline = clean[i];
        // Triangulate needs the solid on the left of the path throughout, hence a
        // counter-clockwise outline and clockwise holes.
        if (SignedArea2(outline) < 0) std::ranges::reverse(outline);
        std::vector<Path2D> holes;
        for (size_t j = 0; j < clean.size(); ++j) {
            if (parent[j] != static_cast<int>(i) || depth[j] % 2 == 0) continue;
            Path2D hole = clean[j];
            if (SignedArea2(hole) > 0) std::ranges::reverse(hole);
            holes.push_back(std::move(hole));
        }
        std::vector<Path2D> triangles = Triangulate(Bridge(std::move(outline), std::move(holes)));
        // Merging works within one solid at a time, so pieces of separate solids are never joined.
        Merge(triangles, maxVertices);
        for (Path2D& piece : triangles) pieces.push_back(std::move(piece));
    }
    return pieces;
}

} // namespace engine
