#include "engine/render/Rays.h"

#include <array>

#include "engine/core/maths/Numbers.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(Rays);

namespace {

// A soft edge's alpha is the beam's times the share of the way across, which the triangles of a quad follow only
// where the beam's own changes little along it.
constexpr int StepsBetweenStops = 4;

} // namespace

void Rays::BuildMesh(Mesh& mesh) {
    const Rect rect = LocalRect();
    const float radius = std::min(rect.Width(), rect.Height()) / 2;
    if (radius <= 0 || count <= 0) return;
    const Vec2 middle = rect.Centre();
    // Along the beam from the middle, the share of its length and the alpha there.
    const std::array<Vec2, 3> stops{Vec2(0, fade.x), Vec2(waist, fade.y), Vec2(1, fade.z)};
    const auto vertex = [&](Vec2 point, float alpha) {
        return Vertex{.position = Vec3(middle + point, 0), .color = Color32::From(Color(1, 1, 1, alpha))};
    };
    for (int beam = 0; beam < count; ++beam) {
        const float angle = 2 * Pi * static_cast<float>(beam) / static_cast<float>(count);
        const Vec2 along(std::sin(angle), std::cos(angle));
        const Vec2 across(along.y, -along.x);
        // The half-widths of the solid core and of the soft edge's outer side, at a share of the length.
        const auto core = [&](float share) { return std::max(0.0f, width * radius * share / 2 - softness / 2); };
        const auto outer = [&](float share) { return width * radius * share / 2 + softness / 2; };
        const auto at = [&](float share, float side) { return along * radius * share + across * side; };
        for (std::size_t stop = 1; stop < stops.size(); ++stop) {
            for (int step = 0; step < StepsBetweenStops; ++step) {
                const Vec2 from = glm::mix(stops[stop - 1], stops[stop], static_cast<float>(step) / StepsBetweenStops);
                const Vec2 to =
                    glm::mix(stops[stop - 1], stops[stop], static_cast<float>(step + 1) / StepsBetweenStops);
                mesh.AddQuad(vertex(at(from.x, -core(from.x)), from.y), vertex(at(to.x, -core(to.x)), to.y),
                             vertex(at(to.x, core(to.x)), to.y), vertex(at(from.x, core(from.x)), from.y));
                for (const float side : {-1.0f, 1.0f}) {
                    mesh.AddQuad(vertex(at(from.x, side * core(from.x)), from.y),
                                 vertex(at(to.x, side * core(to.x)), to.y), vertex(at(to.x, side * outer(to.x)), 0),
                                 vertex(at(from.x, side * outer(from.x)), 0));
                }
            }
        }
    }
}

void Rays::Describe(Fields& f) {
    Graphic::Describe(f);
    f.Optional("count", count);
    f.Optional("width", width);
    f.Optional("fade", fade);
    f.Optional("waist", waist);
    f.Optional("softness", softness);
}

} // namespace engine
