/*
 * Draws the 3D meshes of a draw list with OpenGL ES: first the light's shadow map, then each
 * camera pass, and single meshes among the graphics of a canvas. DrawShadows comes before AddTo
 * and DrawPass in a frame, because they read the shadow state that it leaves. A draw picks a
 * program by material and variant, sends its uniforms, uploads the mesh if it has changed, gathers
 * instances in a shared list and issues one instanced call, which empties the list. Programs,
 * uniform values, mesh buffers and the shadow map are kept between frames and renewed only when
 * what they came from changes.
 */
#include "engine/render/gl/MeshPainter.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/content/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Fingerprint.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Handover.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/meshes/Material.h"
#include "engine/render/meshes/Mesh3D.h"
#include "engine/scene/Node.h"

inline namespace engine {

namespace {

// The texture unit kept for the shadow map. SetUniforms gives units 0 and 1 to the main and face
// pictures and 2 to 6 to a material's other pictures, so none of them displaces the map.
constexpr GLint ShadowUnit = 7;

// Each mesh that is drawn is an instance: its node's matrix, its colour, the rectangles of its pictures in their
// textures and its fade, intensity, face scale and whether it has a face (for the outline, its width).
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in float face;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iMainRect;
layout(location = 10) in vec4 iFaceRect;
layout(location = 11) in vec4 iParams;
uniform mat4 uViewProjection, uShadowViewProjection;
uniform vec3 uLightDirection, uCameraPosition, uLightColor, uAmbient;
// 1 for the outline pass; the screen's size in pixels.
uniform float uOutlinePass;
uniform vec2 uScreen;
out vec3 vNormal, vWorld;
out vec2 vUv;
out float vFace;
// Where the point falls in the shadow map and its depth there, from 0 to 1: the light's projection is orthographic.
out vec3 vShadowPosition;
// How much of the light falls on the surface, and a soft shine where it glances off towards the eye: worked out at
// the corners, which costs far less than at every pixel, and is exact on flat faces.
out float vDiffuse, vSheen;
// For a mesh of one colour, its colour lit but for the shadow, with its alpha: what every light gives, and what the
// sun adds where no shadow falls. Each is linear in the two above, so it is the same worked out at the corners.
out vec3 vAmbientLit, vSunLit;
flat out vec4 vColor, vMainRect, vFaceRect, vParams;
void main() {
    vec4 world = iModel * vec4(position, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(transpose(inverse(mat3(iModel))) * normal);
    vUv = uv;
    vFace = face;
    vColor = iColor;
    vMainRect = iMainRect;
    vFaceRect = iFaceRect;
    vParams = iParams;
    vShadowPosition = (uShadowViewProjection * world).xyz * 0.5 + 0.5;
    vec3 halfway = normalize(normalize(uCameraPosition - world.xyz) - uLightDirection);
    vSheen = pow(max(dot(vNormal, halfway), 0.0), 20.0) * 0.22;
    vDiffuse = max(dot(vNormal, -uLightDirection), 0.0);
    float alpha = iColor.a * iParams.x;
    vAmbientLit = (iColor.rgb * uAmbient + vec3(iParams.y * 0.3)) * alpha;
    vSunLit = (iColor.rgb * vDiffuse + vSheen) * uLightColor * alpha;
    vec4 clip = uViewProjection * world;
    if (uOutlinePass > 0.5) {
        vec2 across = (uViewProjection * vec4(vNormal, 0.0)).xy;
        float length = max(length(across), 1e-6);
        clip.xy += across / length * iParams.x * 2.0 / uScreen * clip.w;
    }
    gl_Position = clip;
})";

constexpr const char* FragmentPrelude = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vNormal, vWorld;
in vec2 vUv;
in float vFace;
in vec3 vShadowPosition;
in float vDiffuse, vSheen;
in vec3 vAmbientLit, vSunLit;
flat in vec4 vColor, vMainRect, vFaceRect, vParams;
uniform vec3 uLightDirection, uLightColor, uAmbient, uCameraPosition;
uniform float uShadowStrength, uTime;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;
// 1 in full light, less in shadow; always 1 in the programs of meshes that no shadow falls on (`MeshPainter::Variant`).
float Shadow() {
#ifndef RECEIVES_SHADOWS
    return 1.0;
#else
    // Beside the map's box the look falls on its edge, which is kept clear, and before it the depth is clamped to
    // the map's nearest: in full light either way, with no test of each side. Beyond the box is in light too.
    if (vShadowPosition.z > 1.0) return 1.0;
    // The map is filtered, so one look softens the edge over four of its texels.
    return mix(1.0, texture(uShadowMap, vShadowPosition), uShadowStrength);
#endif
}
vec3 SurfaceNormal() {
    vec3 n = normalize(vNormal);
    return gl_FrontFacing ? n : -n;
}
// A colour under the light: ambient everywhere, the light's own where it falls, with the sheen.
vec3 Lit(vec3 albedo) {
    // A side turned away from the light needs no look into the shadow map.
    float shadow = vDiffuse > 0.0 ? Shadow() : 1.0;
    return albedo * (uAmbient + uLightColor * (vDiffuse * shadow)) + uLightColor * (vSheen * shadow);
}
#line 1
)";

// The lit shader of a material that names none: the colour times `_MainTex`, the picture `_FaceTex` on the face at
// `_FaceScale` of its width, `_Intensity` brightening it and `_Fade` fading it out. Without a `_MainTex` the colour
// is the mesh's own (the white picture's texel is 1), and without a `_FaceTex` there is no face.
constexpr const char* LitSource = R"(uniform sampler2D _MainTex, _FaceTex;
void main() {
#if !defined(MAIN_TEXTURE) && !defined(FACE_TEXTURE)
    // One colour all over: lit at the corners, so that a pixel only takes its shadow.
    float shadow = vDiffuse > 0.0 ? Shadow() : 1.0;
    fragColor = vec4(vAmbientLit + vSunLit * shadow, vColor.a * vParams.x);
#else
#ifdef MAIN_TEXTURE
    vec4 base = vColor * texture(_MainTex, vMainRect.xy + vec2(vUv.x, 1.0 - vUv.y) * vMainRect.zw);
#else
    vec4 base = vColor;
#endif
#ifdef FACE_TEXTURE
    if (vFace > 0.5 && vParams.w > 0.5) {
        vec2 p = (vUv - 0.5) / vParams.z + 0.5;
        if (all(greaterThanEqual(p, vec2(0.0))) && all(lessThanEqual(p, vec2(1.0)))) {
            vec4 picture = texture(_FaceTex, vFaceRect.xy + vec2(p.x, 1.0 - p.y) * vFaceRect.zw);
            base.rgb = base.rgb * (1.0 - picture.a) + picture.rgb * base.a;
        }
    }
#endif
    vec3 colour = Lit(base.rgb) + vec3(vParams.y * 0.3);
    float alpha = base.a * vParams.x;
    fragColor = vec4(colour * alpha, alpha);
#endif
})";

