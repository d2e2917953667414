/*
 * Collects quads into one vertex list that the parts divide into consecutive runs. Use opens a run
 * and AddQuad extends the last one, so a part's quads are added before the next Use.
 */
#include "engine/render/meshes/Mesh.h"

inline namespace engine {

void Mesh::Clear() {
    vertices.clear();
    parts.clear();
    bounds = {};
}

void Mesh::Reserve(std::size_t quads, std::size_t partCount) {
    vertices.reserve(4 * quads);
    parts.reserve(partCount);
}

void Mesh::Use(std::shared_ptr<const Texture> texture, std::shared_ptr<const Material> material, bool opaque) {
    // Drops a part that got no vertices, which may let the new one carry on the part before it.
    if (!parts.empty() && parts.back().vertexCount == 0) parts.pop_back();
    if (!parts.empty()) {
        const Part& last = parts.back();
        if (last.texture == texture && last.material == material && last.opaque == opaque) return;
    }
    parts.push_back({std::move(texture), std::move(material), opaque, static_cast<std::uint32_t>(vertices.size()), 0});
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Quads added before any Use get a part without a texture.
    if (parts.empty()) Use(nullptr);
    for (const Vertex* corner : {&a, &b, &c, &d}) {
        vertices.push_back(*corner);
        bounds.Encapsulate(corner->position);
        ++parts.back().vertexCount;
    }
}

} // namespace engine
