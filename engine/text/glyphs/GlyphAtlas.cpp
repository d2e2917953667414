/*
 * Reads the baked atlas once, on first use, and answers lookups by font and glyph index. The Take
 * functions move a view along the file: the header first, then the glyph records, until only the
 * pixels are left. The texture gets the path and the offset of those pixels, not the bytes. The
 * map doesn't change after construction, so pointers from Find stay valid.
 */
#include "engine/text/glyphs/GlyphAtlas.h"

#include <cstring>

#include "engine/content/Content.h"
#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "engine/text/glyphs/GlyphFile.h"

inline namespace engine {
namespace {

uint32_t Key(int font, uint32_t index) {
    // The font sits above the low 16 bits, so an index must stay below 65536 to keep keys apart.
    // Font 1 with index 5 gives 65536 + 5 = 65541.
    return static_cast<uint32_t>(font) << 16 | index;
}

std::string_view Take(std::string_view& bytes, size_t count) {
    // Checked before each read. A missing file is read as empty, so it fails here on the header.
    if (bytes.size() < count)
        throw std::runtime_error("The glyph atlas is missing or cut short. Build the game again.");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <class Record>
Record Take(std::string_view& bytes) {
    Record record;
    // Copied because a record may start at any byte, aligned or not. Its layout must match what
    // the baker wrote.
    std::memcpy(&record, Take(bytes, sizeof record).data(), sizeof record);
    return record;
}

Glyph ToGlyph(const GlyphFile::Glyph& baked, Vec2 pageSize) {
    const auto pixelsPerEm = static_cast<float>(baked.pixelsPerEm);
    // `top` counts upwards from the pen: a top of 30 and a height of 40 put the bottom at -10,
    // below the baseline.
    const Vec2 bottomLeft(baked.left, baked.top - baked.height);
    // Atlas rows count downwards, so the bottom of the cell takes the larger y in the texture
    // coordinates.
    return {.cell = Rect::FromCorner(bottomLeft / pixelsPerEm, Vec2(baked.width, baked.height) / pixelsPerEm),
            .uvBottomLeft = Vec2(baked.x, baked.y + baked.height) / pageSize,
            .uvTopRight = Vec2(baked.x + baked.width, baked.y) / pageSize};
}

} // namespace

const GlyphAtlas& GlyphAtlas::Get() {
    static const GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() {
    const std::filesystem::path path = Content::Directory() / GlyphFile::Folder / GlyphFile::Name;
    const std::string file = ReadFile(path).value_or("");
    std::string_view bytes = file;
    const auto header = Take<GlyphFile::Header>(bytes);
    for (int i = 0; i < header.glyphCount; ++i) {
        const auto baked = Take<GlyphFile::Glyph>(bytes);
        glyphs.emplace(Key(baked.font, baked.index), ToGlyph(baked, Vec2(header.width, header.height)));
    }

    // The pixels stay in the file until the graphics card takes them, and are read again whenever it gives them back.
    const size_t offset = file.size() - bytes.size();
    // Called only for its check that all the pixels are there. It shortens `bytes`, so the offset
    // has to be worked out before it.
    Take(bytes, static_cast<size_t>(header.width * header.height));
    page = Texture::SingleChannelFromFile(path, offset, header.width, header.height);
}

const Glyph* GlyphAtlas::Find(Typeface font, uint32_t index) const {
    const auto found = glyphs.find(Key(static_cast<int>(font), index));
    return found == glyphs.end() ? nullptr : &found->second;
}

} // namespace engine
