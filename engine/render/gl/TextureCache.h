// Keeps the graphics card's copies of textures, with premultiplied alpha, for as long as the textures live.
#pragma once

#include <memory>
#include <unordered_map>

inline namespace engine {

class Texture;

class TextureCache {
public:
    TextureCache();

    // Uploads it first if it is new or has changed. Null binds plain white. Unless it is drawn small enough for its
    // smaller copies to be sampled, it is filtered without them, which gives the same pixels for less work.
    void Bind(int unit, const Texture* texture, bool minified = true);
    void ReleaseUnused();

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        unsigned name = 0;
        int version = -1;
        bool mipmapped = false;
    };

    // Says whether it made the smaller copies.
    static bool Upload(const Texture& texture);

    std::unordered_map<const Texture*, Entry> entries;
    std::shared_ptr<const Texture> white;
    unsigned plainSampler = 0;
    unsigned mipmapSampler = 0;
};

} // namespace engine
