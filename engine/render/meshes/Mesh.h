// The triangles of one graphic in its node's space, in parts that each have one texture and one material.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/maths/Rect.h"
#include "engine/core/maths/Vectors.h"
#include "engine/render/Bounds.h"
#include "engine/render/Color32.h"

inline namespace engine {

class Material;
class Texture;

// The one vertex format. A fragment shader receives its fields as vUv, vColor, vAccent and vParams.
struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    // Multiplied by the graphic's colour and its groups' alpha on the way to the shader.
    Color32 color;
    // A second colour, such as an outline's. Only its alpha follows the graphic's.
    Color32 accent;
    // The shader's own. Whatever is passed here rather than in a material does not split a batch.
    Vec4 params{0};
};

class Mesh {
public:
    struct Part {
        std::shared_ptr<const Texture> texture;
        std::shared_ptr<const Material> material;
        bool opaque = false;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
    };

    // Keeps its memory, so that rebuilding allocates nothing.
    void Clear();
    // Makes room for that many quads in that many parts, so that building up to them allocates nothing.
    void Reserve(std::size_t quads, std::size_t partCount);

    // Starts a part. No texture draws plain colour; no material stands for the graphic's own.
    void Use(std::shared_ptr<const Texture> texture, std::shared_ptr<const Material> material = nullptr,
             bool opaque = false);

    // Corners in order around the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) { AddQuad(a, b, c, c); }

    bool Empty() const { return vertices.empty(); }
    std::span<const Part> Parts() const { return parts; }
    // Four for each quad.
    std::span<const Vertex> Vertices() const { return vertices; }
    const Bounds& LocalBounds() const { return bounds; }

private:
    std::vector<Vertex> vertices;
    std::vector<Part> parts;
    Bounds bounds;
};

} // namespace engine
