// A model file (glTF 2.0, as .gltf with its buffers inside or as .glb): its meshes with their colours and pictures, and
// the tree of parts that places them. Its right-handed space is mirrored in x to match ours.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/meshes/Mesh3D.h"
#include "engine/scene/Node.h"

inline namespace engine {

class Model3D {
public:
    struct Surface {
        std::shared_ptr<Mesh3D> mesh;
        Color color{1, 1, 1, 1};
        // Empty when the model gives none.
        Sprite texture;
    };

    // One node of the file. Its parent comes earlier in the list, or is -1.
    struct Part {
        std::string name;
        int parent = -1;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        // Into Surfaces(); -1 for a part that only holds others.
        std::vector<int> surfaces;
    };

    // A content path such as "models/butterfly.glb", read once; null, with the problem logged, when it doesn't load.
    static std::shared_ptr<const Model3D> Find(std::string_view path);
    // Throws std::runtime_error with what is wrong.
    static std::shared_ptr<Model3D> Parse(std::string_view bytes, std::string_view name);

    const std::vector<Surface>& Surfaces() const { return surfaces; }
    const std::vector<Part>& Parts() const { return parts; }
    // The first surface of the part with that name, or of the first part that has one when the name is empty.
    const Surface* SurfaceOf(std::string_view partName = {}) const;

    // Copies the tree of parts below a node, each surface on a node of its own with a MeshRenderer. Returns the root.
    Ref<Node> Instantiate(const NodeRef& parent) const;

private:
    std::vector<Surface> surfaces;
    std::vector<Part> parts;
};

} // namespace engine
