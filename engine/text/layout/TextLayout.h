// A shaped text broken into lines and placed in a box, at the largest font size that fits.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/maths/Rect.h"
#include "engine/text/TextStyle.h"

inline namespace engine {

struct ShapedText;

class TextLayout {
public:
    struct Line {
        // Its characters, with the spaces or the line feed that end it.
        size_t first = 0;
        size_t end = 0;
        // The height of its tallest character, relative to the font size.
        float scale = 1;
        float baseline = 0;
        Rect box;
    };

    TextLayout() = default;
    // A side of the box that has no length sets no limit.
    TextLayout(const ShapedText& text, const TextFormat& format, const Rect& box);

    // At the authored font size, wrapped to `width` if the format wraps and that is above 0.
    static Vec2 NaturalSize(const ShapedText& text, const TextFormat& format, float width);

    float FontSize() const { return fontSize; }
    // Around all lines.
    const Rect& Box() const { return bounds; }
    // At least one, even for an empty text.
    const std::vector<Line>& Lines() const { return lines; }

    // These also take the index after the last character.
    const Line& LineOf(size_t character) const;
    Vec2 Pen(size_t character) const;
    // As wide as its advance and as high as its line.
    Rect CharacterBox(size_t character) const;

    std::optional<size_t> CharacterAt(Vec2 point) const;
    // The gap between characters that is nearest to the point.
    size_t CaretAt(Vec2 point) const;

private:
    struct Span {
        float left = 0;
        float right = 0;
    };

    void Place(const ShapedText& text, const TextFormat& format, const Rect& box);

    float fontSize = 0;
    Rect bounds;
    std::vector<Line> lines;
    // One for each character, and an empty one after the last.
    std::vector<Span> spans;
};

} // namespace engine
