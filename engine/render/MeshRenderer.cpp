/*
 * Decides which mesh a node draws, which values its shader reads and which renderers are enabled.
 * GetMesh takes a mesh given by code first, then the one already built, then builds from the shape
 * or the model; MeshAtSize and WorldBounds both start from it. Built shapes pass through one cache
 * keyed by their measures. A measure changed after the first build shows only once OnFieldsChanged
 * has dropped the built meshes.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/content/Fields.h"
#include "engine/core/maths/Numbers.h"
#include "engine/render/meshes/Model3D.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(MeshRenderer);

namespace {

// Made at the first call, so it exists whatever order the program's static objects start in.
std::vector<Ref<MeshRenderer>>& Enabled() {
    static std::vector<Ref<MeshRenderer>> renderers;
    return renderers;
}

using ShapeKey = std::tuple<MeshRenderer::Shape, float, float, float, float, int, bool, float, float>;

// The meshes of the shapes in use, each held by the renderers that draw it and gone with the last of them.
std::shared_ptr<Mesh3D> SharedShape(const ShapeKey& key, std::shared_ptr<Mesh3D> (*build)(const ShapeKey&)) {
    // Weak pointers keep the cache from holding a mesh alive. A key outlasts its mesh, and the
    // next request for it builds into the same entry.
    static std::map<ShapeKey, std::weak_ptr<Mesh3D>> shapes;
    std::weak_ptr<Mesh3D>& held = shapes[key];
    std::shared_ptr<Mesh3D> mesh = held.lock();
    if (!mesh) {
        mesh = build(key);
        held = mesh;
    }
    return mesh;
}

std::shared_ptr<Mesh3D> BuildShape(const ShapeKey& key) {
    // These names bind by position, so their order must match ShapeKey and the lists that GetMesh
    // and MeshAtSize fill. Many neighbours are floats, and a swapped pair would still compile.
    const auto& [shape, x, y, z, radius, segments, bottom, openingX, openingZ] = key;
    switch (shape) {
        case MeshRenderer::Shape::Box:
            return Mesh3D::RoundedBox({x, y, z}, radius, segments, bottom, {openingX, openingZ});
        case MeshRenderer::Shape::Quad:
            return Mesh3D::Quad({x, y}, {openingX, openingZ});
        case MeshRenderer::Shape::Cylinder:
            // Three sides are the fewest that enclose anything, so the default of 2 segments
            // builds a cylinder of 3.
            return Mesh3D::Cylinder(radius, y, std::max(segments, 3), bottom);
        case MeshRenderer::Shape::None:
            break;
    }
    return nullptr;
}

} // namespace

// This is the live list, not a copy: enabling or disabling a renderer while looping over it can
// invalidate the loop's iterators.
const std::vector<Ref<MeshRenderer>>& MeshRenderer::All() {
    return Enabled();
}

const std::shared_ptr<Mesh3D>& MeshRenderer::GetMesh() {
    // The given mesh hides the built one without replacing it, so SetMesh(nullptr) brings the
    // shape or model back.
    if (givenMesh) return givenMesh;
    if (builtMesh) return builtMesh;
    switch (shape) {
        case Shape::Box:
        case Shape::Quad:
        case Shape::Cylinder:
            builtMesh = SharedShape({shape, size.x, size.y, size.z, radius, segments, bottom, opening.x, opening.y},
                                    &BuildShape);
            break;
        case Shape::None:
            if (model.empty()) break;
            if (const std::shared_ptr<const Model3D> loaded = Model3D::Find(model)) {
                if (const Model3D::Surface* surface = loaded->SurfaceOf(part)) {
                    builtMesh = surface->mesh;
                    // Filled only here, so ModelColor and ModelTexture know the part's values only
                    // after a GetMesh that found it.
                    modelColor = surface->color;
                    modelTexture = surface->texture;
                }
            }
            break;
    }
    return builtMesh;
}

const std::shared_ptr<Mesh3D>& MeshRenderer::MeshAtSize(float pixels) {
    const std::shared_ptr<Mesh3D>& full = GetMesh();
    // The negated comparison sends NaN to the full mesh along with infinity.
    if (givenMesh || (shape != Shape::Box && shape != Shape::Cylinder) || !(pixels < HUGE_VALF)) return full;
    // A box's rounding counts for no more than half its shortest side: a radius of 0.5 on sides of
    // 1, 1 and 0.4 is measured as 0.2.
    const float rounding = shape == Shape::Box ? std::min({radius, size.x / 2, size.y / 2, size.z / 2}) : radius;
    if (rounding <= 0) return full;
    // An arc's chord of angle a lies r·(1 - cos(a/2)) inside it.
    constexpr float HalfPixel = 0.5f;
    const float across = rounding * pixels;
    // With a rounding of 0.1 at 200 pixels a unit, across is 20 and the step 2·acos(0.975), about
    // 0.448; a box's quarter turn then needs 3.5 steps, so 4. At half a pixel or less the formula
    // would leave acos's range or divide by zero, and Pi is what it gives at exactly half a pixel.
    const float step = across <= HalfPixel ? Pi : 2 * std::acos(1 - HalfPixel / across);
    const float turn = shape == Shape::Box ? Pi / 2 : 2 * Pi;
    const int least = shape == Shape::Box ? 1 : 3;
    // The small subtraction keeps a quotient that rounding has pushed just over a whole number
    // from costing one more step.
    const int steps = std::max(static_cast<int>(std::ceil(turn / step - 1e-3f)), least);
    if (steps >= (shape == Shape::Box ? segments : std::max(segments, 3))) return full;
    // Only the steps are compared, because OnFieldsChanged drops this mesh when the other measures
    // change.
    if (!sizedMesh || sizedSteps != steps) {
        sizedMesh =
            SharedShape({shape, size.x, size.y, size.z, radius, steps, bottom, opening.x, opening.y}, &BuildShape);
        sizedSteps = steps;
    }
    return sizedMesh;
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh3D> value) {
    givenMesh = std::move(value);
}

void MeshRenderer::SetFloat(std::string_view name, float value) {
    properties.insert_or_assign(std::string(name), value);
}

void MeshRenderer::SetVector(std::string_view name, Vec4 value) {
    properties.insert_or_assign(std::string(name), value);
}

void MeshRenderer::SetTexture(std::string_view name, Sprite value) {
    properties.insert_or_assign(std::string(name), std::move(value));
}

float MeshRenderer::GetFloat(std::string_view name) const {
    const auto own = properties.find(name);
    if (own != properties.end()) {
        // An own value of another kind is passed over, and the material answers instead.
        if (const auto* number = std::get_if<float>(&own->second)) return *number;
    }
    return material ? material->GetFloat(name) : 0;
}

Vec4 MeshRenderer::GetVector(std::string_view name) const {
    const auto own = properties.find(name);
    if (own != properties.end()) {
        if (const auto* vector = std::get_if<Vec4>(&own->second)) return *vector;
    }
    return material ? material->GetVector(name) : Vec4(0);
}

bool MeshRenderer::HasProperty(std::string_view name) const {
    return properties.contains(name) || (material && material->Has(name));
}

Bounds MeshRenderer::WorldBounds() {
    const std::shared_ptr<Mesh3D>& mesh = GetMesh();
    // With nothing to draw, the bounds shrink to a point at the node's position.
    if (!mesh || mesh->LocalBounds().Empty()) return Bounds::Around(GetNode().Position(), Vec3(0));
    return mesh->LocalBounds().Transformed(GetNode().WorldMatrix());
}

bool MeshRenderer::IsTransparent() const {
    // Blend::Alpha does not count as blended by itself; such a material becomes transparent
    // through its fade or the colour's alpha.
    const bool blended = material && material->BlendMode() != Blend::Opaque && material->BlendMode() != Blend::Alpha;
    // The presence check matters because GetFloat answers 0 for a missing name, which would make a
    // renderer without a fade transparent.
    const float fade = HasProperty("_Fade") ? GetFloat("_Fade") : 1;
    return blended || fade < 1 || color.a < 1;
}

void MeshRenderer::OnEnable() {
    Enabled().emplace_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(Enabled(), this);
}

void MeshRenderer::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("shape", shape);
    f.Optional("size", size);
    f.Optional("radius", radius);
    f.Optional("segments", segments);
    f.Optional("bottom", bottom);
    f.Optional("opening", opening);
    f.Optional("model", model);
    f.Optional("part", part);
    f.Optional("color", color);
    f.Optional("material", material);
    f.Optional("castShadows", castShadows);
    f.Optional("receiveShadows", receiveShadows);
}

} // namespace engine
