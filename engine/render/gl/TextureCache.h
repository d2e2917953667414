// Keeps the graphics card's copies of textures, with premultiplied alpha, for as long as the textures live. A picture
// read from a file gives its copy back once it has not been drawn for a while, or once the scene that drew it has been
// left, and is read again if it is drawn again.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/meshes/Material.h"

inline namespace engine {

class Texture;

class TextureCache {
public:
    TextureCache();

    // A picture from a file as the card takes it, premultiplied, followed by each of its smaller copies. It touches
    // nothing else, so a thread that reads the picture ahead makes them there.
    static std::vector<Bitmap> ForCard(Bitmap pixels);

    // Uploads it first if it is new or has changed. Null binds plain white. Unless it is drawn small enough for its
    // smaller copies to be sampled, it is filtered without them, which gives the same pixels for less work. A picture
    // from a file drawn so small that only its smallest copy is sampled has only that copy on the card, a sixteenth
    // of the whole, until it is drawn larger: a banner's picture on a page of full-screen pictures.
    void Bind(int unit, const Texture* texture, bool minified = true, bool smallestOnly = false);
    // A texture of its own, such as a render target's picture, sampled as a picture drawn at its size is.
    void BindOwn(int unit, unsigned name) const;
    // Counts it as drawn in this frame, as it is when a picture kept from an earlier frame shows it.
    void Touch(const Texture* texture);
    void Touch(const Material::PropertyMap& properties);
    // Called as a frame begins to be drawn: frees the copies of the textures that are gone, and of the pictures from
    // files that have not been drawn for a while or were drawn before the scene changed.
    void ReleaseUnused();
    // Frees the copies of the pictures of a scene that has been left, as the next frame drawn would: for frames
    // played without being drawn.
    void ReleaseLeftScene();

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        unsigned name = 0;
        std::int64_t version = -1;
        bool mipmapped = false;
        // Only the smallest copy is on the card.
        bool smallestOnly = false;
        bool fromFile = false;
        int64_t lastFrame = 0;
        // The frame played when it was last drawn.
        int64_t lastPlayed = 0;
    };

    // Says whether it made the smaller copies, or made the smallest alone, the picture's size at the smallest. The
    // storage is made unless it is allocated already, for an earlier version of the same texture, whose size never
    // changes.
    static bool Upload(const Texture& texture, bool allocated, bool smallestOnly);
    // A picture without smaller copies, into the room made for it.
    static void UploadInBands(const Texture& texture);

    std::unordered_map<const Texture*, Entry> entries;
    // Counts the frames drawn, each of which begins by releasing what is unused, whether or not a frame was played
    // between them.
    int64_t frame = 0;
    // The scene that the last frame drew.
    int scene = 0;
    // Whether the last frame decoded a picture from a file.
    bool hasFreed = false;
    std::shared_ptr<const Texture> white;
    unsigned plainSampler = 0;
    unsigned mipmapSampler = 0;
};

} // namespace engine
