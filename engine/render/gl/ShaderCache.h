// Compiles shaders when they are first drawn with, hands them their materials' values, and lets them go once idle.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/render/gl/Idle.h"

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
    // Called as a frame begins to be drawn: deletes the programs of the materials that have not been drawn with for a
    // while, which are linked again if they are drawn again.
    void ReleaseIdle();

private:
    unsigned ProgramOf(const Material& material);

    std::map<BuiltIn, unsigned> builtIns;
    struct Linked {
        unsigned program = 0;
        LastUse used;
    };

    std::map<std::string, Linked> programs;
    // The frames drawn.
    std::int64_t frame = 0;
    std::string key;
};

} // namespace engine
