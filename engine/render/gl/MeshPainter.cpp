#include "engine/render/gl/MeshPainter.h"

#include <array>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/content/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/meshes/Material.h"
#include "engine/render/meshes/Mesh3D.h"
#include "engine/scene/Node.h"

inline namespace engine {

namespace {

constexpr GLint ShadowUnit = 7;

constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in float face;
uniform mat4 uModel, uViewProjection, uShadowViewProjection;
uniform mat3 uNormalMatrix;
// In pixels, for the outline pass; the screen's size in pixels.
uniform float uOutline;
uniform vec2 uScreen;
out vec3 vNormal, vWorld;
out vec2 vUv;
out float vFace;
out vec4 vShadowPosition;
void main() {
    vec4 world = uModel * vec4(position, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(uNormalMatrix * normal);
    vUv = uv;
    vFace = face;
    vShadowPosition = uShadowViewProjection * world;
    vec4 clip = uViewProjection * world;
    if (uOutline > 0.0) {
        vec2 across = (uViewProjection * vec4(vNormal, 0.0)).xy;
        float length = max(length(across), 1e-6);
        clip.xy += across / length * uOutline * 2.0 / uScreen * clip.w;
    }
    gl_Position = clip;
})";

constexpr const char* FragmentPrelude = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vNormal, vWorld;
in vec2 vUv;
in float vFace;
in vec4 vShadowPosition;
uniform vec3 uLightDirection, uLightColor, uAmbient, uCameraPosition;
uniform float uShadowStrength, uReceiveShadows, uTime;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;
// 1 in full light, less in shadow.
float Shadow() {
    if (uReceiveShadows < 0.5 || uShadowStrength <= 0.0) return 1.0;
    vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
    if (any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) return 1.0;
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float lit = 0.0;
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * texel, p.z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * texel, p.z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * texel, p.z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * texel, p.z));
    return mix(1.0, lit / 4.0, uShadowStrength);
}
vec3 SurfaceNormal() {
    vec3 n = normalize(vNormal);
    return gl_FrontFacing ? n : -n;
}
// A colour under the light: ambient everywhere, the light's own where it falls, with a soft sheen.
vec3 Lit(vec3 albedo) {
    vec3 n = SurfaceNormal();
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    float shadow = Shadow();
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float sheen = pow(max(dot(n, normalize(toEye - uLightDirection)), 0.0), 24.0) * 0.25;
    return albedo * (uAmbient + uLightColor * diffuse * shadow) + uLightColor * sheen * shadow;
}
#line 1
)";

// The lit shader of a material that names none: `_Color` times `_MainTex`, the picture `_FaceTex` on the face at
// `_FaceScale` of its width, `_Intensity` brightening it and `_Fade` fading it out.
constexpr const char* LitSource = R"(uniform vec4 _Color, _MainTexRect, _FaceTexRect;
uniform sampler2D _MainTex, _FaceTex;
uniform float _Fade, _Intensity, _FaceScale, _HasFace;
void main() {
    vec4 base = _Color * texture(_MainTex, _MainTexRect.xy + vec2(vUv.x, 1.0 - vUv.y) * _MainTexRect.zw);
    if (vFace > 0.5 && _HasFace > 0.5) {
        vec2 p = (vUv - 0.5) / _FaceScale + 0.5;
        if (all(greaterThanEqual(p, vec2(0.0))) && all(lessThanEqual(p, vec2(1.0)))) {
            vec4 picture = texture(_FaceTex, _FaceTexRect.xy + vec2(p.x, 1.0 - p.y) * _FaceTexRect.zw);
            base.rgb = base.rgb * (1.0 - picture.a) + picture.rgb * base.a;
        }
    }
    vec3 colour = Lit(base.rgb) + vec3(_Intensity * 0.3);
    float alpha = base.a * _Fade;
    fragColor = vec4(colour * alpha, alpha);
})";

constexpr const char* ShadowVertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
uniform mat4 uModel, uShadowViewProjection;
void main() { gl_Position = uShadowViewProjection * uModel * vec4(position, 1.0); })";