// Uses the same attribute locations as the main vertex shader, 0 for the position and 4 to 7 for
// the matrix, so one vertex array serves both the shadow pass and the lit pass.
constexpr const char* ShadowVertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 4) in mat4 iModel;
uniform mat4 uShadowViewProjection;
void main() { gl_Position = uShadowViewProjection * iModel * vec4(position, 1.0); })";

// For the two programs that matter only for their depth, shadows and hidden rects. The colour
// never lands, as both are drawn with the colour mask off.
constexpr const char* EmptyFragmentSource = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); })";

// A hidden rect's corners, already in clip space, on the near plane.
constexpr const char* NearVertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
void main() { gl_Position = vec4(position, -1.0, 1.0); })";

// Follows the prelude like any other fragment source. The colour is multiplied by its alpha, as in
// the lit shader's output.
constexpr const char* OutlineSource = "void main() { fragColor = vec4(vColor.rgb * vColor.a, vColor.a); }";

// The properties that every renderer has, which reach the shader with its instance.
constexpr std::array<std::string_view, 6> InstanceProperties{"_Color",     "_Fade",    "_Intensity",
                                                             "_FaceScale", "_MainTex", "_FaceTex"};

// These names are left out when uniforms are set one by one, and having them doesn't keep a
// renderer from sharing a draw with others. A name added to the list must also be carried by
// Instance, or its value would never reach the shader.
bool IsInstanceProperty(std::string_view name) {
    return std::ranges::find(InstanceProperties, name) != InstanceProperties.end();
}

// The renderer's own property comes first, then the material's, and for `_MainTex` alone the
// picture of the model. An own property of that name that holds no sprite is passed over. An empty
// sprite means that there is no picture, which VariantOf turns into a program without that
// sampling.
Sprite SpriteOf(const MeshRenderer& renderer, std::string_view name) {
    const auto own = renderer.Properties().find(name);
    if (own != renderer.Properties().end()) {
        if (const auto* sprite = std::get_if<Sprite>(&own->second)) return *sprite;
    }
    const Material* material = renderer.SharedMaterial().get();
    if (material && material->Has(name)) return material->GetTexture(name);
    return name == "_MainTex" ? renderer.ModelTexture() : Sprite();
}

// The origin and extent of a sprite in its page, as the shaders use them: origin + (u, 1 - v) *
// extent. Without a sprite it is (0, 1) and (1, -1), which gives back the mesh's own coordinates:
// v = 0.25 becomes 1 - 0.75 = 0.25.
Vec4 RectOf(const Sprite& sprite) {
    const Vec2 origin = sprite ? sprite.Uv({0, 0}) : Vec2(0, 1);
    const Vec2 extent = sprite ? sprite.Uv({1, 1}) - origin : Vec2(1, -1);
    return {origin, extent};
}

const Texture* PageOf(const Sprite& sprite) {
    return sprite ? sprite.Page().get() : nullptr;
}

// Looking a uniform up by name costs more than setting it, and every mesh sets a dozen.
std::unordered_map<GLuint, std::unordered_map<std::string, GLint>> known;

// Keeps the answer even when it is -1, for a name that the program doesn't have, so that such a
// name isn't asked for again. ReleaseIdle erases a program's entry when it deletes the program,
// since OpenGL may hand out the same number again.
GLint At(GLuint program, const char* name) {
    auto& locations = known[program];
    const auto found = locations.find(name);
    if (found != locations.end()) return found->second;
    return locations[name] = glGetUniformLocation(program, name);
}

// In the order of `MeshPainter::Uniform`.
constexpr std::array<const char*, 13> UniformNames{"uViewProjection", "uShadowViewProjection",
                                                   "uCameraPosition", "uLightDirection",
                                                   "uLightColor",     "uAmbient",
                                                   "uShadowStrength", "uTime",
                                                   "uScreen",         "uOutlinePass",
                                                   "uShadowMap",      "_MainTex",
                                                   "_FaceTex"};

std::span<const float> ValuesOf(const Mat4& matrix) {
    return {glm::value_ptr(matrix), 16};
}

std::span<const float> ValuesOf(const Vec3& vector) {
    return {glm::value_ptr(vector), 3};
}

// Triangles wind outward; a mirrored node turns them over.
void CullFor(bool mirrored, GLenum faces) {
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glCullFace(faces);
}

// A negative determinant means that the node's scale turns the mesh inside out, such as a scale of
// (-1, 1, 1). Two negative axes cancel out and count as unmirrored.
bool Mirrored(const Node& node) {
    return glm::determinant(glm::mat3(node.WorldMatrix())) < 0;
}

} // namespace

// Software OpenGL shades every vertex of a draw on the calling thread, seen or not.
bool MeshPainter::MayShow(const Bounds& local, const Mat4& modelToClip, const Rect& viewport,
                          std::span<const Rect> hidden) {
    // Errs on the side of drawing: a mesh with empty bounds, or one with a corner at or behind the
    // eye in the test against hidden rects, is kept. Only a mesh that is certain to leave no pixel
    // gives false.
    if (local.Empty()) return true;
    std::array<Vec4, 8> corners{};
    for (int corner = 0; corner < 8; ++corner) corners[corner] = modelToClip * Vec4(local.Corner(corner), 1);
    // The box is outside when all eight corners lie beyond the same clip plane. The comparison is
    // with w instead of a division by it, so it also holds for corners behind the eye. A box that
    // is outside only by several planes together is kept, which costs a draw but loses nothing.
    for (int axis = 0; axis < 3; ++axis) {
        const auto below = [&](const Vec4& p) { return p[axis] < -p.w; };
        const auto above = [&](const Vec4& p) { return p[axis] > p.w; };
        if (std::ranges::all_of(corners, below) || std::ranges::all_of(corners, above)) return false;
    }
    if (hidden.empty()) return true;
    // Its pixels lie within the box's outline on the screen, when the box lies wholly before the eye.
    Rect outline{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec4& p : corners) {
        if (p.w <= 0) return true;
        const Vec2 pixel = viewport.At((Vec2(p) / p.w + 1.0f) * 0.5f);
        outline = {glm::min(outline.min, pixel), glm::max(outline.max, pixel)};
    }
    // One rect has to contain the whole outline. A mesh that two neighbouring rects cover only
    // between them still counts as showing.
    return std::ranges::none_of(hidden, [&](const Rect& rect) {
        return glm::all(glm::greaterThanEqual(outline.min, rect.min)) &&
               glm::all(glm::lessThanEqual(outline.max, rect.max));
    });
}

// The most pixels that a unit along any of the mesh's axes spans on the screen, at the corners of its bounds; without
// bound where a corner lies behind the eye.
float MeshPainter::PixelsPerUnit(const Bounds& local, const Mat4& modelToClip, const Rect& viewport) {
    if (local.Empty()) return HUGE_VALF;
    const Vec2 half = viewport.Size() * 0.5f;
    float most = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 p = modelToClip * Vec4(local.Corner(corner), 1);
        if (p.w <= 0) return HUGE_VALF;
        for (int axis = 0; axis < 3; ++axis) {
            // A column of the matrix is how far one unit along that axis moves a point in clip
            // space. The quotient rule then gives the move after the division by w. With w = 1, no
            // change in w and a column of (0.01, 0), a viewport 1000 pixels wide gives 0.01 * 500
            // = 5 pixels.
            const Vec4 along = modelToClip[axis];
            const Vec2 moved = (Vec2(along) * p.w - Vec2(p) * along.w) / (p.w * p.w);
            most = std::max(most, glm::length(moved * half));
        }
    }
    return most;
}

