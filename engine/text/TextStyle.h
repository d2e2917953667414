// How a label sets and paints its text.
#pragma once

#include "engine/content/ScalarCodecs.h"

inline namespace engine {

class Fields;

enum class Typeface { Black, Bold };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// A copy of the letters drawn behind them: an outline, a shadow or a glow. Lengths are fractions of the font size.
struct TextLayer {
    Color color{0, 0, 0, 0};
    // How far it reaches beyond the letters.
    float width = 0;
    float softness = 0;
    Vec2 offset{0};

    bool operator==(const TextLayer&) const = default;
    void Describe(Fields& f);
};

// Colours that run down each line and across the whole text. They multiply the label's colour.
struct TextGradient {
    Color topLeft{1, 1, 1, 1};
    Color topRight{1, 1, 1, 1};
    Color bottomLeft{1, 1, 1, 1};
    Color bottomRight{1, 1, 1, 1};

    static TextGradient Vertical(const Color& top, const Color& bottom) { return {top, top, bottom, bottom}; }

    // From (0, 0) at the bottom left to (1, 1) at the top right.
    Color At(Vec2 point) const;
    bool operator==(const TextGradient&) const = default;
};

// [top, bottom], or [top left, top right, bottom left, bottom right].
DECLARE_CODEC(TextGradient);

// Everything that decides where the characters of a text go.
struct TextFormat {
    Typeface font = Typeface::Black;
    float fontSize = 40;
    // The text shrinks, down to `minFontSize`, until it fits its box.
    bool shrink = true;
    float minFontSize = 1;
    bool wrap = false;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    // Fractions of the font size, added to the font's own.
    float letterSpacing = 0;
    float lineSpacing = 0;

    bool operator==(const TextFormat&) const = default;
    void Describe(Fields& f);
};

// Everything that decides how the characters of a text are painted.
struct TextLook {
    TextLayer glow;
    TextLayer shadow;
    TextLayer outline;
    TextGradient gradient;

    void Describe(Fields& f);
};

} // namespace engine
