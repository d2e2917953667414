// A ribbon through points, flat in the xy plane, whose width and colour run from its start to its end.
#pragma once

#include "engine/render/Graphic.h"

inline namespace engine {

class Line : public Graphic {
public:
    const std::vector<Vec3>& Points() const { return points; }
    void SetPoints(const std::vector<Vec3>& value) { Change(points, value); }
    void SetPoint(std::size_t index, Vec3 point) { Change(points.at(index), point); }
    void AddPoint(Vec3 point);
    // Drops points from the end, or adds them at the origin.
    void SetPointCount(std::size_t count);

    void SetWidth(float value) { SetWidths(value, value); }
    void SetWidths(float start, float end);
    void SetColors(const Color& start, const Color& end);
    // Stretched along the line, its left side at the start.
    void SetSprite(const Sprite& value) { Change(sprite, value); }
    void SetWorldSpace(bool value) { Change(worldSpace, value); }

    void Describe(Fields& f) override;

private:
    void BuildMesh(Mesh& mesh) override;
    bool MeshInWorldSpace() const override { return worldSpace; }
    Vertex VertexAt(Vec3 point, float along, Vec2 outward, float across) const;
    void AddFan(Mesh& mesh, Vec3 point, float along, Vec2 from, float angle) const;

    std::vector<Vec3> points;
    float width = 0.1f;
    std::optional<float> endWidth;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    Sprite sprite;
    bool worldSpace = true;
    bool roundCaps = true;
};

} // namespace engine