// Needs a current OpenGL context, as it links programs and makes buffers at once. These three
// programs stay outside the `programs` map, so ReleaseIdle never deletes them. The vertex array
// for hidden rects is set up once here; HideFromDepth only refills its buffer.
MeshPainter::MeshPainter(Handover& handover)
    : handover(handover),
      shadowProgram(LinkProgram(ShadowVertexSource, EmptyFragmentSource)),
      outlineProgram(LinkProgram(VertexSource, FragmentPrelude + std::string(OutlineSource))),
      nearProgram(LinkProgram(NearVertexSource, EmptyFragmentSource)) {
    glGenBuffers(1, &nearBuffer);
    glGenVertexArrays(1, &nearArray);
    glBindVertexArray(nearArray);
    glBindBuffer(GL_ARRAY_BUFFER, nearBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
    glBindVertexArray(0);
}

// Draws the gathered `instances` with this mesh and empties the list, which all the drawing
// methods share: whoever fills it must draw before the next one fills it. The program, its
// uniforms and the culling must already be set.
void MeshPainter::DrawInstances(GpuMesh& mesh) {
    if (instances.empty()) return;
    const std::size_t bytes = instances.size() * sizeof(Instance);
    // Compared byte by byte with what the buffer last received, so a group in which nothing moved
    // or changed colour is drawn without an upload. The sizes come first, because memcmp reads the
    // full length of both lists.
    if (mesh.sentInstances.size() != instances.size() ||
        std::memcmp(mesh.sentInstances.data(), instances.data(), bytes) != 0) {
        glBindBuffer(GL_ARRAY_BUFFER, mesh.instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), instances.data(), GL_STREAM_DRAW);
        mesh.sentInstances = instances;
    }
    glBindVertexArray(mesh.vertexArray);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    instances.clear();
}

// Returns the mesh's buffers, filled if they are new or the mesh has changed. The mesh must not be
// null. Entries are keyed by address, and a new mesh may get the address of one that is gone: the
// expired `source` reveals that, and the version is reset so that the new contents are uploaded
// into the same buffers.
MeshPainter::GpuMesh& MeshPainter::Upload(const std::shared_ptr<Mesh3D>& mesh) {
    GpuMesh& entry = meshes[mesh.get()];
    if (entry.vertexArray == 0 || entry.source.expired()) {
        if (entry.vertexArray == 0) {
            glGenVertexArrays(1, &entry.vertexArray);
            glGenBuffers(2, entry.buffers);
            glGenBuffers(1, &entry.instanceBuffer);
        }
        entry.source = mesh;
        entry.version = -1;
    }
    if (entry.version == mesh->Version()) return entry;
    entry.version = mesh->Version();
    // The vertex array is bound before the buffers because it records the element buffer and the
    // attribute pointers. Each pointer also remembers the array buffer bound when it is set, which
    // is why the instance buffer is bound between the two groups of attributes.
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Vertices().size() * sizeof(Vertex3D)),
                 mesh->Vertices().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(std::uint32_t)),
                 mesh->Indices().data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint location, GLint count, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, sizeof(Vertex3D),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex3D, position));
    attribute(1, 3, offsetof(Vertex3D, normal));
    attribute(2, 2, offsetof(Vertex3D, uv));
    attribute(3, 1, offsetof(Vertex3D, face));
    glBindBuffer(GL_ARRAY_BUFFER, entry.instanceBuffer);
    const auto perInstance = [](GLuint location, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<const void*>(offset));
        // A divisor of 1 moves these attributes on once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    };
    // A mat4 attribute takes four locations, one for each column, so the model matrix fills 4 to 7
    // and the colour follows at 8.
    for (GLuint column = 0; column < 4; ++column)
        perInstance(4 + column, offsetof(Instance, model) + column * sizeof(Vec4));
    perInstance(8, offsetof(Instance, color));
    perInstance(9, offsetof(Instance, mainRect));
    perInstance(10, offsetof(Instance, faceRect));
    perInstance(11, offsetof(Instance, params));
    entry.indexCount = static_cast<int>(mesh->Indices().size());
    return entry;
}

// Deletes the buffers of meshes that nobody holds any more. The entries keep only weak references,
// so the painter itself never keeps a mesh alive.
void MeshPainter::ReleaseUnused() {
    std::erase_if(meshes, [](const auto& pair) {
        const GpuMesh& entry = pair.second;
        if (!entry.source.expired()) return false;
        glDeleteVertexArrays(1, &entry.vertexArray);
        glDeleteBuffers(2, entry.buffers);
        glDeleteBuffers(1, &entry.instanceBuffer);
        return true;
    });
}

// A map of the default size takes as much as a large picture, which the screens without shadows would otherwise keep
// for the rest of the run.
void MeshPainter::FreeShadowMap() {
    // Forgetting what the map holds belongs with freeing it: the next frame with shadows then
    // matches neither fingerprint and draws the map whole. With `shadowSize` at 0, which no
    // clamped resolution equals, it also allocates the texture anew.
    drawnShadowScene.reset();
    drawnShadowLight.reset();
    drawnCasters.clear();
    if (shadowTexture == 0) return;
    glDeleteFramebuffers(1, &shadowFramebuffer);
    glDeleteTextures(1, &shadowTexture);
    shadowFramebuffer = 0;
    shadowTexture = 0;
    shadowSize = 0;
}

// Finds the program for a shader and its set of defines, building it on first use. Each
// combination has an entry of its own, and each call stamps it as used, which keeps it from
// ReleaseIdle. So a call made only to look at a program, as AddTo makes, also keeps it.
unsigned MeshPainter::ProgramOf(const Material* material, const Variant& variant) {
    const bool ownShader = material && !material->Shader().empty();
    std::string defines;
    if (ownShader) {
        for (const std::string& keyword : material->Keywords()) defines += fmt::format("#define {} 1\n", keyword);
    } else {
        // A material's own shader samples what it samples.
        if (variant.mainTexture) defines += "#define MAIN_TEXTURE 1\n";
        if (variant.faceTexture) defines += "#define FACE_TEXTURE 1\n";
    }
    if (variant.receivesShadows) defines += "#define RECEIVES_SHADOWS 1\n";
    // The shader's path, empty for the lit shader, and then the defines. A lit mesh with a picture
    // that receives shadows has the key "\n#define MAIN_TEXTURE 1\n#define RECEIVES_SHADOWS 1\n".
    const std::string key = (ownShader ? material->Shader() : std::string()) + "\n" + defines;
    const auto [entry, isNew] = programs.try_emplace(key);
    entry->second.used.Stamp(frame);
    // An entry whose build failed is found here as well, so a broken shader is read, compiled and
    // logged once rather than at every draw. It is tried again only after the entry has gone idle
    // and been released.
    if (!isNew) return entry->second.program;
    try {
        std::string source = LitSource;
        if (ownShader) {
            std::optional<std::string> file = ReadFile(Content::Directory() / material->Shader());
            if (!file) throw std::runtime_error("the file is missing");
            source = std::move(*file);
        }
        std::string prelude = FragmentPrelude;
        prelude.insert(prelude.find("precision highp float;"), defines);
        entry->second.program = LinkProgram(VertexSource, prelude + source);
    } catch (const std::runtime_error& error) {
        Log::Error("Shader {}: {}", ownShader ? material->Shader() : "lit", error.what());
        // The lit shader stands in for a material's own that doesn't build.
        if (ownShader) entry->second.program = ProgramOf(nullptr, {.receivesShadows = variant.receivesShadows});
    }
    return entry->second.program;
}

