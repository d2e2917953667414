// Draws the lit meshes of a pass with depth, their outlines, and the light's shadow map before them. What it creates
// goes with the context.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/maths/Vectors.h"
#include "engine/render/Bounds.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Idle.h"

inline namespace engine {

class Fingerprint;
class Handover;
class Material;
class Mesh3D;
class TextureCache;

class MeshPainter {
public:
    explicit MeshPainter(Handover& handover);

    // Once a frame, before the passes; does nothing without a light that casts shadows.
    void DrawShadows(const DrawList& list);
    // Leaves depth off, and the vertex state as it was. Nothing is drawn in the hidden rects, in the target's
    // whole pixels, which what comes after the pass paints over. Whether it drew a mesh.
    bool DrawPass(const DrawList& list, const DrawList::Pass& pass, TextureCache& textures,
                  std::span<const Rect> hidden = {});
    // One mesh below a canvas, over what is drawn already: the camera's view, or for the overlay the screen's pixels
    // with depth along z. It casts and takes no shadow and has no outline. Leaves depth off as DrawPass does.
    void DrawOnCanvas(const DrawnMesh& drawn, const Ref<Camera>& camera, TextureCache& textures);

    // All that DrawPass and DrawOnCanvas read of the list and the scene but the camera and the hidden rects: what they
    // draw is the same when it is. The pictures that they would draw are counted as drawn.
    void AddTo(Fingerprint& fingerprint, const DrawList& list, const DrawList::Pass& pass, TextureCache& textures);
    void AddTo(Fingerprint& fingerprint, const DrawnMesh& drawn, bool shadowsFall, TextureCache& textures);
    // Called as a frame begins to be drawn: deletes the programs of the materials that have not been drawn with for a
    // while, which are linked again if they are drawn again.
    void ReleaseIdle();

    // How many pixels a unit of a mesh's space spans on the screen at most, for the detail it is drawn with.
    static float PixelsPerUnit(const Bounds& local, const Mat4& modelToClip, const Rect& viewport);
    // Whether a mesh of these local bounds may reach a pixel of the viewport: not when the bounds lie wholly beyond
    // one side of the camera's view, nor wholly inside one of the hidden rects (in the viewport's pixels), where the
    // depth test turns every fragment away. A pass leaves out the meshes that may not.
    static bool MayShow(const Bounds& local, const Mat4& modelToClip, const Rect& viewport,
                        std::span<const Rect> hidden);

private:
    // What each drawn mesh gives its shader through the instance buffer.
    struct Instance {
        Mat4 model{1};
        Vec4 color{1};
        Vec4 mainRect{0, 1, 1, -1};
        Vec4 faceRect{0, 1, 1, -1};
        Vec4 params{1, 0, 1, 0};
    };

    struct GpuMesh {
        std::weak_ptr<const Mesh3D> source;
        unsigned vertexArray = 0;
        unsigned buffers[2]{};
        std::int64_t version = -1;
        int indexCount = 0;
        // The mesh's own instance buffer and what it holds: a still scene draws from what it sent before.
        unsigned instanceBuffer = 0;
        std::vector<Instance> sentInstances;
    };

    // The uniforms that the pass gives every program it draws with, the light's and the camera's among them.
    enum Uniform {
        ViewProjection,
        ShadowViewProjection,
        CameraPosition,
        LightDirection,
        LightColor,
        Ambient,
        ShadowStrength,
        TimeNow,
        ScreenSize,
        OutlinePass,
        ShadowMap,
        MainTexture,
        FaceTexture,
        UniformCount
    };
    // A program keeps the values it was given, so each is sent again only when it differs from the last one sent.
    struct ProgramUniforms {
        std::array<int, UniformCount> at{};
        std::array<std::array<float, 16>, UniformCount> sent{};
        std::array<bool, UniformCount> known{};
    };

    // What a mesh's program takes in. Software OpenGL runs every branch of a shader for every pixel, so the lit
    // shader is built for each kind of mesh it draws, without the pictures that it has not and without the shadows
    // that don't fall on it.
    struct Variant {
        bool mainTexture = true;
        bool faceTexture = true;
        bool receivesShadows = true;
    };

    // Texels of the shadow map, from `min` up to but not including `max`.
    struct TexelRect {
        Int2 min{0};
        Int2 max{0};

        bool Empty() const { return min.x >= max.x || min.y >= max.y; }
        bool Meets(const TexelRect& other) const;
        TexelRect Around(const TexelRect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    };

    // A caster as it was last drawn into the shadow map.
    struct DrawnCaster {
        MeshRenderer* renderer = nullptr;
        Mat4 world{1};
        std::int64_t meshVersion = -1;
        TexelRect texels;
    };

    void HideFromDepth(std::span<const Rect> hidden, const Rect& viewport);
    static void ClearEdge(int size);
    // Every texel that the mesh's triangles may reach, and one more each way.
    static TexelRect TexelsOf(const Bounds& local, const Mat4& modelToLight, int size);
    // Where the casters differ from those drawn into the map: where one came, went, moved or changed, its old and
    // its new texels.
    std::vector<TexelRect> ChangedTexels(const std::vector<DrawnCaster>& now) const;
    void DrawCasters(const std::vector<DrawnCaster>& casters, std::span<const TexelRect> rects);
    GpuMesh& Upload(const std::shared_ptr<Mesh3D>& mesh);
    unsigned ProgramOf(const Material* material, const Variant& variant);
    // The shadows fall when a light casts them this frame.
    static Variant VariantOf(const MeshRenderer& renderer, bool shadowsFall);
    void SetLight(unsigned program, const Mat4& viewProjection, Vec3 eye);
    void Send(unsigned program, Uniform uniform, std::span<const float> values);
    void Send(unsigned program, Uniform uniform, float value) { Send(program, uniform, std::span(&value, 1)); }
    static Instance InstanceOf(MeshRenderer& renderer);
    static bool DrawsAlone(const MeshRenderer& renderer);
    // The pictures and the material's values; a renderer drawn alone adds its own.
    void SetUniforms(unsigned program, MeshRenderer& renderer, bool withOwn, TextureCache& textures);
    // Draws what has been put in `instances`, and empties it.
    void DrawInstances(GpuMesh& mesh);
    void ReleaseUnused();
    void FreeShadowMap();

    std::unordered_map<const Mesh3D*, GpuMesh> meshes;
    struct Linked {
        unsigned program = 0;
        LastUse used;
    };

    std::map<std::string, Linked> programs;
    // The frames drawn, for the programs' last use.
    std::int64_t frame = 0;
    std::unordered_map<unsigned, ProgramUniforms> uniforms;
    std::vector<Instance> instances;
    // The pass's meshes that may reach a pixel.
    std::vector<const DrawnMesh*> shown;
    // The mesh each of `shown` is drawn with, coarser where it is seen small.
    std::vector<std::shared_ptr<Mesh3D>> shownMeshes;
    // Through which the shadow map's passes are flushed.
    Handover& handover;
    unsigned shadowProgram = 0;
    unsigned outlineProgram = 0;
    unsigned nearProgram = 0;
    unsigned nearBuffer = 0;
    unsigned nearArray = 0;
    std::vector<Vec2> nearCorners;
    unsigned shadowFramebuffer = 0;
    unsigned shadowTexture = 0;
    int shadowSize = 0;
    bool hasShadows = false;
    Mat4 shadowViewProjection{1};
    // What the shadow map was drawn from: a still scene draws it once.
    std::optional<std::uint64_t> drawnShadowScene;
    // The light's matrix and the map's size that the map was drawn with, and its casters in the order of their
    // renderers: a caster that moves has only its old and new texels drawn again.
    std::optional<std::uint64_t> drawnShadowLight;
    std::vector<DrawnCaster> drawnCasters;
};

} // namespace engine
