// A text as glyphs and pictures with their widths, before it is broken into lines. Lengths are fractions of the font
// size.
#pragma once

#include <vector>

#include "engine/core/maths/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/text/glyphs/Font.h"
#include "engine/text/layout/RichText.h"

inline namespace engine {

struct ShapedText {
    struct Picture {
        Sprite sprite;
        size_t character = 0;
        // Around its character's pen.
        Rect box;
    };

    RichText rich;
    // One for each character.
    std::vector<float> advances;
    // Their offsets are from their character's pen.
    std::vector<Font::ShapedGlyph> glyphs;
    std::vector<Picture> pictures;
};

ShapedText ShapeText(RichText text, const TextFormat& format);

// The picture of a sprite tag: an entry of content/text/inline.pictures.yaml by name or index, or else a sprite's own
// name.
Sprite FindTextSprite(std::string_view name);

} // namespace engine