// To be called once for each frame drawn, as it also advances the count that the stamps are
// compared with. An entry last stamped at frame 100 goes once the count passes 1900, or sooner if
// enough frames have been played without it.
void MeshPainter::ReleaseIdle() {
    std::vector<unsigned> idle;
    // Entries leave the map first and programs are deleted afterwards, so that the search below
    // sees just the entries that remain. A program still found under another key is in use and is
    // kept.
    std::erase_if(programs, [&](const auto& pair) {
        if (!pair.second.used.IsIdle(frame)) return false;
        idle.push_back(pair.second.program);
        return true;
    });
    // The lit program stands in for a material's own that didn't build, under both keys. A name deleted is given to
    // the next program made, which must not find this one's uniforms.
    for (const unsigned program : idle) {
        if (program == 0 ||
            std::ranges::any_of(programs, [&](const auto& pair) { return pair.second.program == program; }))
            continue;
        glDeleteProgram(program);
        uniforms.erase(program);
        known.erase(program);
    }
    ++frame;
}

// Leaves out of the shader what this renderer doesn't need. Without either picture the lit shader
// takes its colour as worked out at the corners, and where no shadow can fall it never looks into
// the map.
MeshPainter::Variant MeshPainter::VariantOf(const MeshRenderer& renderer, bool shadowsFall) {
    return {.mainTexture = static_cast<bool>(SpriteOf(renderer, "_MainTex")),
            .faceTexture = static_cast<bool>(SpriteOf(renderer, "_FaceTex")),
            .receivesShadows = shadowsFall && renderer.receiveShadows};
}

// Brings the shadow map up to date, redrawing as little of it as possible, and sets `hasShadows`
// for the passes that follow. There are three outcomes: an unchanged scene returns at the first
// fingerprint, a change in some casters redraws their rects, and a change of light or size redraws
// the whole map.
void MeshPainter::DrawShadows(const DrawList& list) {
    ReleaseUnused();
    hasShadows = false;
    const Ref<Light> light = Light::Main();
    if (list.Meshes().empty() || !light || !light->shadows || light->shadowStrength <= 0) {
        // A frame of the screen that casts no shadow gives the map up: a 3D game's menus, a 2D game, a game that has
        // been left. A picture of another list, drawn between frames, leaves it for the next frame.
        if (&list == &DrawList::Current()) return FreeShadowMap();
        // The texture stays, but what it holds is forgotten, so the next frame with shadows draws
        // it whole.
        if (!list.Meshes().empty()) {
            drawnShadowScene.reset();
            drawnShadowLight.reset();
        }
        return;
    }
    const int size = std::clamp(light->shadowResolution, 64, 4096);
    const Mat4 lightViewProjection = light->ShadowViewProjection();
    // Two fingerprints: this one covers the light's matrix and the map's size alone, and `scene`
    // adds the casters to it. Comparing them separately tells a change that touches every texel
    // from one that touches a few.
    Fingerprint lightOnly;
    lightOnly.Add(lightViewProjection);
    lightOnly.Add(size);
    // Casters are taken from all the renderers and not from the list being drawn, so a mesh that
    // is not in the list can still throw its shadow into the picture. Transparent meshes cast
    // none.
    const auto casts = [](const Ref<MeshRenderer>& renderer) {
        return renderer->castShadows && !renderer->IsTransparent() && renderer->GetMesh();
    };
    Fingerprint scene = lightOnly;
    for (const Ref<MeshRenderer>& renderer : MeshRenderer::All()) {
        if (!casts(renderer)) continue;
        scene.Add(renderer->GetNode().WorldMatrix());
        scene.Add(renderer->GetMesh()->Version());
    }
    if (scene.Value() == drawnShadowScene && size == shadowSize) {
        hasShadows = true;
        return;
    }
    std::vector<DrawnCaster> casters;
    for (const Ref<MeshRenderer>& renderer : MeshRenderer::All()) {
        if (!casts(renderer)) continue;
        const Mat4& world = renderer->GetNode().WorldMatrix();
        const Mesh3D& mesh = *renderer->GetMesh();
        casters.push_back({.renderer = renderer.Get(),
                           .world = world,
                           .meshVersion = mesh.Version(),
                           .texels = TexelsOf(mesh.LocalBounds(), lightViewProjection * world, size)});
    }
    // ChangedTexels walks the old and the new casters side by side and relies on both being in
    // this order.
    std::ranges::sort(casters, {}, &DrawnCaster::renderer);
    // A change of light or of the map's size, or a map not yet drawn, draws it all; else only where casters changed.
    const TexelRect whole{Int2(0), Int2(size)};
    const bool anew = lightOnly.Value() != drawnShadowLight || size != shadowSize;
    const std::vector<TexelRect> changed = anew ? std::vector{whole} : ChangedTexels(casters);
    drawnShadowScene = scene.Value();
    drawnShadowLight = lightOnly.Value();
    if (size != shadowSize) {
        if (shadowTexture == 0) {
            glGenTextures(1, &shadowTexture);
            glGenFramebuffers(1, &shadowFramebuffer);
        }
        shadowSize = size;
        glActiveTexture(GL_TEXTURE0 + ShadowUnit);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // With comparison on, a look returns how much of the light passes instead of a depth, and
        // the linear filter blends the results of neighbouring texels. The shader's
        // `sampler2DShadow` needs this mode.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        handover.Next();
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
        // The framebuffer has a depth attachment and no colour, so drawing to and reading from
        // colour buffers are turned off.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    // The list holds plain pointers to renderers that may be gone by the next frame. From then on
    // they are only compared as addresses, never followed; DrawCasters follows them in this same
    // call, while they are fresh.
    drawnCasters = std::move(casters);
    hasShadows = true;
    // The fingerprint can differ although no texel does, as when the only caster that moved lies
    // beside the map before and after.
    if (changed.empty()) return;

    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    handover.Next();
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, size, size);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, more so on steep faces, so that a lit surface
    // doesn't shade itself through rounding and the coarseness of the map.
    glPolygonOffset(2, 4);
    glUseProgram(shadowProgram);
    // Changed only when the map is drawn. A frame that returned earlier had the same light, so the
    // matrix still fits what the map holds.
    shadowViewProjection = lightViewProjection;
    Send(shadowProgram, ShadowViewProjection, ValuesOf(shadowViewProjection));
    // Each texel holds the nearest depth of the casters over it whatever their order. So the changed rects are
    // cleared and every caster that meets one is drawn again, once, over all of them: in a rect it comes out as in a
    // map drawn whole, and beside them it gives the depth that the texel holds already or a farther one. A map drawn
    // whole takes the plain clear.
    if (!anew) glEnable(GL_SCISSOR_TEST);
    TexelRect around = changed.front();
    for (const TexelRect& rect : changed) {
        glScissor(rect.min.x, rect.min.y, rect.max.x - rect.min.x, rect.max.y - rect.min.y);
        glClear(GL_DEPTH_BUFFER_BIT);
        around = around.Around(rect);
    }
    glScissor(around.min.x, around.min.y, around.max.x - around.min.x, around.max.y - around.min.y);
    DrawCasters(drawnCasters, changed);
    ClearEdge(size);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    handover.Next();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

// Rects that only touch don't meet: one from (0, 0) to (4, 4) and one from (4, 0) to (8, 4) share
// no texel, as the maximum lies just past the last one.
bool MeshPainter::TexelRect::Meets(const TexelRect& other) const {
    return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
}

// The texels that a caster's box can reach in the map. Where the box can't be placed, because it
// is empty, a corner has no positive w or a result isn't finite, the answer is the whole map: too
// much is redrawn, but nothing stale stays.
MeshPainter::TexelRect MeshPainter::TexelsOf(const Bounds& local, const Mat4& modelToLight, int size) {
    const TexelRect whole{Int2(0), Int2(size)};
    if (local.Empty()) return whole;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 p = modelToLight * Vec4(local.Corner(corner), 1);
        // Written as a negation so that a w that is not a number is caught too.
        if (!(p.w > 0)) return whole;
        // From clip space, -1 to 1, to texels: in a map of 1024, corners at -0.5 and 0.5 come to
        // 256 and 768, and with the margin the rect runs from 255 to 769. A box far beyond one
        // side is clamped to a rect of no width, which ChangedTexels drops.
        const Vec2 texel = (Vec2(p) / p.w * 0.5f + 0.5f) * static_cast<float>(size);
        low = glm::min(low, texel);
        high = glm::max(high, texel);
    }
    if (!std::isfinite(low.x + low.y + high.x + high.y)) return whole;
    // A triangle fills the texels whose middles it covers; the texel more each way is for rounding.
    const Vec2 limit(static_cast<float>(size));
    return {Int2(glm::clamp(glm::floor(low) - 1.0f, Vec2(0), limit)),
            Int2(glm::clamp(glm::ceil(high) + 1.0f, Vec2(0), limit))};
}