constexpr const char* EmptyFragmentSource = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); })";

constexpr const char* OutlineSource = R"(uniform vec4 uOutlineColor;
void main() { fragColor = vec4(uOutlineColor.rgb * uOutlineColor.a, uOutlineColor.a); })";

using InfoLog = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(log.data());
}

GLuint Link(const std::string& vertex, const std::string& fragment) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, vertex);
    Attach(program, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    InfoLog log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(log.data());
}

// Looking a uniform up by name costs more than setting it, and every mesh sets a dozen.
GLint At(GLuint program, const char* name) {
    static std::unordered_map<GLuint, std::unordered_map<std::string, GLint>> known;
    auto& locations = known[program];
    const auto found = locations.find(name);
    if (found != locations.end()) return found->second;
    return locations[name] = glGetUniformLocation(program, name);
}

void SetMatrix(GLuint program, const char* name, const Mat4& matrix) {
    glUniformMatrix4fv(At(program, name), 1, GL_FALSE, glm::value_ptr(matrix));
}

void SetVector3(GLuint program, const char* name, Vec3 value) {
    glUniform3f(At(program, name), value.x, value.y, value.z);
}

void SetModel(GLuint program, const Node& node) {
    const Mat4& model = node.WorldMatrix();
    SetMatrix(program, "uModel", model);
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(At(program, "uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normals));
}

// Triangles wind outward; a mirrored node turns them over.
void CullFor(const Node& node, GLenum faces) {
    const bool mirrored = glm::determinant(glm::mat3(node.WorldMatrix())) < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glCullFace(faces);
}

void DrawMesh(GLuint vertexArray, int indexCount) {
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

} // namespace

MeshPainter::MeshPainter()
    : shadowProgram(Link(ShadowVertexSource, EmptyFragmentSource)),
      outlineProgram(Link(VertexSource, FragmentPrelude + std::string(OutlineSource))) {}

const MeshPainter::GpuMesh& MeshPainter::Upload(const std::shared_ptr<Mesh3D>& mesh) {
    GpuMesh& entry = meshes[mesh.get()];
    if (entry.vertexArray == 0 || entry.source.expired()) {
        if (entry.vertexArray == 0) {
            glGenVertexArrays(1, &entry.vertexArray);
            glGenBuffers(2, entry.buffers);
        }
        entry.source = mesh;
        entry.version = -1;
    }
    if (entry.version == mesh->Version()) return entry;
    entry.version = mesh->Version();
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
    entry.indexCount = static_cast<int>(mesh->Indices().size());
    return entry;
}

void MeshPainter::ReleaseUnused() {
    std::erase_if(meshes, [](const auto& pair) {
        const GpuMesh& entry = pair.second;
        if (!entry.source.expired()) return false;
        glDeleteVertexArrays(1, &entry.vertexArray);
        glDeleteBuffers(2, entry.buffers);
        return true;
    });
}

unsigned MeshPainter::ProgramOf(const Material* material) {
    std::string key;
    if (material && !material->Shader().empty()) {
        key = material->Shader();
        for (const std::string& keyword : material->Keywords()) key.append(" ").append(keyword);
    }
    const auto [entry, isNew] = programs.try_emplace(key, 0);
    if (!isNew) return entry->second;
    try {
        entry->second = Link(VertexSource, FragmentPrelude + std::string(LitSource));
        if (!key.empty()) {
            const std::optional<std::string> file = ReadFile(Content::Directory() / material->Shader());
            if (!file) throw std::runtime_error("the file is missing");
            std::string defines;
            for (const std::string& keyword : material->Keywords()) defines += fmt::format("#define {} 1\n", keyword);
            std::string prelude = FragmentPrelude;
            prelude.insert(prelude.find("precision highp float;"), defines);
            entry->second = Link(VertexSource, prelude + *file);
        }
    } catch (const std::runtime_error& error) {
        Log::Error("Shader {}: {}", key.empty() ? "lit" : key, error.what());
    }
    return entry->second;
}

void MeshPainter::DrawShadows(const DrawList& list) {
    ReleaseUnused();
    hasShadows = false;
    const Ref<Light> light = Light::Main();
    if (!light || !light->shadows || light->shadowStrength <= 0 || list.Meshes().empty()) {
        drawnShadowScene.clear();
        return;
    }
    const int size = std::clamp(light->shadowResolution, 64, 4096);
    const Mat4 lightViewProjection = light->ShadowViewProjection();
    shadowScene.clear();
    const auto remember = [&](const Mat4& matrix) {
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row) shadowScene.push_back(matrix[column][row]);
    };
    remember(lightViewProjection);
    shadowScene.push_back(static_cast<float>(size));
    for (const Ref<MeshRenderer>& renderer : MeshRenderer::All()) {
        if (!renderer->castShadows || renderer->IsTransparent() || !renderer->GetMesh()) continue;
        remember(renderer->GetNode().WorldMatrix());
        shadowScene.push_back(static_cast<float>(renderer->GetMesh()->Version()));
        shadowScene.push_back(static_cast<float>(reinterpret_cast<std::uintptr_t>(renderer->GetMesh().get()) % 65521));
    }
    if (shadowScene == drawnShadowScene && size == shadowSize) {
        hasShadows = true;
        return;
    }
    std::swap(shadowScene, drawnShadowScene);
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
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }

    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size, size);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 4);
    glUseProgram(shadowProgram);
    shadowViewProjection = lightViewProjection;
    SetMatrix(shadowProgram, "uShadowViewProjection", shadowViewProjection);
    for (const Ref<MeshRenderer>& renderer : MeshRenderer::All()) {
        if (!renderer->castShadows || renderer->IsTransparent()) continue;
        const std::shared_ptr<Mesh3D>& mesh = renderer->GetMesh();
        if (!mesh) continue;
        SetMatrix(shadowProgram, "uModel", renderer->GetNode().WorldMatrix());
        const GpuMesh& gpu = Upload(mesh);
        DrawMesh(gpu.vertexArray, gpu.indexCount);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    hasShadows = true;
}

