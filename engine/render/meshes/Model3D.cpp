/*
 * Turns glTF bytes into a tree of parts and a flat list of coloured, optionally textured surfaces,
 * then builds live nodes from them. Find reads a file and keeps the outcome by path; Parse decodes
 * the pictures, makes a mesh for each primitive through BuildMesh and Accessor, and walks the
 * file's nodes into parts. Parts refer to surfaces and to their parent by index, so the order of
 * both lists matters. Positions, normals, winding and rotations are mirrored in x together, and a
 * change to one needs the others to follow. Instantiate goes over the finished parts once, leaning
 * on parents coming first.
 */
#include "engine/render/meshes/Model3D.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include "engine/content/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

inline namespace engine {

namespace {

// Pictures inside a model decode as every other picture does.
bool DecodeImage(tinygltf::Image* image, int, std::string* error, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    const std::optional<Bitmap> bitmap =
        Bitmap::Decode(std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)));
    // An error returned here reaches Parse through the loader's error text when the loader gives
    // up on the file.
    if (!bitmap) {
        if (error) *error = "a picture is neither PNG nor JPEG";
        return false;
    }
    image->width = bitmap->Width();
    image->height = bitmap->Height();
    // Four bytes a pixel is what the copy below writes and what Parse checks for before it takes
    // the picture. A 2 by 3 picture gives 2 * 3 * 4 = 24 bytes.
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    const auto* first = reinterpret_cast<const unsigned char*>(bitmap->Data());
    // The width is widened before the multiplication, so the byte count is worked out in ptrdiff_t
    // and not in int.
    image->image.assign(first, first + static_cast<std::ptrdiff_t>(bitmap->Width()) * bitmap->Height() * 4);
    return true;
}

// Model files name their resources by URI; only those inside the file are followed.
bool RefuseFile(std::vector<unsigned char>*, std::string* error, const std::string& path, void*) {
    if (error) *error = "the model names an outside file: " + path;
    return false;
}

// Answers that no file exists, whatever path the loader asks about, so that a lookup on disk finds
// nothing.
bool NoFile(const std::string&, void*) {
    return false;
}

// Hands the path back unexpanded: no home directory or environment variable is filled in.
std::string Identity(const std::string& path, void*) {
    return path;
}

// A checked view of one glTF accessor. The constructor follows accessor, buffer view and buffer,
// and throws if a link is missing or the elements don't fit; the readers then compute addresses
// without checking the element number, so callers must stay below Count(). It borrows the model's
// bytes and must not outlive the model.
class Accessor {
public:
    Accessor(const tinygltf::Model& model, int index, int components) {
        if (index < 0 || index >= std::ssize(model.accessors)) throw std::runtime_error("an accessor is missing");
        const tinygltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(index)];
        if (accessor.bufferView < 0 || accessor.bufferView >= std::ssize(model.bufferViews))
            throw std::runtime_error("an accessor has no data");
        const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        if (view.buffer < 0 || view.buffer >= std::ssize(model.buffers))
            throw std::runtime_error("a buffer is missing");
        const std::vector<unsigned char>& buffer = model.buffers[static_cast<std::size_t>(view.buffer)].data;
        type = accessor.componentType;
        const int elementSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(type));
        const int width = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        // The caller says how many components it will read, such as 3 for a position or 1 for an
        // index. A file that declares another number is refused here, since the readers step by
        // component without looking again.
        if (elementSize <= 0 || width != components) throw std::runtime_error("an accessor has the wrong shape");
        count = accessor.count;
        // A stride of zero means tightly packed elements: three floats are then 12 bytes apart.
        // Otherwise the view's stride holds, as when positions and normals are interleaved.
        stride = view.byteStride != 0 ? view.byteStride : static_cast<std::size_t>(elementSize * components);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own size, not a full stride. Three positions at a stride
        // of 32 span 2 * 32 + 12 = 76 bytes, so data that ends right after the last position is
        // accepted. The count of zero is handled apart because count - 1 would wrap round, being
        // unsigned.
        const std::size_t span =
            count == 0 ? 0 : (count - 1) * stride + static_cast<std::size_t>(elementSize * components);
        // Two limits are checked from two origins: `start` counts from the beginning of the
        // buffer, the accessor's own offset from the beginning of its view.
        if (start + span > buffer.size() || accessor.byteOffset + span > view.byteLength)
            throw std::runtime_error("an accessor reaches past its buffer");
        data = buffer.data() + start;
    }

    std::size_t Count() const { return count; }

    float Float(std::size_t element, int component) const {
        if (type != TINYGLTF_COMPONENT_TYPE_FLOAT) throw std::runtime_error("a vertex attribute is not float");
        float value = 0;
        // Copied bytewise because the file's offsets need not put the value at an address aligned
        // for a float.
        std::memcpy(&value, data + element * stride + static_cast<std::size_t>(component) * sizeof(float),
                    sizeof value);
        return value;
    }

    // Widens the three unsigned index types to 32 bits. The type is looked at on each read, so an
    // accessor of another type can be constructed and throws only when an index is asked for.
    std::uint32_t Index(std::size_t element) const {
        const unsigned char* at = data + element * stride;
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return *at;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t value = 0;
                std::memcpy(&value, at, sizeof value);
                return value;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                std::uint32_t value = 0;
                std::memcpy(&value, at, sizeof value);
                return value;
            }
            default:
                throw std::runtime_error("indices are not unsigned integers");
        }
    }