// Merges two sorted lists. A renderer in only one of them has come or gone, and its rect counts as
// changed. One in both counts when its matrix or its mesh's version differs.
std::vector<MeshPainter::TexelRect> MeshPainter::ChangedTexels(const std::vector<DrawnCaster>& now) const {
    std::vector<TexelRect> changed;
    const auto add = [&](const TexelRect& rect) {
        if (!rect.Empty()) changed.push_back(rect);
    };
    auto before = drawnCasters.begin();
    auto after = now.begin();
    while (before != drawnCasters.end() || after != now.end()) {
        if (after == now.end() || (before != drawnCasters.end() && before->renderer < after->renderer)) {
            add((before++)->texels);
        } else if (before == drawnCasters.end() || after->renderer < before->renderer) {
            add((after++)->texels);
        } else {
            if (before->world != after->world || before->meshVersion != after->meshVersion) {
                // The old rect has to be cleared of the shadow that was there, and the new one has
                // to receive it.
                add(before->texels);
                add(after->texels);
            }
            ++before;
            ++after;
        }
    }
    // Rects that meet become one, so that the parts of a model that move together take one clear.
    for (std::size_t i = 0; i < changed.size(); ++i) {
        for (std::size_t j = i + 1; j < changed.size(); ++j) {
            if (!changed[i].Meets(changed[j])) continue;
            changed[i] = changed[i].Around(changed[j]);
            changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(j));
            // The rect has grown and may now meet one that it missed before, so the search starts
            // again just after it. Say A misses B but meets C: once A covers C as well, B is
            // looked at again.
            j = i;
        }
    }
    return changed;
}

// One draw for each mesh, whatever casts it, of the casters that meet one of the rects.
void MeshPainter::DrawCasters(const std::vector<DrawnCaster>& casters, std::span<const TexelRect> rects) {
    std::vector<const DrawnCaster*> meeting;
    for (const DrawnCaster& caster : casters) {
        if (std::ranges::any_of(rects, [&](const TexelRect& rect) { return caster.texels.Meets(rect); }))
            meeting.push_back(&caster);
    }
    // Brings the casters of one mesh next to each other. The loop below gathers instances until
    // the next caster has a different mesh and then draws them together.
    std::ranges::stable_sort(meeting, {}, [](const DrawnCaster* caster) { return caster->renderer->GetMesh().get(); });
    for (std::size_t i = 0; i < meeting.size(); ++i) {
        MeshRenderer& renderer = *meeting[i]->renderer;
        // The shadow shader reads nothing but the matrix, so the other fields keep their defaults.
        instances.push_back({.model = meeting[i]->world});
        const bool last = i + 1 == meeting.size() || meeting[i + 1]->renderer->GetMesh() != renderer.GetMesh();
        if (last) DrawInstances(Upload(renderer.GetMesh()));
    }
}

