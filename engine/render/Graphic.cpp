/*
 * Keeps a graphic's mesh cached and rebuilds it on demand: changes only mark it dirty, and
 * CurrentMesh does the work when the mesh is next asked for. WorldBounds takes the same path, so
 * asking for bounds may also rebuild.
 */
#include "engine/render/Graphic.h"

#include "engine/render/masking/Mask.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

void Graphic::SetSharedMaterial(std::shared_ptr<Material> value) {
    material = std::move(value);
    ownsMaterial = false;
    SetMeshDirty();
}

Material& Graphic::OwnMaterial() {
    // One clone serves until SetSharedMaterial clears the flag; the next call then clones the new
    // material.
    if (!ownsMaterial) {
        material = material ? material->Clone() : Material::Create();
        SetMeshDirty();
    }
    ownsMaterial = true;
    return *material;
}

const Mesh& Graphic::CurrentMesh() {
    const Rect rect = LocalRect();
    if (meshDirty || rect != builtRect) {
        // Cleared before BuildMesh runs, so that a SetMeshDirty during the build still causes
        // another one next time.
        meshDirty = false;
        builtRect = rect;
        cachedMesh.Clear();
        BuildMesh(cachedMesh);
    }
    return cachedMesh;
}

Rect Graphic::LocalRect() const {
    return GetNode().LocalRect();
}

Mat4 Graphic::MeshToWorld() const {
    return MeshInWorldSpace() ? Mat4(1) : GetNode().WorldMatrix();
}

Bounds Graphic::WorldBounds() {
    const Bounds& local = CurrentMesh().LocalBounds();
    // An empty mesh has no box to transform, so it gives a box of no size at the node's position.
    return local.Empty() ? Bounds::Around(GetNode().Position(), Vec3(0)) : local.Transformed(MeshToWorld());
}

void Graphic::Validate(Problems& problems) {
    const auto isGraphic = [](const std::unique_ptr<Component>& other) { return dynamic_cast<Graphic*>(other.get()); };
    if (std::ranges::count_if(GetNode().Components(), isGraphic) > 1) problems.Add("a node draws only one graphic");
}

void Graphic::Describe(Fields& f) {
    Component::Describe(f);
    sorting.Describe(f);
    f.Optional("color", color);
    f.Optional("material", material);
    f.Optional("raycastTarget", raycastTarget);
    f.Optional("mask", mask);
    f.Optional("maskInteraction", maskInteraction);
}

} // namespace engine
