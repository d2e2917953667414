#include "engine/render/Rays.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/maths/Numbers.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(Rays);

void Rays::BuildMesh(Mesh& mesh) {
    const Rect rect = LocalRect();
    const float radius = std::min(rect.Width(), rect.Height()) / 2;
    if (radius <= 0 || count <= 0) return;
    const Vec2 middle = rect.Centre();
    // The half-widths of the solid core and of the soft edge's outer side, at a share of the length.
    const auto core = [&](float share) { return std::max(0.0f, width * radius * share / 2 - softness / 2); };
    const auto outer = [&](float share) { return width * radius * share / 2 + softness / 2; };
    // Along the beam from the middle, the shares at which its alpha turns and at which its core starts, where both
    // of the core's sides bend.
    std::vector<float> breaks{0, waist, 1};
    if (const float coreStart = softness / (width * radius); coreStart > 0 && coreStart < 1)
        breaks.push_back(coreStart);
    std::ranges::sort(breaks);
    const auto alpha = [&](float share) {
        return share < waist ? glm::mix(fade.x, fade.y, share / waist)
                             : glm::mix(fade.y, fade.z, (share - waist) / std::max(1 - waist, 1e-6f));
    };
    const auto vertex = [&](Vec2 point, float value) {
        return Vertex{.position = Vec3(middle + point, 0), .color = Color32::From(Color(1, 1, 1, value))};
    };
    for (int beam = 0; beam < count; ++beam) {
        const float angle = 2 * Pi * static_cast<float>(beam) / static_cast<float>(count);
        const Vec2 along(std::sin(angle), std::cos(angle));
        const Vec2 across(along.y, -along.x);
        const auto at = [&](float share, float side) { return along * radius * share + across * side; };
        for (std::size_t next = 1; next < breaks.size(); ++next) {
            const float from = breaks[next - 1];
            const float to = breaks[next];
            if (to <= from) continue;
            // The core's alpha changes only along the beam, which its two triangles follow exactly.
            if (core(to) > 0) {
                mesh.AddQuad(vertex(at(from, -core(from)), alpha(from)), vertex(at(to, -core(to)), alpha(to)),
                             vertex(at(to, core(to)), alpha(to)), vertex(at(from, core(from)), alpha(from)));
            }
            // A soft edge's alpha is the beam's times the share of the way across, which no plane through its
            // corners follows: four triangles about its middle, at the alpha that it has there, come within a
            // sixteenth of the change along it, where two would come within a quarter.
            for (const float side : {-1.0f, 1.0f}) {
                const Vertex inner = vertex(at(from, side * core(from)), alpha(from));
                const Vertex innerEnd = vertex(at(to, side * core(to)), alpha(to));
                const Vertex outerEnd = vertex(at(to, side * outer(to)), 0);
                const Vertex outerStart = vertex(at(from, side * outer(from)), 0);
                const float half = (from + to) / 2;
                const Vertex centre = vertex(at(half, side * (core(half) + outer(half)) / 2), alpha(half) / 2);
                mesh.AddQuad(centre, inner, innerEnd, outerEnd);
                mesh.AddQuad(centre, outerEnd, outerStart, inner);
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