// The outermost texels of the shadow map hold no caster, so that a look beside the map, clamped to its edge, finds
// light there as it does beside a caster.
void MeshPainter::ClearEdge(int size) {
    // The scissor limits each clear to a strip one texel wide along one side. It is left off at
    // the end, which also ends the scissoring that DrawShadows turned on for a partial redraw.
    glEnable(GL_SCISSOR_TEST);
    for (const std::array<int, 4>& edge : {std::array{0, 0, size, 1}, std::array{0, size - 1, size, 1},
                                           std::array{0, 0, 1, size}, std::array{size - 1, 0, 1, size}}) {
        glScissor(edge[0], edge[1], edge[2], edge[3]);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Sends what is the same for every mesh of a pass. The program must already be in use, because
// `glUniform` calls act on the current one. Without a light the light's colour is black and the
// ambient white, so meshes show their plain colours.
void MeshPainter::SetLight(unsigned program, const Mat4& viewProjection, Vec3 eye) {
    const Ref<Light> light = Light::Main();
    Send(program, ViewProjection, ValuesOf(viewProjection));
    Send(program, ShadowViewProjection, ValuesOf(shadowViewProjection));
    Send(program, CameraPosition, ValuesOf(eye));
    Send(program, LightDirection, ValuesOf(light ? light->Direction() : Vec3(0, -1, 0)));
    const Color colour = light ? light->color * light->intensity : Color::Black();
    Send(program, LightColor, ValuesOf(Vec3(colour.r, colour.g, colour.b)));
    const Color ambient = light ? light->ambient : Color::White();
    Send(program, Ambient, ValuesOf(Vec3(ambient.r, ambient.g, ambient.b)));
    Send(program, ShadowStrength, hasShadows && light ? light->shadowStrength : 0);
    Send(program, TimeNow, Time::Now());
    const Vec2 screen = Screen::Size();
    Send(program, ScreenSize, std::span<const float>(glm::value_ptr(screen), 2));
    Send(program, ShadowMap, ShadowUnit);
}

// Sets one of the built-in uniforms unless the program already has that value. OpenGL keeps
// uniforms with each program, so the copy in `sent` stays right while other programs are in use,
// provided that these uniforms are set only through here. The values must number 1, 2, 3 or 16, as
// the count chooses the call.
void MeshPainter::Send(unsigned program, Uniform uniform, std::span<const float> values) {
    const auto [entry, isNew] = uniforms.try_emplace(program);
    ProgramUniforms& state = entry->second;
    if (isNew) {
        for (std::size_t name = 0; name < UniformNames.size(); ++name)
            state.at[name] = glGetUniformLocation(program, UniformNames[name]);
    }
    const GLint location = state.at[uniform];
    std::array<float, 16>& sent = state.sent[uniform];
    // A program that doesn't use the uniform has location -1 and is left alone. `known` tells a
    // value really sent from the initial contents of `sent`.
    if (location < 0 || (state.known[uniform] && std::memcmp(sent.data(), values.data(), values.size_bytes()) == 0))
        return;
    state.known[uniform] = true;
    std::ranges::copy(values, sent.begin());
    // The samplers come last in the enum, from ShadowMap on, and take an integer unit where the
    // others take floats. A uniform added among them must keep to that division.
    if (uniform >= ShadowMap) {
        glUniform1i(location, static_cast<GLint>(values[0]));
        return;
    }
    switch (values.size()) {
        case 1:
            glUniform1f(location, values[0]);
            break;
        case 2:
            glUniform2fv(location, 1, values.data());
            break;
        case 3:
            glUniform3fv(location, 1, values.data());
            break;
        default:
            glUniformMatrix4fv(location, 1, GL_FALSE, values.data());
            break;
    }
}

// Gathers what differs between meshes that share a draw. The tint is the product of the renderer's
// colour, the model's and the material's `_Color`: 0.5 times 0.5 times 1 gives 0.25. AddTo puts
// the same values into its fingerprint, so anything added here is noticed there as well.
MeshPainter::Instance MeshPainter::InstanceOf(MeshRenderer& renderer) {
    const Material* material = renderer.SharedMaterial().get();
    Color tint = renderer.GetColor() * renderer.ModelColor();
    if (material && material->Has("_Color")) tint = tint * material->GetColor("_Color");
    const auto number = [&](std::string_view name, float otherwise) {
        return renderer.HasProperty(name) ? renderer.GetFloat(name) : otherwise;
    };
    const Sprite face = SpriteOf(renderer, "_FaceTex");
    return {.model = renderer.GetNode().WorldMatrix(),
            .color = {tint.r, tint.g, tint.b, tint.a},
            .mainRect = RectOf(SpriteOf(renderer, "_MainTex")),
            .faceRect = RectOf(face),
            .params = {number("_Fade", 1), number("_Intensity", 0), number("_FaceScale", 1), face ? 1 : 0}};
}

// A value beyond those of the instance has to be set as a uniform, which would hold for every
// instance of a shared draw. Such a renderer is therefore drawn by itself.
bool MeshPainter::DrawsAlone(const MeshRenderer& renderer) {
    for (const auto& [name, value] : renderer.Properties())
        if (!IsInstanceProperty(name)) return true;
    return false;
}

// Sends the pictures and the properties that the instances don't carry. `withOwn` is for a draw of
// a single renderer; those in a larger group have no such values, as DrawsAlone keeps the ones
// that do apart.
void MeshPainter::SetUniforms(unsigned program, MeshRenderer& renderer, bool withOwn, TextureCache& textures) {
    // The lit shader built without a picture doesn't sample its unit, and a texture bound anew costs the software
    // renderer more than the draw of a small mesh: the unit keeps what it holds. A material's own shader may sample
    // either, and finds the blank picture where there is none.
    const bool ownShader = renderer.SharedMaterial() && !renderer.SharedMaterial()->Shader().empty();
    for (const auto& [unit, name] : {std::pair{0, "_MainTex"}, std::pair{1, "_FaceTex"}}) {
        const Sprite sprite = SpriteOf(renderer, name);
        if (!sprite && !ownShader) continue;
        textures.Bind(unit, PageOf(sprite), true);
        Send(program, unit == 0 ? MainTexture : FaceTexture, static_cast<float>(unit));
    }

    int unit = 2;
    const auto apply = [&](const Material::PropertyMap& properties) {
        for (const auto& [name, value] : properties) {
            if (IsInstanceProperty(name)) continue;
            const GLint location = At(program, name.c_str());
            if (location < 0) continue;
            if (const auto* number = std::get_if<float>(&value)) {
                glUniform1f(location, *number);
            } else if (const auto* vector = std::get_if<Vec4>(&value)) {
                // Any other number or vector of the shader's own is set directly at each draw,
                // with no memory of what was sent before.
                glUniform4f(location, vector->x, vector->y, vector->z, vector->w);
            } else if (unit < ShadowUnit) {
                const Sprite& sprite = std::get<Sprite>(value);
                textures.Bind(unit, PageOf(sprite), true);
                glUniform1i(location, unit++);
                const Vec4 rect = RectOf(sprite);
                glUniform4f(At(program, (name + "Rect").c_str()), rect.x, rect.y, rect.z, rect.w);
            }
        }
    };
    // The material's values come first and the renderer's own after them, so that the renderer's
    // win where both name the same property.
    if (const Material* material = renderer.SharedMaterial().get()) apply(material->Properties());
    if (withOwn) apply(renderer.Properties());
}

// Draws a pass in stages: it chooses which meshes may show and at what detail, prepares the depth,
// then draws the opaque meshes, the outlines and the transparent meshes. It returns false when
// there was nothing to draw, and in that case has cleared no depth.
bool MeshPainter::DrawPass(const DrawList& list, const DrawList::Pass& pass, TextureCache& textures,
                           std::span<const Rect> hidden) {
    if (list.MeshesOf(pass).empty() || !pass.camera) return false;
    const Mat4 viewProjection = pass.camera->ViewProjection();
    const Vec3 eye = pass.camera->GetNode().Position();
    std::array<GLint, 4> port{};
    glGetIntegerv(GL_VIEWPORT, port.data());
    const Rect viewport = Rect::FromCorner(Vec2(port[0], port[1]), Vec2(port[2], port[3]));
    // What would leave no pixel is left out. An outline reaches out past its mesh, so an outlined mesh is kept.
    shown.clear();
    shownMeshes.clear();
    // The renderers of one mesh take the detail that the largest of them needs, so that they are still drawn together.
    // An outline is pushed out from the mesh as it is built.
    std::vector<std::pair<const Mesh3D*, float>> largest;
    for (const DrawnMesh& mesh : list.MeshesOf(pass)) {
        if (!mesh.renderer) continue;
        const Ref<Outline> outline = mesh.renderer->GetNode().Get<Outline>();
        const bool outlined = outline && outline->IsActiveAndEnabled() && outline->width > 0;
        const Mat4 modelToClip = viewProjection * mesh.renderer->GetNode().WorldMatrix();
        const std::shared_ptr<Mesh3D>& built = mesh.renderer->GetMesh();
        if (outlined || !DrawList::Occluding() || MayShow(built->LocalBounds(), modelToClip, viewport, hidden)) {
            shown.push_back(&mesh);
            const float pixels = outlined ? HUGE_VALF : PixelsPerUnit(built->LocalBounds(), modelToClip, viewport);
            const auto found = std::ranges::find(largest, built.get(), &std::pair<const Mesh3D*, float>::first);
            if (found == largest.end())
                largest.emplace_back(built.get(), pixels);
            else
                found->second = std::max(found->second, pixels);
        }
    }
    // A second loop, because the largest size of a shared mesh is known only after all its
    // renderers have been seen. `shownMeshes` runs parallel to `shown`, so the same index belongs
    // to the same mesh in both.
    for (const DrawnMesh* mesh : shown) {
        const Mesh3D* built = mesh->renderer->GetMesh().get();
        shownMeshes.push_back(mesh->renderer->MeshAtSize(
            std::ranges::find(largest, built, &std::pair<const Mesh3D*, float>::first)->second));
    }
    if (shown.empty()) return false;

    // The depth mask also governs `glClear`, so with it off the depth would keep what an earlier
    // draw left.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // After the clear, which would wipe out what it writes, and before the depth function and
    // culling are set, as it changes both.
    HideFromDepth(hidden, viewport);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    // A sampler object left on the unit would take the place of the texture's own settings, among
    // them the depth comparison.
    glBindSampler(ShadowUnit, 0);

    const Ref<Light> light = Light::Main();
    const bool shadowsFall = hasShadows && light && light->shadowStrength > 0;
    unsigned current = 0;
    // Changes program only when needed and sends the light's values at each change. All drawing in
    // the pass must go through it, or `current` would no longer name the program that OpenGL has
    // in use.
    const auto use = [&](unsigned program) {
        if (program == current) return;
        current = program;
        glUseProgram(program);
        SetLight(program, viewProjection, eye);
    };

    // What one instanced draw shares. Renderers with values of their own beyond the instance's are drawn alone.
    struct Key {
        const Mesh3D* mesh;
        const Material* material;
        const Texture* main;
        const Texture* face;
        bool receivesShadows;
        bool mirrored;
        bool operator==(const Key&) const = default;
    };
    const auto keyOf = [](MeshRenderer& renderer, const Mesh3D* mesh) {
        return Key{mesh,
                   renderer.SharedMaterial().get(),
                   PageOf(SpriteOf(renderer, "_MainTex")),
                   PageOf(SpriteOf(renderer, "_FaceTex")),
                   renderer.receiveShadows,
                   Mirrored(renderer.GetNode())};
    };
    const auto setBlend = [](const MeshRenderer& renderer, bool transparent) {
        if (transparent) {
            glEnable(GL_BLEND);
            const bool additive =
                renderer.SharedMaterial() && renderer.SharedMaterial()->BlendMode() == Blend::Additive;
            // The shaders put out colours already multiplied by alpha, so the source counts in
            // full. A red of 0.5 with alpha 0.5 over 0.8 gives 0.5 + 0.8 * 0.5 = 0.9; additive
            // blending keeps all of the 0.8 that was there.
            glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            // A transparent mesh is still tested against the depth but leaves none, so that it
            // doesn't hide what is drawn after it.
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
    };
    // The first renderer stands for the whole group in material, pictures, shadows and mirroring,
    // which the equal keys guarantee. The program has to be in use before the uniforms are sent,
    // and the instances are gathered just before they are drawn.
    const auto drawGroup = [&](std::span<MeshRenderer* const> group, const std::shared_ptr<Mesh3D>& mesh,
                               bool transparent) {
        MeshRenderer& first = *group.front();
        setBlend(first, transparent);
        use(ProgramOf(first.SharedMaterial().get(), VariantOf(first, shadowsFall)));
        Send(current, OutlinePass, 0);
        SetUniforms(current, first, group.size() == 1, textures);
        CullFor(Mirrored(first.GetNode()), GL_BACK);
        GpuMesh& gpu = Upload(mesh);
        for (MeshRenderer* renderer : group) instances.push_back(InstanceOf(*renderer));
        DrawInstances(gpu);
    };

    // The opaque ones by kind, each kind in the order of its nearest, each instance nearest first.
    struct Kind {
        Key key;
        std::shared_ptr<Mesh3D> mesh;
        std::vector<MeshRenderer*> group;
    };
    std::vector<Kind> kinds;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const DrawnMesh* mesh = shown[i];
        if (!mesh->renderer || mesh->transparent) continue;
        MeshRenderer& renderer = *mesh->renderer;
        if (DrawsAlone(renderer)) {
            // An empty key marks a renderer that is drawn alone. The search below asks for a key
            // with a mesh, so no other renderer joins it.
            kinds.push_back({Key{}, shownMeshes[i], {&renderer}});
            continue;
        }
        const Key key = keyOf(renderer, shownMeshes[i].get());
        const auto found =
            std::ranges::find_if(kinds, [&](const Kind& kind) { return kind.key.mesh && kind.key == key; });
        if (found != kinds.end())
            found->group.push_back(&renderer);
        else
            kinds.push_back({key, shownMeshes[i], {&renderer}});
    }
    for (const Kind& kind : kinds) drawGroup(kind.group, kind.mesh, false);

    // Outlines: the back faces pushed out by the width, behind the meshes already drawn.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const DrawnMesh* mesh : shown) {
        if (!mesh->renderer) continue;
        const Ref<Outline> outline = mesh->renderer->GetNode().Get<Outline>();
        if (!outline || !outline->IsActiveAndEnabled() || outline->width <= 0) continue;
        use(outlineProgram);
        Send(current, OutlinePass, 1);
        // Culling the front faces leaves only the far side of the enlarged mesh, which shows
        // around the silhouette and not across the mesh itself.
        CullFor(Mirrored(mesh->renderer->GetNode()), GL_FRONT);
        GpuMesh& gpu = Upload(mesh->renderer->GetMesh());
        const Color colour = outline->color;
        // The first parameter, the fade in the lit pass, is the width in pixels here. At a width
        // of 3 on a screen 1080 pixels wide, the vertex shader moves a point sideways by 3 * 2 /
        // 1080 of clip space, times w so that the division by it leaves the width the same at any
        // distance.
        instances.push_back({.model = mesh->renderer->GetNode().WorldMatrix(),
                             .color = {colour.r, colour.g, colour.b, colour.a},
                             .params = {outline->width, 0, 0, 0}});
        DrawInstances(gpu);
    }

    // The transparent ones one by one, farthest first.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i]->renderer && shown[i]->transparent) {
            // A group of one, so that the order by depth is kept. Instancing across meshes would
            // break that order.
            MeshRenderer* renderer = shown[i]->renderer.Get();
            drawGroup(std::span(&renderer, 1), shownMeshes[i], true);
        }
    }

    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    return true;
}

