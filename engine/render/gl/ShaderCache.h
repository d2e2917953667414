// Compiles shaders when they are first drawn with, and hands them their materials' values.
#pragma once

#include <map>
#include <string>

inline namespace engine {

class Material;
class TextureCache;

class ShaderCache {
public:
    enum class BuiltIn { Textured, Plain, Stencil };

    ShaderCache();

    void Use(BuiltIn shader) const;
    // A shader that does not compile is logged once, and the plain textured one draws in its place.
    void Use(const Material& material, TextureCache& textures);
    // Whether the shader reads the time, so that what it draws changes as the time goes on. Compiles it first.
    bool ReadsTime(const Material& material);

private:
    unsigned ProgramOf(const Material& material);

    std::map<BuiltIn, unsigned> builtIns;
    std::map<std::string, unsigned> programs;
    std::string key;
};

} // namespace engine
