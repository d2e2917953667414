// A font opened for baking, which draws its glyphs as distance fields.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/text/glyphs/GlyphFile.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace bake {

struct DrawnGlyph {
    GlyphFile::Glyph record;
    std::vector<uint8_t> field;
};

class FontFile {
public:
    explicit FontFile(const std::filesystem::path& file);

    // Empty when the font has no shape for the character.
    std::optional<DrawnGlyph> Draw(char32_t character, int pixelsPerEm) const;

private:
    std::shared_ptr<FT_LibraryRec_> library;
    std::shared_ptr<FT_FaceRec_> face;
};

} // namespace bake