// Adds to the fingerprint what decides how the pass's meshes look, so that a picture drawn earlier
// can be recognised as still good. It must run after DrawShadows, whose `hasShadows` and scene
// fingerprint it reads. A new setting that affects the drawing has to be added here too, or a
// change to it would go unnoticed.
void MeshPainter::AddTo(Fingerprint& fingerprint, const DrawList& list, const DrawList::Pass& pass,
                        TextureCache& textures) {
    if (list.MeshesOf(pass).empty()) return;
    const Ref<Light> light = Light::Main();
    const bool shadowsFall = hasShadows && light && light->shadowStrength > 0;
    fingerprint.Add(hasShadows);
    fingerprint.Add(drawnShadowScene.value_or(0));
    fingerprint.Add(DrawList::Occluding());
    if (light) {
        fingerprint.Add(light->Direction());
        fingerprint.Add(light->color * light->intensity);
        fingerprint.Add(light->ambient);
        fingerprint.Add(light->shadowStrength);
    }
    for (const DrawnMesh& mesh : list.MeshesOf(pass)) AddTo(fingerprint, mesh, shadowsFall, textures);
}

void MeshPainter::AddTo(Fingerprint& fingerprint, const DrawnMesh& drawn, bool shadowsFall, TextureCache& textures) {
    fingerprint.Add(drawn.transparent);
    fingerprint.Add(drawn.beforeGraphic);
    if (!drawn.renderer || !drawn.renderer->GetMesh()) {
        fingerprint.Add(0);
        return;
    }
    MeshRenderer& renderer = *drawn.renderer;
    fingerprint.Add(renderer.GetMesh()->Version());
    fingerprint.Add(InstanceOf(renderer));
    fingerprint.Add(renderer.receiveShadows);
    fingerprint.Add(Mirrored(renderer.GetNode()));
    for (const char* picture : {"_MainTex", "_FaceTex"}) {
        const Texture* page = PageOf(SpriteOf(renderer, picture));
        fingerprint.Add(page ? page->Version() : 0);
        // Pictures are touched here because a frame that reuses an earlier picture never binds
        // them, though they still belong to what is on the screen.
        textures.Touch(page);
    }
    const Material* material = renderer.SharedMaterial().get();
    if (material) {
        material->AddTo(fingerprint);
        textures.Touch(material->Properties());
    }
    textures.Touch(renderer.Properties());
    // The compiler leaves out a uniform that the shader never reads; one that reads the time draws anew at every frame.
    if (At(ProgramOf(material, VariantOf(renderer, shadowsFall)), "uTime") >= 0) fingerprint.Add(NewStamp());
    Material::AddTo(fingerprint, renderer.Properties());
    const Ref<Outline> outline = renderer.GetNode().Get<Outline>();
    const bool outlined = outline && outline->IsActiveAndEnabled() && outline->width > 0;
    fingerprint.Add(outlined);
    if (outlined) {
        fingerprint.Add(outline->width);
        fingerprint.Add(outline->color);
    }
}