void MeshPainter::SetLight(unsigned program, const Mat4& viewProjection, Vec3 eye) {
    const Ref<Light> light = Light::Main();
    SetMatrix(program, "uViewProjection", viewProjection);
    SetMatrix(program, "uShadowViewProjection", shadowViewProjection);
    SetVector3(program, "uCameraPosition", eye);
    SetVector3(program, "uLightDirection", light ? light->Direction() : Vec3(0, -1, 0));
    const Color colour = light ? light->color * light->intensity : Color::Black();
    SetVector3(program, "uLightColor", {colour.r, colour.g, colour.b});
    const Color ambient = light ? light->ambient : Color::White();
    SetVector3(program, "uAmbient", {ambient.r, ambient.g, ambient.b});
    glUniform1f(At(program, "uShadowStrength"), hasShadows && light ? light->shadowStrength : 0);
    glUniform1f(At(program, "uTime"), Time::Now());
    glUniform2f(At(program, "uScreen"), Screen::Size().x, Screen::Size().y);
    glUniform1i(At(program, "uShadowMap"), ShadowUnit);
}

void MeshPainter::SetProperties(unsigned program, const MeshRenderer& renderer, TextureCache& textures) {
    const Material* material = renderer.SharedMaterial().get();
    Color tint = renderer.GetColor();
    if (material && material->Has("_Color")) tint = tint * material->GetColor("_Color");
    glUniform4f(At(program, "_Color"), tint.r, tint.g, tint.b, tint.a);
    glUniform1f(At(program, "_Fade"), renderer.HasProperty("_Fade") ? renderer.GetFloat("_Fade") : 1);
    glUniform1f(At(program, "_FaceScale"), renderer.HasProperty("_FaceScale") ? renderer.GetFloat("_FaceScale") : 1);
    glUniform1f(At(program, "_HasFace"), renderer.HasProperty("_FaceTex") ? 1 : 0);
    glUniform1f(At(program, "uReceiveShadows"), renderer.receiveShadows ? 1 : 0);

    int unit = 0;
    const auto bindTexture = [&](const std::string& name, const Sprite& sprite) {
        textures.Bind(unit, sprite ? sprite.Page().get() : nullptr, true);
        glUniform1i(At(program, name.c_str()), unit);
        const Vec2 origin = sprite ? sprite.Uv({0, 0}) : Vec2(0, 1);
        const Vec2 extent = sprite ? sprite.Uv({1, 1}) - origin : Vec2(1, -1);
        glUniform4f(At(program, (name + "Rect").c_str()), origin.x, origin.y, extent.x, extent.y);
        ++unit;
    };
    // A picture left unset samples plain white.
    for (const char* name : {"_MainTex", "_FaceTex"}) {
        if (!renderer.HasProperty(name)) bindTexture(name, {});
    }
    const auto apply = [&](const Material::PropertyMap& properties) {
        for (const auto& [name, value] : properties) {
            if (name == "_Color") continue;
            const GLint location = At(program, name.c_str());
            if (location < 0) continue;
            if (const auto* number = std::get_if<float>(&value))
                glUniform1f(location, *number);
            else if (const auto* vector = std::get_if<Vec4>(&value))
                glUniform4f(location, vector->x, vector->y, vector->z, vector->w);
            else if (unit < ShadowUnit)
                bindTexture(name, std::get<Sprite>(value));
        }
    };
    if (material) apply(material->Properties());
    apply(renderer.Properties());
}

