#include "engine/render/gl/TextureCache.h"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"

inline namespace engine {

namespace {

// Any smaller and the neighbours on an atlas page would bleed into each other.
constexpr int SmallestMipLevel = 2;
constexpr Color32 MissingColor{255, 0, 255, 255};
// Frames drawn without it after which a picture from a file leaves the card (half a minute at 60 a second). The atlas
// pages of a game that has been left would otherwise stay there for the rest of the run, one game's after another's.
constexpr int64_t IdleFrames = 1800;

// Filtering straight alpha would darken every soft edge.
void Premultiply(Bitmap& bitmap) {
    for (Color32& pixel : std::span(bitmap.Data(), static_cast<std::size_t>(bitmap.Width() * bitmap.Height()))) {
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

Bitmap PixelsOf(const Texture& texture) {
    try {
        return texture.ToBitmap();
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return Bitmap(1, 1, MissingColor);
    }
}

} // namespace

TextureCache::TextureCache() : white(Texture::Create(Bitmap(1, 1))) {
    for (unsigned* sampler : {&plainSampler, &mipmapSampler}) {
        glGenSamplers(1, sampler);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(*sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    glSamplerParameteri(plainSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(mipmapSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void TextureCache::Bind(int unit, const Texture* texture, bool minified) {
    if (!texture) texture = white.get();
    Entry& entry = entries[texture];
    if (entry.name == 0) {
        entry.source = texture->weak_from_this();
        entry.fromFile = !texture->file.empty();
        glGenTextures(1, &entry.name);
    }
    entry.lastFrame = frame;
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glBindSampler(static_cast<GLuint>(unit), entry.mipmapped && minified ? mipmapSampler : plainSampler);
    if (entry.version == texture->version) return;
    entry.version = texture->version;
    entry.mipmapped = Upload(*texture);
    // A picture's pixels were decoded to be uploaded, and what they took is free again.
    hasFreed = hasFreed || entry.fromFile;
    glBindSampler(static_cast<GLuint>(unit), entry.mipmapped && minified ? mipmapSampler : plainSampler);
}

void TextureCache::BindOwn(int unit, unsigned name) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, name);
    glBindSampler(static_cast<GLuint>(unit), plainSampler);
}

void TextureCache::ReleaseUnused() {
    // A scene that has been left takes its pictures with it, before the next scene's come in beside them: those that
    // the next one draws too are read again.
    const bool isNewScene = std::exchange(scene, Scenes::CurrentHandle()) != scene;
    const int64_t idleSince = isNewScene ? ++frame : ++frame - IdleFrames;
    const std::size_t released = std::erase_if(entries, [idleSince](const auto& pair) {
        const Entry& entry = pair.second;
        if (!entry.source.expired() && !(entry.fromFile && entry.lastFrame < idleSince)) return false;
        glDeleteTextures(1, &entry.name);
        return true;
    });
    // Else the heap would keep those pages for itself.
    if (std::exchange(hasFreed, false) || released > 0) Memory::GiveBackFree();
}

bool TextureCache::Upload(const Texture& texture) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.format == Texture::Format::SingleChannel) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width, texture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture.bytes.data());
        return false;
    }

    // The decoded pixels go before the smaller copies are made, so that the two are never held at once: for an atlas
    // page that is the most memory that drawing a new screen takes.
    {
        Bitmap pixels = PixelsOf(texture);
        Premultiply(pixels);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.Data());
    }
    if (!texture.HasMipmaps()) return false;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestMipLevel);
    glGenerateMipmap(GL_TEXTURE_2D);
    return true;
}

} // namespace engine