// The hidden rects are drawn at the near plane into the depth alone, so that the depth test turns away every fragment
// there before its shader runs: the lit shaders neither discard nor write depth. All of them go in one draw, which
// costs the software renderer less than a clear of each scissored to it.
void MeshPainter::HideFromDepth(std::span<const Rect> hidden, const Rect& viewport) {
    if (hidden.empty()) return;
    nearCorners.clear();
    // Pixels to clip space within the viewport: in one from 0 to 200, a rect from 50 to 150 comes
    // to -0.5 and 0.5.
    const auto toClip = [&](Vec2 pixel) { return (pixel - viewport.min) / viewport.Size() * 2.0f - 1.0f; };
    for (const Rect& rect : hidden) {
        // The rects lie on whole pixels, so that the triangles cover just the pixels that a clear would.
        const Vec2 low = toClip(glm::round(rect.min));
        const Vec2 high = toClip(glm::round(rect.max));
        // Two triangles, six corners for each rect. They need no consistent winding, as culling is
        // off for this draw.
        for (const Vec2& corner : {low, Vec2(high.x, low.y), high, low, high, Vec2(low.x, high.y)})
            nearCorners.push_back(corner);
    }
    const bool stencilled = glIsEnabled(GL_STENCIL_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    // OpenGL writes no depth while the depth test is off, so the test stays on and is made to pass
    // everywhere.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glUseProgram(nearProgram);
    glBindVertexArray(nearArray);
    glBindBuffer(GL_ARRAY_BUFFER, nearBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(nearCorners).size_bytes()), nearCorners.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(nearCorners.size()));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (stencilled) glEnable(GL_STENCIL_TEST);
}

// Draws one mesh in its place among the graphics of a canvas. It clears the depth first, so the
// mesh covers what was drawn earlier whatever its distance, and the depth only sorts out its own
// triangles. Shadows never fall on it, and it takes its own properties, as it is always drawn
// alone.
void MeshPainter::DrawOnCanvas(const DrawnMesh& drawn, const Ref<Camera>& camera, TextureCache& textures) {
    if (!drawn.renderer || !drawn.renderer->GetMesh()) return;
    MeshRenderer& renderer = *drawn.renderer;
    // The overlay's depth reaches far enough for a model scaled up to a few hundred pixels.
    constexpr float OverlayDepth = 10000;
    const Mat4 viewProjection =
        camera ? camera->ViewProjection()
               : glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), Vec3(2.0f / Screen::Size(), 1 / OverlayDepth));
    // Without a camera the eye is put in front of the middle of the screen, at the near end of the
    // overlay's depth. The projection doesn't depend on it; the shader uses it for the sheen.
    const Vec3 eye = camera ? camera->GetNode().Position() : Vec3(Screen::Size() / 2.0f, -OverlayDepth);

    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    if (drawn.transparent) {
        glEnable(GL_BLEND);
        const bool additive = renderer.SharedMaterial() && renderer.SharedMaterial()->BlendMode() == Blend::Additive;
        glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
    }
    const unsigned program = ProgramOf(renderer.SharedMaterial().get(), VariantOf(renderer, false));
    glUseProgram(program);
    SetLight(program, viewProjection, eye);
    Send(program, OutlinePass, 0);
    SetUniforms(program, renderer, true, textures);
    CullFor(Mirrored(renderer.GetNode()), GL_BACK);
    GpuMesh& gpu = Upload(renderer.GetMesh());
    instances.push_back(InstanceOf(renderer));
    DrawInstances(gpu);

    // The depth mask may be off after a transparent mesh, and a later depth clear would then do
    // nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

} // namespace engine
