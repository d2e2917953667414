// Triangles with normals for the lit world: built in code or loaded from a model file. Shared between renderers and
// colliders, and uploaded to the graphics card when first drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Fingerprint.h"
#include "engine/core/maths/Vectors.h"
#include "engine/render/Bounds.h"

inline namespace engine {

struct Vertex3D {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    // 1 on the face that shows a picture (`_FaceTex`), 0 elsewhere.
    float face = 0;
};

class Mesh3D {
public:
    // A box with rounded edges and corners, centred on the origin. Its top (+y) is the picture's face, with uv (0, 0)
    // at its -x, +z corner. `segments` steps round each edge. Without its `bottom` the triangles that face down (-y)
    // are left out: those of the bottom and of the edges' lower halves. An `opening` (across x and z) leaves that
    // much of the middle of the top out, as far as the top is flat: for a box with something laid on it that hides it.
    static std::shared_ptr<Mesh3D> RoundedBox(Vec3 size, float radius, int segments = 2, bool bottom = true,
                                              Vec2 opening = Vec2(0));
    // A rectangle in the xy plane facing -z, its uv (0, 0) at the top left, all of it face. An `opening` leaves that
    // much of its middle out: for a ground with something standing on it that hides it.
    static std::shared_ptr<Mesh3D> Quad(Vec2 size, Vec2 opening = Vec2(0));
    // Upright along y, centred on the origin, with caps; the top cap is the face. Without its `bottom`, no bottom cap.
    static std::shared_ptr<Mesh3D> Cylinder(float radius, float height, int sides = 24, bool bottom = true);

    // Triangles wind so that the cross product of their edges points out: AddTriangle takes them as given, and
    // AddOutward turns them to agree with their vertices' normals.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddOutward(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    std::uint32_t AddVertex(const Vertex3D& vertex);
    // Normals of length one from the triangles, shared where vertices are.
    void ComputeNormals();
    // Leaves out the vertices that no triangle uses and makes those alike in every field one, in the order that the
    // triangles first use them: the graphics card shades each vertex once however many triangles meet there.
    void ShareVertices();

    const std::vector<Vertex3D>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const Bounds& LocalBounds() const { return bounds; }
    // New whenever the triangles change, so that what was uploaded is replaced; no other mesh has it.
    std::int64_t Version() const { return version; }
    std::string name;

private:
    std::vector<Vertex3D> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    std::int64_t version = NewStamp();
};

} // namespace engine
