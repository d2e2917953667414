// Draws the lit meshes of a pass with depth, their outlines, and the light's shadow map before them. What it creates
// goes with the context.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

inline namespace engine {

class Material;
class Mesh3D;
class TextureCache;

class MeshPainter {
public:
    MeshPainter();

    // Once a frame, before the passes; does nothing without a light that casts shadows.
    void DrawShadows(const DrawList& list);
    // Leaves depth off, and the vertex state as it was.
    void DrawPass(const DrawList& list, const DrawList::Pass& pass, TextureCache& textures);

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh3D> source;
        unsigned vertexArray = 0;
        unsigned buffers[2]{};
        int version = -1;
        int indexCount = 0;
    };

    const GpuMesh& Upload(const std::shared_ptr<Mesh3D>& mesh);
    unsigned ProgramOf(const Material* material);
    void SetLight(unsigned program, const Mat4& viewProjection, Vec3 eye);
    void SetProperties(unsigned program, const MeshRenderer& renderer, TextureCache& textures);
    void ReleaseUnused();

    std::unordered_map<const Mesh3D*, GpuMesh> meshes;
    std::map<std::string, unsigned> programs;
    unsigned shadowProgram = 0;
    unsigned outlineProgram = 0;
    unsigned shadowFramebuffer = 0;
    unsigned shadowTexture = 0;
    int shadowSize = 0;
    bool hasShadows = false;
    Mat4 shadowViewProjection{1};
    // What the shadow map was drawn from: a still scene draws it once.
    std::vector<float> shadowScene;
    std::vector<float> drawnShadowScene;
};

} // namespace engine