private:
    const unsigned char* data = nullptr;
    std::size_t count = 0;
    std::size_t stride = 0;
    int type = 0;
};

// Gives -1 for an attribute that the primitive lacks. BuildMesh takes that as an error for
// positions and as leave to go without for normals and uvs.
int Attribute(const tinygltf::Primitive& primitive, const char* name) {
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? -1 : found->second;
}

// Builds one mesh from one primitive, or throws if its data can't be used. Vertices are added one
// for one in the file's order, so the file's indices hold for the mesh unchanged.
std::shared_ptr<Mesh3D> BuildMesh(const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                                  const std::string& name) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw std::runtime_error("only triangles are drawn");
    const int positionIndex = Attribute(primitive, "POSITION");
    if (positionIndex < 0) throw std::runtime_error("a mesh has no positions");
    const Accessor positions(model, positionIndex, 3);
    const int normalIndex = Attribute(primitive, "NORMAL");
    const int uvIndex = Attribute(primitive, "TEXCOORD_0");
    const std::optional<Accessor> normals =
        normalIndex >= 0 ? std::optional(Accessor(model, normalIndex, 3)) : std::nullopt;
    const std::optional<Accessor> uvs = uvIndex >= 0 ? std::optional(Accessor(model, uvIndex, 2)) : std::nullopt;
    // The loop below reads all three attributes with the same element number, so a shorter one
    // would be read beyond the span that its Accessor checked.
    if ((normals && normals->Count() != positions.Count()) || (uvs && uvs->Count() != positions.Count()))
        throw std::runtime_error("a mesh's attributes differ in length");

    auto mesh = std::make_shared<Mesh3D>();
    mesh->name = name;
    for (std::size_t i = 0; i < positions.Count(); ++i) {
        Vertex3D vertex;
        // Negating x takes the model into the mirrored space that the parts' positions and
        // rotations are put in as well. The normal gets the same change so that it still fits its
        // surface.
        vertex.position = {-positions.Float(i, 0), positions.Float(i, 1), positions.Float(i, 2)};
        if (normals) vertex.normal = {-normals->Float(i, 0), normals->Float(i, 1), normals->Float(i, 2)};
        if (uvs) vertex.uv = {uvs->Float(i, 0), uvs->Float(i, 1)};
        mesh->AddVertex(vertex);
    }
    const auto vertexCount = static_cast<std::uint32_t>(positions.Count());
    std::vector<std::uint32_t> indices;
    if (primitive.indices >= 0) {
        const Accessor list(model, primitive.indices, 1);
        for (std::size_t i = 0; i < list.Count(); ++i) indices.push_back(list.Index(i));
    } else {
        // Without an index list the vertices form triangles in the order they come: 0, 1, 2, then
        // 3, 4, 5.
        for (std::uint32_t i = 0; i < vertexCount; ++i) indices.push_back(i);
    }
    if (indices.size() % 3 != 0) throw std::runtime_error("a mesh has a broken triangle");
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // Indices come straight from the file and are checked against the vertices before the mesh
        // gets them.
        if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount)
            throw std::runtime_error("a triangle names a missing vertex");
        // Mirroring turns the winding over.
        mesh->AddTriangle(indices[i], indices[i + 2], indices[i + 1]);
    }
    // Has to wait until the triangles are in, since the normals are worked out from them. Until
    // then each vertex holds the default normal, straight up.
    if (!normals) mesh->ComputeNormals();
    return mesh;
}

} // namespace

