// One of the game's typefaces, which turns characters into kerned glyphs.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

struct hb_font_t;

inline namespace engine {

struct Glyph;

class Font {
public:
    // Fractions of the font size. A line is split so that capitals and digits stand in its middle.
    static constexpr float CapHeight = 0.72f;
    static constexpr float Ascent = 0.96f;
    static constexpr float Descent = 0.24f;

    struct ShapedGlyph {
        // Null for white space.
        const Glyph* glyph = nullptr;
        // The index of the character that it belongs to.
        size_t character = 0;
        Vec2 offset;
        float advance = 0;
    };

    static const Font& Get(Typeface face);

    bool CanShow(char32_t character) const;
    // A character that it can't show becomes a question mark.
    std::vector<ShapedGlyph> Shape(std::u32string characters) const;

private:
    explicit Font(Typeface face);

    Typeface face;
    std::shared_ptr<hb_font_t> font;
    float unitsPerEm = 1;
};

} // namespace engine
