// The file in which the baker hands the glyph atlas to the engine: a header, the glyphs, then one byte for each pixel.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

inline namespace engine {

namespace GlyphFile {

// Within the baked folder.
inline constexpr std::string_view Folder = "fonts";
inline constexpr std::string_view Name = "glyphs.bin";
// In the order of Typeface.
inline constexpr std::array<std::string_view, 2> Fonts{"Lato-Black.ttf", "Lato-Bold.ttf"};

// How far the distance field reaches to either side of a glyph's edge, as a fraction of the font size.
inline constexpr float Spread = 0.25f;

struct Header {
    int32_t glyphCount = 0;
    int32_t width = 0;
    int32_t height = 0;
};

struct Glyph {
    int32_t font = 0;
    uint32_t index = 0;
    // Its cell in the atlas, which includes the spread.
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    // The cell's top left corner, in pixels right of and above the pen.
    int32_t left = 0;
    int32_t top = 0;
    int32_t pixelsPerEm = 0;
};

} // namespace GlyphFile
} // namespace engine
