#include "engine/render/gl/TextureCache.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/time/Time.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Idle.h"
#include "engine/scene/Scenes.h"

inline namespace engine {

namespace {

// Any smaller and the neighbours on an atlas page would bleed into each other.
constexpr int SmallestMipLevel = 2;
constexpr Color32 MissingColor{255, 0, 255, 255};
// The most of a picture held in memory that is copied at once on its way to the card.
constexpr int BandBytes = 256 * 1024;

// Filtering straight alpha would darken every soft edge.
void Premultiply(Bitmap& bitmap) {
    for (Color32& pixel : std::span(bitmap.Data(), static_cast<std::size_t>(bitmap.Width() * bitmap.Height()))) {
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

// The picture and its smaller copies, as many as its size allows.
int LevelsOf(const Bitmap& pixels) {
    int levels = 1;
    while (levels <= SmallestMipLevel && std::max(pixels.Width(), pixels.Height()) >> levels > 0) ++levels;
    return levels;
}

// The mean of four pixels, each channel rounded as (sum + 2) / 4: red and blue, and green and alpha, are summed two at
// a time in the halves of a word, where four channels and the rounding fit without reaching the next.
std::uint32_t MeanOf(const Color32& a, const Color32& b, const Color32& c, const Color32& d) {
    constexpr std::uint32_t Lanes = 0x00ff00ffu;
    std::uint32_t words[4];
    std::memcpy(&words[0], &a, sizeof(Color32));
    std::memcpy(&words[1], &b, sizeof(Color32));
    std::memcpy(&words[2], &c, sizeof(Color32));
    std::memcpy(&words[3], &d, sizeof(Color32));
    std::uint32_t even = 0x00020002u;
    std::uint32_t odd = 0x00020002u;
    for (const std::uint32_t word : words) {
        even += word & Lanes;
        odd += (word >> 8) & Lanes;
    }
    return ((even >> 2) & Lanes) | (((odd >> 2) & Lanes) << 8);
}

// Makes the next smaller copy of the picture into `into`, row after row from the top, and gives its size: each pixel
// the mean of the two by two under it, the last row or column taken twice where the size is odd. A pixel is written
// only where every pixel still to be read lies beyond it, so `into` may be the picture itself, and no second picture is
// needed beside the first.
Int2 Halve(const Color32* pixels, Int2 size, Color32* into) {
    static_assert(sizeof(Color32) == sizeof(std::uint32_t));
    const Int2 half(std::max(size.x / 2, 1), std::max(size.y / 2, 1));
    for (int y = 0; y < half.y; ++y) {
        const Color32* top = pixels + std::min(2 * y, size.y - 1) * size.x;
        const Color32* bottom = pixels + std::min(2 * y + 1, size.y - 1) * size.x;
        for (int x = 0; x < half.x; ++x) {
            const int left = std::min(2 * x, size.x - 1);
            const int right = std::min(2 * x + 1, size.x - 1);
            const std::uint32_t mean = MeanOf(top[left], top[right], bottom[left], bottom[right]);
            std::memcpy(into + y * half.x + x, &mean, sizeof mean);
        }
    }
    return half;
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

void TextureCache::Bind(int unit, const Texture* texture, bool minified, bool smallestOnly) {
    if (!texture) texture = white.get();
    Entry& entry = entries[texture];
    if (entry.name == 0) {
        entry.source = texture->weak_from_this();
        entry.fromFile = !texture->file.empty();
        glGenTextures(1, &entry.name);
    }
    entry.lastFrame = frame;
    entry.lastPlayed = Time::FrameCount();
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glBindSampler(static_cast<GLuint>(unit), entry.mipmapped && minified ? mipmapSampler : plainSampler);
    // The smallest copy alone has no room for the larger ones, which a new texture makes.
    const bool wantsLarger = entry.smallestOnly && !smallestOnly;
    if (entry.version == texture->version && !wantsLarger) return;
    if (wantsLarger) {
        glDeleteTextures(1, &entry.name);
        glGenTextures(1, &entry.name);
        glBindTexture(GL_TEXTURE_2D, entry.name);
        entry.version = -1;
    }
    const bool allocated = entry.version >= 0;
    entry.version = texture->version;
    entry.smallestOnly = smallestOnly && texture->HasMipmaps();
    entry.mipmapped = Upload(*texture, allocated, entry.smallestOnly);
    // A picture's pixels were decoded to be uploaded, and what they took is free again.
    hasFreed = hasFreed || entry.fromFile;
    glBindSampler(static_cast<GLuint>(unit), entry.mipmapped && minified ? mipmapSampler : plainSampler);
}

void TextureCache::BindOwn(int unit, unsigned name) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, name);
    glBindSampler(static_cast<GLuint>(unit), plainSampler);
}

void TextureCache::Touch(const Texture* texture) {
    const auto found = entries.find(texture);
    if (found == entries.end()) return;
    found->second.lastFrame = frame;
    found->second.lastPlayed = Time::FrameCount();
}

void TextureCache::Touch(const Material::PropertyMap& properties) {
    for (const auto& [name, value] : properties) {
        if (const auto* sprite = std::get_if<Sprite>(&value); sprite && *sprite) Touch(sprite->Page().get());
    }
}

void TextureCache::ReleaseUnused() {
    // A scene that has been left takes its pictures with it, before the next scene's come in beside them: those that
    // the next one draws too are read again.
    const bool isNewScene = std::exchange(scene, Scenes::CurrentHandle()) != scene;
    const int64_t idleSince = isNewScene ? ++frame : ++frame - IdleFrames;
    const int64_t playedSince = Time::FrameCount() - IdleFrames;
    const std::size_t released = std::erase_if(entries, [idleSince, playedSince](const auto& pair) {
        const Entry& entry = pair.second;
        const bool idle = entry.lastFrame < idleSince || entry.lastPlayed < playedSince;
        if (!entry.source.expired() && !(entry.fromFile && idle)) return false;
        glDeleteTextures(1, &entry.name);
        return true;
    });
    // Else the heap would keep those pages for itself.
    if (std::exchange(hasFreed, false) || released > 0) Memory::GiveBackFree();
}

void TextureCache::ReleaseLeftScene() {
    if (Scenes::CurrentHandle() != scene) ReleaseUnused();
}

// The room for the picture and the smaller copies that are drawn is made once, at its full size, rather than left to
// the driver to guess from the picture alone and to make again when the copies come. A texture's size never changes,
// so a new version of it is written into the room that the first one made.
bool TextureCache::Upload(const Texture& texture, bool allocated, bool smallestOnly) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.format == Texture::Format::SingleChannel) {
        if (!allocated) glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, texture.width, texture.height);
        const std::vector<std::uint8_t> pixels = texture.ToChannel();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, texture.height, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
        return false;
    }

    const bool mipmapped = texture.HasMipmaps();
    if (!mipmapped) {
        if (!allocated) glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.width, texture.height);
        UploadInBands(texture);
        return false;
    }

    // A picture read ahead was made ready for the card where it was read.
    if (std::vector<Bitmap> levels = texture.TakeReadAheadForDrawing(); !levels.empty()) {
        if (smallestOnly) levels.erase(levels.begin(), levels.end() - 1);
        if (!allocated) {
            glTexStorage2D(GL_TEXTURE_2D, static_cast<int>(levels.size()), GL_RGBA8, levels[0].Width(),
                           levels[0].Height());
        }
        for (int level = 0; const Bitmap& each : levels) {
            glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, each.Width(), each.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            each.Data());
        }
        return levels.size() > 1;
    }

    // The smaller copies are made here, each from the last, rather than by the driver: software OpenGL draws them as
    // passes of their own on its threads, and when those threads lag, such a pass keeps the whole texture alive after
    // it has been deleted, until the driver happens to reuse the pass, often games later. The storage comes after the
    // decoding, which holds two copies of the picture for a moment, and the smaller copies are made over the picture,
    // which the card has taken by then.
    Bitmap pixels = PixelsOf(texture);
    Premultiply(pixels);
    const int levels = LevelsOf(pixels);
    Int2 size(pixels.Width(), pixels.Height());
    if (smallestOnly) {
        for (int level = 1; level < levels; ++level) size = Halve(pixels.Data(), size, pixels.Data());
        if (!allocated) glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
        return false;
    }
    if (!allocated) glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, pixels.Width(), pixels.Height());
    for (int level = 0; level < levels; ++level) {
        if (level > 0) size = Halve(pixels.Data(), size, pixels.Data());
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
    }
    return true;
}