void MeshPainter::DrawPass(const DrawList& list, const DrawList::Pass& pass, TextureCache& textures) {
    const std::span<const DrawnMesh> drawn = list.MeshesOf(pass);
    if (drawn.empty() || !pass.camera) return;
    const Mat4 viewProjection = pass.camera->ViewProjection();
    const Vec3 eye = pass.camera->GetNode().Position();

    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glBindSampler(ShadowUnit, 0);

    unsigned current = 0;
    const auto use = [&](unsigned program) {
        if (program == current) return;
        current = program;
        glUseProgram(program);
        SetLight(program, viewProjection, eye);
    };
    const auto drawOne = [&](const DrawnMesh& mesh) {
        MeshRenderer& renderer = *mesh.renderer;
        if (mesh.transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, renderer.SharedMaterial() && renderer.SharedMaterial()->BlendMode() == Blend::Additive
                                    ? GL_ONE
                                    : GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        use(ProgramOf(renderer.SharedMaterial().get()));
        glUniform1f(At(current, "uOutline"), 0);
        SetModel(current, renderer.GetNode());
        SetProperties(current, renderer, textures);
        CullFor(renderer.GetNode(), GL_BACK);
        const GpuMesh& gpu = Upload(renderer.GetMesh());
        DrawMesh(gpu.vertexArray, gpu.indexCount);
    };

    for (const DrawnMesh& mesh : drawn)
        if (mesh.renderer && !mesh.transparent) drawOne(mesh);

    // Outlines: the back faces pushed out by the width, behind the meshes already drawn.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const DrawnMesh& mesh : drawn) {
        if (!mesh.renderer) continue;
        const Ref<Outline> outline = mesh.renderer->GetNode().Get<Outline>();
        if (!outline || !outline->IsActiveAndEnabled() || outline->width <= 0) continue;
        use(outlineProgram);
        glUniform1f(At(current, "uOutline"), outline->width);
        glUniform4f(At(current, "uOutlineColor"), outline->color.r, outline->color.g, outline->color.b,
                    outline->color.a);
        SetModel(current, mesh.renderer->GetNode());
        CullFor(mesh.renderer->GetNode(), GL_FRONT);
        const GpuMesh& gpu = Upload(mesh.renderer->GetMesh());
        DrawMesh(gpu.vertexArray, gpu.indexCount);
    }

    for (const DrawnMesh& mesh : drawn)
        if (mesh.renderer && mesh.transparent) drawOne(mesh);

    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

} // namespace engine
