/*
 * Turns tagged characters into glyphs, pictures and one advance per character, all as fractions of
 * the font size, so a layout can try several sizes without shaping again. ShapeText walks the
 * characters once: letters that share a style go to the font as one run, a picture gets a box, and
 * a line feed keeps the advance of zero it started with. Glyph and picture indices point into the
 * same character list as the advances.
 */
#include "engine/text/layout/ShapedText.h"

#include "engine/content/Content.h"
#include "engine/core/text/Strings.h"

inline namespace engine {
namespace {

constexpr float PictureHeight = 1.05f;

// Shapes the letters from `first` on that share a font and a size, and returns where they end.
size_t ShapeRun(ShapedText& text, size_t first, const TextFormat& format) {
    const RichText::Character& style = text.rich.characters[first];
    std::u32string run;
    for (const RichText::Character& character : std::span(text.rich.characters).subspan(first)) {
        if (!character.IsLetter() || character.bold != style.bold || character.scale != style.scale) break;
        run += character.code;
    }

    // The font counts characters from the start of the run, so `first` is added back. Several
    // glyphs of one character line up, since each starts at the advance gathered so far. Glyph 0
    // adds width but is not drawn.
    for (Font::ShapedGlyph glyph : Font::Get(style.bold ? Typeface::Black : format.font).Shape(run)) {
        glyph.character += first;
        float& advance = text.advances[glyph.character];
        glyph.offset = glyph.offset * style.scale + Vec2(advance, 0);
        advance += (glyph.advance + format.letterSpacing) * style.scale;
        if (glyph.glyph) text.glyphs.push_back(glyph);
    }
    return first + run.size();
}

void PlacePicture(ShapedText& text, size_t index) {
    const RichText::Character& character = text.rich.characters[index];
    const Sprite sprite = FindTextSprite(text.rich.sprites[static_cast<size_t>(character.sprite)]);
    // An unknown sprite leaves its character in the list with no picture and no width.
    if (!sprite) return;

    // The height is fixed and the width follows the sprite's shape: 64 by 32 at scale 1 becomes
    // 2.1 by 1.05.
    const Vec2 size = sprite.Size() / sprite.Size().y * PictureHeight * character.scale;
    text.pictures.push_back(
        {sprite, index, Rect::FromCentre({size.x / 2, Font::CapHeight / 2 * character.scale}, size)});
    text.advances[index] = size.x;
}

} // namespace

ShapedText ShapeText(RichText rich, const TextFormat& format) {
    ShapedText text{.rich = std::move(rich)};
    text.advances.resize(text.rich.characters.size());
    for (size_t next = 0; next < text.advances.size();) {
        const RichText::Character& character = text.rich.characters[next];
        if (character.sprite != RichText::None) PlacePicture(text, next);
        next = character.IsLetter() ? ShapeRun(text, next, format) : next + 1;
    }
    return text;
}

Sprite FindTextSprite(std::string_view name) {
    static const Document& table = *Content::Find("text/inline", "pictures");
    const std::optional<int> wantedIndex = ParseInt(name);
    int index = 0;
    for (const auto& [alias, sprite] : table.Root().Members()) {
        // An entry matches by alias or by position counted from 0, so "2" picks the third entry
        // unless an earlier alias is "2".
        if (alias == name || wantedIndex == index++) return Sprite::Find(sprite.AsText());
    }
    return Sprite::Find(name);
}

} // namespace engine
