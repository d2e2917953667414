// Draws a mesh in the lit world, with depth, under the scene's light and in its shadow. Its mesh is a shape built in
// code, a part of a model file, or one given by code. The material's shader is lit (docs/3d.md); values set here are
// this renderer's own and take the place of the material's, so renderers share one material and differ.
#pragma once

#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/render/meshes/Material.h"
#include "engine/render/meshes/Mesh3D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tinted.h"

inline namespace engine {

class MeshRenderer : public Component, public Tinted {
public:
    enum class Shape { None, Box, Quad, Cylinder };

    // The enabled renderers, in the order that they were enabled.
    static const std::vector<Ref<MeshRenderer>>& All();

    // Built on first use from the shape or the model; null when there is neither. Renderers of one shape with the same
    // measures share its mesh, as the parts of a model do, so a pool of like objects holds one mesh and not one each.
    const std::shared_ptr<Mesh3D>& GetMesh();
    void SetMesh(std::shared_ptr<Mesh3D> value);
    // The mesh to draw where a unit of the node's space spans at most `pixels` pixels on the screen: a built box or
    // cylinder takes no more steps round its rounding than can be told apart there, each step's chord within half a
    // pixel of the arc, and never more than its `segments`; any other mesh is drawn as it is.
    const std::shared_ptr<Mesh3D>& MeshAtSize(float pixels);

    // The colour is `_Color`, multiplied into the material's.
    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    // Null draws lit and untextured.
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(std::shared_ptr<Material> value) { material = std::move(value); }

    // This renderer's own values; reading falls back on the material's, then on zero.
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec4 value);
    void SetTexture(std::string_view name, Sprite value);
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    void ClearProperties() { properties.clear(); }
    const Material::PropertyMap& Properties() const { return properties; }

    // The picture on the mesh's face, `_FaceTex`.
    void SetFace(Sprite sprite) { SetTexture("_FaceTex", std::move(sprite)); }

    // What a model gives its part, which the colour and `_MainTex` build on: white and none otherwise.
    Color ModelColor() const { return modelColor; }
    const Sprite& ModelTexture() const { return modelTexture; }

    Bounds WorldBounds();
    // Drawn blended and without writing depth.
    bool IsTransparent() const;

    void Describe(Fields& f) override;
    void OnFieldsChanged() override {
        builtMesh = nullptr;
        sizedMesh = nullptr;
    }

    Shape shape = Shape::None;
    Vec3 size{1};
    // The rounding of a box's edges, or a cylinder's radius.
    float radius = 0.1f;
    int segments = 2;
    // A box or cylinder that rests on something and is seen only from above leaves out its underside: the triangles
    // that face down, which the software renderer would still shade and turn away one by one.
    bool bottom = true;
    // A box with something laid flat on its top leaves out the middle of the top that it hides: its size across x and
    // z, as far as the top is flat. A quad leaves out as much of its middle (across its x and y) where something
    // standing on it hides it. A cylinder has none.
    Vec2 opening{0};
    // A model file in the content, and the name of its part; the first part with a mesh when none is named.
    std::string model;
    std::string part;
    bool castShadows = true;
    bool receiveShadows = true;

private:
    void OnEnable() override;
    void OnDisable() override;

    Color color{1, 1, 1, 1};
    std::shared_ptr<Material> material;
    Material::PropertyMap properties;
    std::shared_ptr<Mesh3D> givenMesh;
    std::shared_ptr<Mesh3D> builtMesh;
    // The coarser mesh last drawn in place of the built one, and its steps.
    std::shared_ptr<Mesh3D> sizedMesh;
    int sizedSteps = 0;
    Color modelColor{1, 1, 1, 1};
    Sprite modelTexture;
};

} // namespace engine