std::vector<Bitmap> TextureCache::ForCard(Bitmap pixels) {
    Premultiply(pixels);
    const int count = LevelsOf(pixels);
    std::vector<Bitmap> levels;
    levels.reserve(count);
    levels.push_back(std::move(pixels));
    for (int level = 1; level < count; ++level) {
        const Bitmap& last = levels.back();
        Bitmap next(std::max(last.Width() / 2, 1), std::max(last.Height() / 2, 1));
        Halve(last.Data(), Int2(last.Width(), last.Height()), next.Data());
        levels.push_back(std::move(next));
    }
    return levels;
}

// Premultiplying takes a copy, which for the whole picture would stand beside the card's own while it is taken: the
// 4 MB reference picture of a timed frame, or a large picture written into. A band of rows at a time is enough.
void TextureCache::UploadInBands(const Texture& texture) {
    const int rowBytes = texture.width * static_cast<int>(sizeof(Color32));
    const int bandRows = std::clamp(BandBytes / rowBytes, 1, texture.height);
    // A blank texture's pixels are those of a new bitmap, which the band already holds.
    Bitmap band(texture.width, bandRows);
    for (int top = 0; top < texture.height; top += bandRows) {
        const int rows = std::min(bandRows, texture.height - top);
        if (!texture.bytes.empty()) {
            std::memcpy(band.Data(), texture.bytes.data() + static_cast<std::size_t>(top) * rowBytes,
                        static_cast<std::size_t>(rows) * rowBytes);
            Premultiply(band);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.Data());
    }
}

} // namespace engine