// Loads a model on the first request for its path and hands out the same shared one afterwards.
// The result is null if the file is missing or can't be used.
std::shared_ptr<const Model3D> Model3D::Find(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const Model3D>, std::less<>> loaded;
    const auto known = loaded.find(path);
    if (known != loaded.end()) return known->second;
    std::shared_ptr<const Model3D> model;
    try {
        const std::optional<std::string> bytes = ReadFile(Content::Directory() / path);
        if (!bytes) throw std::runtime_error("the file is missing");
        model = Parse(*bytes, path);
    } catch (const std::runtime_error& error) {
        Log::Error("Model {}: {}", path, error.what());
    }
    // A failure is stored too, as null: later calls for that path return null without reading the
    // file or logging again.
    return loaded.emplace(std::string(path), model).first->second;
}

std::shared_ptr<Model3D> Model3D::Parse(std::string_view bytes, std::string_view name) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&DecodeImage, nullptr);
    loader.SetFsCallbacks({&NoFile, &Identity, &RefuseFile, nullptr, nullptr});
    tinygltf::Model source;
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned>(bytes.size());
    // Binary glTF starts with these four characters; anything else is handed to the JSON reader.
    const bool binary = bytes.starts_with("glTF");
    const bool loaded = binary ? loader.LoadBinaryFromMemory(&source, &error, &warning, data, size, "")
                               : loader.LoadASCIIFromString(&source, &error, &warning, bytes.data(), size, "");
    if (!loaded) throw std::runtime_error(error.empty() ? "the file is not glTF" : error);

    auto model = std::make_shared<Model3D>();
    // One entry for each image in the file, so that a texture's image number can index it
    // directly. Entries for skipped images stay empty, and their surfaces keep just their colour.
    std::vector<Sprite> pictures(source.images.size());
    for (std::size_t i = 0; i < source.images.size(); ++i) {
        const tinygltf::Image& image = source.images[i];
        if (image.width <= 0 || image.image.size() != static_cast<std::size_t>(image.width) * image.height * 4)
            continue;
        Bitmap bitmap(image.width, image.height);
        std::memcpy(bitmap.Data(), image.image.data(), image.image.size());
        pictures[i] = Sprite::Create(Texture::Create(bitmap));
    }

    // Surfaces by mesh, in the order of the file's meshes and their primitives.
    std::vector<std::vector<int>> surfacesOfMesh(source.meshes.size());
    for (std::size_t m = 0; m < source.meshes.size(); ++m) {
        const tinygltf::Mesh& mesh = source.meshes[m];
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            Surface surface;
            surface.mesh = BuildMesh(source, primitive, mesh.name.empty() ? std::string(name) : mesh.name);
            if (primitive.material >= 0 && primitive.material < std::ssize(source.materials)) {
                const tinygltf::PbrMetallicRoughness& pbr =
                    source.materials[static_cast<std::size_t>(primitive.material)].pbrMetallicRoughness;
                if (pbr.baseColorFactor.size() == 4)
                    surface.color = {
                        static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
                        static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3])};
                const int texture = pbr.baseColorTexture.index;
                if (texture >= 0 && texture < std::ssize(source.textures)) {
                    const int image = source.textures[static_cast<std::size_t>(texture)].source;
                    if (image >= 0 && image < std::ssize(pictures))
                        surface.texture = pictures[static_cast<std::size_t>(image)];
                }
            }
            // The surface's index is its place in the flat list, taken before it is pushed. With
            // two primitives in the first mesh and one in the second, the lists are {0, 1} and
            // {2}. Nodes that use the same mesh thus share its surfaces.
            surfacesOfMesh[m].push_back(static_cast<int>(model->surfaces.size()));
            model->surfaces.push_back(std::move(surface));
        }
    }

    // The parts in the order of a walk from the scene's roots, so that a parent comes before its children.
    std::vector<int> roots;
    const int sceneIndex = source.defaultScene >= 0 ? source.defaultScene : 0;
    if (sceneIndex < std::ssize(source.scenes)) roots = source.scenes[static_cast<std::size_t>(sceneIndex)].nodes;
    std::vector<bool> visited(source.nodes.size());
    const auto visit = [&](const auto& self, int index, int parent) -> void {
        // A node may be reached only once. This stops a loop of children from recursing for ever,
        // and also refuses a node with two parents or one listed twice among the roots.
        if (index < 0 || index >= std::ssize(source.nodes) || visited[static_cast<std::size_t>(index)])
            throw std::runtime_error("the tree of nodes is broken");
        visited[static_cast<std::size_t>(index)] = true;
        const tinygltf::Node& node = source.nodes[static_cast<std::size_t>(index)];
        Part part{.name = node.name, .parent = parent};
        if (node.matrix.size() == 16) {
            Mat4 matrix;
            for (int i = 0; i < 16; ++i)
                matrix[i / 4][i % 4] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
            Vec3 skew;
            Vec4 perspective;
            // Skew and perspective are dropped, as a part holds only position, rotation and scale.
            glm::decompose(matrix, part.scale, part.rotation, part.position, skew, perspective);
        } else {
            if (node.translation.size() == 3)
                part.position = {node.translation[0], node.translation[1], node.translation[2]};
            // The file stores x, y, z, w, while Quat is given w first, hence element 3 in front.
            if (node.rotation.size() == 4)
                part.rotation = Quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                     static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
            if (node.scale.size() == 3) part.scale = {node.scale[0], node.scale[1], node.scale[2]};
        }
        // Mirrored in x: the position's x, and the rotation's turns about y and z, change sign.
        part.position.x = -part.position.x;
        // A turn about y stored as (w 0.7, y 0.7) becomes (w 0.7, y -0.7), the opposite way round;
        // a turn about x is kept. Scale needs no change, since mirroring along an axis leaves the
        // stretch along each axis as it was.
        part.rotation = Quat(part.rotation.w, part.rotation.x, -part.rotation.y, -part.rotation.z);
        if (node.mesh >= 0 && node.mesh < std::ssize(surfacesOfMesh))
            part.surfaces = surfacesOfMesh[static_cast<std::size_t>(node.mesh)];
        // Taken before the push, so it is this part's own index. The children are visited after it
        // and get a higher one.
        const int selfIndex = static_cast<int>(model->parts.size());
        model->parts.push_back(std::move(part));
        for (const int child : node.children) self(self, child, selfIndex);
    };
    if (source.scenes.empty()) {
        // Without a scene, every node that is no one's child is a root.
        std::vector<bool> isChild(source.nodes.size());
        for (const tinygltf::Node& node : source.nodes)
            for (const int child : node.children)
                if (child >= 0 && child < std::ssize(isChild)) isChild[static_cast<std::size_t>(child)] = true;
        for (int i = 0; i < std::ssize(source.nodes); ++i)
            if (!isChild[static_cast<std::size_t>(i)]) roots.push_back(i);
    }
    for (const int root : roots) visit(visit, root, -1);
    if (model->surfaces.empty()) throw std::runtime_error("the model has no mesh");
    return model;
}

