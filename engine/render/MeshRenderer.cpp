#include "engine/render/MeshRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/meshes/Model3D.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(MeshRenderer);

namespace {

std::vector<Ref<MeshRenderer>>& Enabled() {
    static std::vector<Ref<MeshRenderer>> renderers;
    return renderers;
}

} // namespace

const std::vector<Ref<MeshRenderer>>& MeshRenderer::All() {
    return Enabled();
}

const std::shared_ptr<Mesh3D>& MeshRenderer::GetMesh() {
    if (givenMesh) return givenMesh;
    if (builtMesh) return builtMesh;
    switch (shape) {
        case Shape::Box:
            builtMesh = Mesh3D::RoundedBox(size, radius, segments);
            break;
        case Shape::Quad:
            builtMesh = Mesh3D::Quad(Vec2(size));
            break;
        case Shape::Cylinder:
            builtMesh = Mesh3D::Cylinder(radius, size.y, std::max(segments, 3));
            break;
        case Shape::None:
            if (model.empty()) break;
            if (const std::shared_ptr<const Model3D> loaded = Model3D::Find(model)) {
                if (const Model3D::Surface* surface = loaded->SurfaceOf(part)) {
                    builtMesh = surface->mesh;
                    modelColor = surface->color;
                    modelTexture = surface->texture;
                }
            }
            break;
    }
    return builtMesh;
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
    if (!mesh || mesh->LocalBounds().Empty()) return Bounds::Around(GetNode().Position(), Vec3(0));
    return mesh->LocalBounds().Transformed(GetNode().WorldMatrix());
}

bool MeshRenderer::IsTransparent() const {
    const bool blended = material && material->BlendMode() != Blend::Opaque && material->BlendMode() != Blend::Alpha;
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
    f.Optional("model", model);
    f.Optional("part", part);
    f.Optional("color", color);
    f.Optional("material", material);
    f.Optional("castShadows", castShadows);
    f.Optional("receiveShadows", receiveShadows);
}

} // namespace engine
