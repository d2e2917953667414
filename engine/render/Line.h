// A ribbon through points, flat in the xy plane, whose width and colour run from its start to its end.
#pragma once

#include <utility>
#include <vector>

#include "engine/render/Graphic.h"

inline namespace engine {

class Line : public Graphic {
public:
    void Describe(Fields& f) override;

    const std::vector<Vec3>& Points() const { return points; }
    void SetPoints(std::vector<Vec3> value) {
        points = std::move(value);
        SetMeshDirty();
    }
    // Scales the width along the whole line, ends included.
    float WidthMultiplier() const { return widthMultiplier; }
    void SetWidthMultiplier(float value) {
        widthMultiplier = value;
        SetMeshDirty();
    }
    void SetColors(Color start, Color end) {
        startColor = start;
        endColor = end;
        SetMeshDirty();
    }

private:
    void BuildMesh(Mesh& mesh) override;
    bool MeshInWorldSpace() const override { return worldSpace; }
    Vertex VertexAt(Vec3 point, float along, Vec2 outward, float across) const;
    void AddFan(Mesh& mesh, Vec3 point, float along, Vec2 from, float angle) const;

    std::vector<Vec3> points;
    float width = 0.1f;
    std::optional<float> endWidth;
    float widthMultiplier = 1;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    // Stretched along the line, its left side at the start.
    Sprite sprite;
    bool worldSpace = true;
    bool roundCaps = true;
};

} // namespace engine