// Finds the first surface of the first part, in walk order, that has the name and carries a
// surface; an empty name accepts any part. With an empty name and no such part, the first surface
// of the model serves. A name that isn't matched gives null. The pointer leads into this model and
// is good only while the model lives.
const Model3D::Surface* Model3D::SurfaceOf(std::string_view partName) const {
    for (const Part& part : parts) {
        if (!part.surfaces.empty() && (partName.empty() || part.name == partName))
            return &surfaces[static_cast<std::size_t>(part.surfaces.front())];
    }
    return partName.empty() && !surfaces.empty() ? &surfaces.front() : nullptr;
}

// Creates a fresh set of nodes at each call, while the meshes and textures are shared with the
// model and its other instances.
Ref<Node> Model3D::Instantiate(const NodeRef& parent) const {
    const Ref<Node> root = Node::Create("Model", parent);
    std::vector<Ref<Node>> made;
    for (const Part& part : parts) {
        // `made` runs parallel to `parts`, and a parent's index is lower than its child's, so the
        // parent's node already exists here.
        const Ref<Node> holder = part.parent < 0 ? root : made[static_cast<std::size_t>(part.parent)];
        const Ref<Node> node = Node::Create(part.name.empty() ? "Part" : part.name, holder);
        node->SetLocalPosition(part.position);
        node->SetLocalRotation(part.rotation);
        node->SetLocalScale(part.scale);
        for (const int index : part.surfaces) {
            const Surface& surface = surfaces[static_cast<std::size_t>(index)];
            // A part with a single surface carries the renderer itself. With several, each surface
            // gets a child node of its own, which keeps the default transform and so moves with
            // the part.
            const Ref<Node> target = part.surfaces.size() == 1 ? node : Node::Create(surface.mesh->name, node);
            const Ref<MeshRenderer> renderer = target->Add<MeshRenderer>();
            renderer->SetMesh(surface.mesh);
            renderer->SetColor(surface.color);
            if (surface.texture) renderer->SetTexture("_MainTex", surface.texture);
        }
        made.push_back(node);
    }
    return root;
}

} // namespace engine
