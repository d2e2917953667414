/*
 * Finds or links the program for a material, makes it current and sets its uniforms. Both the
 * material's Use and ReadsTime go through ProgramOf, which looks the program up under a key, links
 * it if the key is new, and stamps it with the frame number. ReleaseIdle reads those stamps to
 * drop idle programs, then moves the number on. The built-in programs are linked at construction
 * and stay, since one of them also stands in for shaders that fail.
 */
#include "engine/render/gl/ShaderCache.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/meshes/Material.h"

inline namespace engine {

namespace {

// vTint is the colour multiplied by its alpha, to match premultiplied textures; vColor passes it
// on straight.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 accent;
layout(location = 4) in vec4 params;
layout(location = 5) in vec4 local;
out vec2 vUv;
out vec4 vColor, vTint, vAccent, vParams, vLocal;
void main() {
    gl_Position = position;
    vUv = uv;
    vColor = color;
    vTint = vec4(color.rgb * color.a, color.a);
    vAccent = accent;
    vParams = params;
    vLocal = local;
})";

constexpr const char* FragmentPrelude = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor, vTint, vAccent, vParams, vLocal;
uniform sampler2D uTexture;
uniform float uTime;
out vec4 fragColor;
)";

// The bias keeps the full-size picture until it is drawn at well under half its size.
constexpr const char* TexturedSource = "void main() { fragColor = texture(uTexture, vUv, -0.75) * vTint; }";
constexpr const char* PlainSource = "void main() { fragColor = vTint; }";
// A discarded fragment leaves the stencil untouched, so the mask's edge falls where alpha reaches
// one half.
constexpr const char* StencilSource =
    "void main() { if (texture(uTexture, vUv).a < 0.5) discard; fragColor = vec4(0); }";

GLuint Link(const std::string& fragmentBody) {
    return LinkProgram(VertexSource, FragmentPrelude + fragmentBody);
}

std::string SourceOf(const Material& material) {
    const std::optional<std::string> file = ReadFile(Content::Directory() / material.Shader());
    if (!file) throw std::runtime_error("the file is missing");
    std::string source;
    for (const std::string& keyword : material.Keywords()) source += fmt::format("#define {} 1\n", keyword);
    // The defines come first, and #line then restarts the count, so that compile errors give the
    // file's own line numbers.
    return source + "#line 1\n" + *file;
}

void SetTexture(GLuint program, const std::string& name, const Sprite& sprite, int unit, TextureCache& textures) {
    // An empty sprite binds the cache's white texture with the whole of it as its rect. A sprite
    // whose UVs run from 0.25 to 0.75 gets origin 0.25 and extent 0.5.
    textures.Bind(unit, sprite ? sprite.Page().get() : nullptr);
    glUniform1i(glGetUniformLocation(program, name.c_str()), unit);
    const Vec2 origin = sprite ? sprite.Uv({0, 0}) : Vec2(0);
    const Vec2 extent = sprite ? sprite.Uv({1, 1}) - origin : Vec2(1);
    glUniform4f(glGetUniformLocation(program, (name + "Rect").c_str()), origin.x, origin.y, extent.x, extent.y);
}

} // namespace

ShaderCache::ShaderCache()
    : builtIns{{BuiltIn::Textured, Link(TexturedSource)},
               {BuiltIn::Plain, Link(PlainSource)},
               {BuiltIn::Stencil, Link(StencilSource)}} {}

void ShaderCache::Use(BuiltIn shader) const {
    glUseProgram(builtIns.at(shader));
}

void ShaderCache::Use(const Material& material, TextureCache& textures) {
    const GLuint program = ProgramOf(material);
    // glUniform calls write to the program in use, so this must come before them.
    glUseProgram(program);
    glUniform1f(glGetUniformLocation(program, "uTime"), Time::Now());

    // Textures count from unit 1, because uTexture reads unit 0 unless a property of that name
    // sets it.
    int unit = 0;
    for (const auto& [name, value] : material.Properties()) {
        const GLint location = glGetUniformLocation(program, name.c_str());
        if (location < 0) continue;
        if (const auto* number = std::get_if<float>(&value))
            glUniform1f(location, *number);
        else if (const auto* vector = std::get_if<Vec4>(&value))
            glUniform4f(location, vector->x, vector->y, vector->z, vector->w);
        else
            SetTexture(program, name, std::get<Sprite>(value), ++unit, textures);
    }
}

// The compiler leaves out a uniform that the shader never reads.
bool ShaderCache::ReadsTime(const Material& material) {
    return !material.Shader().empty() && glGetUniformLocation(ProgramOf(material), "uTime") >= 0;
}

unsigned ShaderCache::ProgramOf(const Material& material) {
    if (material.Shader().empty()) return builtIns.at(BuiltIn::Textured);
    // Shader "glow" with keyword SOFT and property uWidth gives "glow SOFT uWidth". Values stay
    // out of the key, so materials differing only in those share a program, and Use sets them anew
    // each time.
    key = material.Shader();
    for (const std::string& keyword : material.Keywords()) key.append(" ").append(keyword);
    // A program keeps its uniforms, so a material that leaves one out must not share it with one that sets it.
    for (const auto& [name, value] : material.Properties()) key.append(" ").append(name);

    const auto [entry, isNew] = programs.try_emplace(key, Linked{builtIns.at(BuiltIn::Textured)});
    entry->second.used.Stamp(frame);
    if (!isNew) return entry->second.program;
    try {
        entry->second.program = Link(SourceOf(material));
    } catch (const std::runtime_error& error) {
        Log::Error("Shader {}: {}", key, error.what());
    }
    return entry->second.program;
}

void ShaderCache::ReleaseIdle() {
    const GLuint standIn = builtIns.at(BuiltIn::Textured);
    std::erase_if(programs, [&](const auto& pair) {
        const Linked& linked = pair.second;
        if (!linked.used.IsIdle(frame)) return false;
        // Failed entries hold the built-in program itself, which must outlive them.
        if (linked.program != standIn) glDeleteProgram(linked.program);
        return true;
    });
    ++frame;
}

} // namespace engine
