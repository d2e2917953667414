// Keeps the graphics card's copies of textures, with premultiplied alpha, for as long as the textures live.
#pragma once

#include <memory>
#include <unordered_map>

inline namespace engine {

class Texture;

class TextureCache {
public:
    TextureCache();

    // Uploads it first if it is new or has changed. Null binds plain white.
    void Bind(int unit, const Texture* texture);
    void ReleaseUnused();

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        unsigned name = 0;
        int version = -1;
    };

    static void Upload(const Texture& texture);

    std::unordered_map<const Texture*, Entry> entries;
    std::shared_ptr<const Texture> white;
};

} // namespace engine
