// The base of everything that is drawn, in the world or on a canvas: a cached mesh with a colour and a place in the
// order. A node has at most one.
#pragma once

#include "engine/core/maths/Color.h"
#include "engine/render/meshes/Material.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/sorting/Sorting.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tinted.h"

inline namespace engine {

class Mask;

// How a graphic stands to the masks that cut it. By default it is cut as they say and drawn whole where none does;
// one shown only inside is not drawn at all where no mask cuts it; one shown only outside is drawn only where none of
// its masks would leave it.
enum class MaskInteraction { Default, VisibleInside, VisibleOutside };

class Graphic : public Component, public Tinted {
public:
    // Applied as it is drawn, so fading rebuilds nothing.
    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    // Null draws the texture tinted.
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(std::shared_ptr<Material> value);
    // A copy of its material that is its alone, made on first use.
    Material& OwnMaterial();

    // Rebuilt here if anything that it depends on has changed.
    const Mesh& CurrentMesh();
    // The rectangle that it fills and takes touches in, in its node's space.
    virtual Rect LocalRect() const;
    // The part of that rectangle that its own pixels paint wholly opaque when it is drawn at full alpha without a
    // material, in its node's space; empty when it is not sure of any.
    virtual Rect OpaqueRect() const { return {}; }
    Mat4 MeshToWorld() const;
    // The box around what it draws.
    Bounds WorldBounds();

    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;
    void OnFieldsChanged() override { SetMeshDirty(); }

    Sorting sorting;
    // Whether it takes the pointer when it is on a canvas.
    bool raycastTarget = false;
    // A mask that cuts it in place of any above its node.
    Ref<Mask> mask;
    MaskInteraction maskInteraction = MaskInteraction::Default;

protected:
    // Fills an empty mesh. Called when it is next needed after SetMeshDirty or a change of LocalRect.
    virtual void BuildMesh(Mesh& mesh) = 0;
    void SetMeshDirty() { meshDirty = true; }
    // For a graphic that knows how large its mesh can get, so that its first showing grows nothing.
    void ReserveMesh(std::size_t quads, std::size_t parts) { cachedMesh.Reserve(quads, parts); }
    // Stores a value that the mesh depends on.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetMeshDirty();
    }

    // A graphic whose mesh is already in world space, untouched by its node's transform.
    virtual bool MeshInWorldSpace() const { return false; }
    // As of the last time that it was drawn.
    bool OnCanvas() const { return onCanvas; }

private:
    friend class DrawListBuilder;

    Color color{1, 1, 1, 1};
    std::shared_ptr<Material> material;
    bool ownsMaterial = false;
    Mesh cachedMesh;
    Rect builtRect;
    bool meshDirty = true;
    bool onCanvas = false;
};

} // namespace engine
