/*
 * Turns the points into a quad for each segment, with fans of triangles that fill the outer side
 * of turns and can round both ends. BuildMesh measures the whole length first, then walks the
 * segments carrying the fraction covered and the last left normal; VertexAt turns that fraction
 * into width, colour and texture coordinates. Lengths and directions ignore z, though vertices
 * keep it.
 */
#include "engine/render/Line.h"

#include "engine/core/maths/Numbers.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(Line);

namespace {

// The widest angle of one fan triangle: a half-circle cap takes 8.
constexpr float FanStep = Pi / 8;
constexpr float ShortestSegment = 1e-6f;

Vec2 Rotated(Vec2 vector, float radians) {
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

// Signed, from -Pi to Pi, and positive for a counterclockwise turn.
float AngleBetween(Vec2 from, Vec2 to) {
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
}

float FlatDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(b - a));
}

} // namespace

void Line::BuildMesh(Mesh& mesh) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += FlatDistance(points[i - 1], points[i]);
    if (sprite) mesh.Use(sprite.Page());

    float along = 0;
    std::optional<Vec2> lastLeft;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1];
        const Vec3 to = points[i];
        const float length = FlatDistance(from, to);
        // Coinciding points have no direction and would divide by zero. Skipping them keeps
        // lastLeft, so the next segment still joins the last one drawn, and ensures that total is
        // above zero where it divides below.
        if (length < ShortestSegment) continue;
        const Vec2 left = Vec2(from.y - to.y, to.x - from.x) / length;

        if (lastLeft) {
            // A turn opens a gap on its outer side.
            const float turn = AngleBetween(*lastLeft, left);
            // Going right and then up, left changes from (0, 1) to (-1, 0) and turn is Pi / 2. The
            // outer side is then the right one, so the fan sweeps from (0, -1) to (1, 0).
            AddFan(mesh, from, along, turn > 0 ? -*lastLeft : *lastLeft, turn);
        } else if (roundCaps) {
            // Half a turn counterclockwise from the left side passes behind the start; the end cap
            // turns the other way to bulge forward.
            AddFan(mesh, from, along, left, Pi);
        }
        const float next = along + length / total;
        mesh.AddQuad(VertexAt(from, along, -left, 0), VertexAt(from, along, left, 1), VertexAt(to, next, left, 1),
                     VertexAt(to, next, -left, 0));
        along = next;
        lastLeft = left;
    }
    if (lastLeft && roundCaps) AddFan(mesh, points.back(), 1, *lastLeft, -Pi);
}

Vertex Line::VertexAt(Vec3 point, float along, Vec2 outward, float across) const {
    const float halfWidth = Lerp(width, endWidth.value_or(width), along) * widthMultiplier / 2;
    return {.position = point + Vec3(outward * halfWidth, 0),
            .uv = sprite ? sprite.Uv({along, across}) : Vec2(0),
            .color = Color32::From(Lerp(startColor, endColor, along)),
            .params = {along, across, 1, 1}};
}

void Line::AddFan(Mesh& mesh, Vec3 point, float along, Vec2 from, float angle) const {
    // A straight join has angle 0 and so no steps, and the division in the loop is not reached.
    const int steps = CeilToInt(std::abs(angle) / FanStep);
    const Vertex hub = VertexAt(point, along, Vec2(0), 0.5f);
    for (int step = 0; step < steps; ++step) {
        const Vec2 to = Rotated(from, angle / static_cast<float>(steps));
        mesh.AddTriangle(hub, VertexAt(point, along, from, 1), VertexAt(point, along, to, 1));
        from = to;
    }
}

void Line::Describe(Fields& f) {
    Graphic::Describe(f);
    f.Optional("points", points);
    f.Optional("width", width);
    f.Optional("endWidth", endWidth);
    f.Optional("widthMultiplier", widthMultiplier);
    f.Optional("startColor", startColor);
    f.Optional("endColor", endColor);
    f.Optional("sprite", sprite);
    f.Optional("worldSpace", worldSpace);
    f.Optional("roundCaps", roundCaps);
}

} // namespace engine
