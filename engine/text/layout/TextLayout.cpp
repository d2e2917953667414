/*
 * Finds a font size for a shaped text, breaks the text into rows at that size and places them from
 * the top of the box down. Rows are measured in fractions of the font size, so each size that is
 * tried needs new breaks but no new shaping. Place turns the chosen rows into lines and one
 * horizontal span per character, in the units of the box. The lookups for pens, boxes and carets
 * read only those two lists.
 */
#include "engine/text/layout/TextLayout.h"

#include <limits>

#include "engine/text/layout/ShapedText.h"

inline namespace engine {
namespace {

// Stays infinite when divided by a font size, and tells TakeRow that nothing wraps, so that spaces
// at the end then count towards the width.
constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float LineHeight = Font::Ascent + Font::Descent;
// The air above the first line and below the last, which may stick out of the box.
constexpr float Leading = 0.2f;
// A box made from a text's preferred size must hold that text, whatever the rounding.
constexpr float Slack = 1.0005f;
// A word that is too long for a line is split only when shrinking this far does not make it fit.
constexpr float SplitWordsBelow = 0.6f;
constexpr int ShrinkSteps = 10;

// A line before it is placed. Lengths are fractions of the font size.
struct Row {
    size_t first = 0;
    size_t end = 0;
    // Without the spaces at which it was wrapped.
    float width = 0;
    bool splitsWord = false;
};

float Limit(float length) {
    return length > 0 ? length * Slack : Unlimited;
}

// Takes as many characters as fit, then goes back to the last break. With advances of 0.5 and a
// limit of 2, "ab cd" overflows at "d", so the row is "ab " with a width of 1 and "c" starts the
// next. The first character is taken even if it is too wide, so a row is never empty here and
// BreakIntoRows moves on.
Row TakeRow(const ShapedText& text, size_t first, float maxWidth) {
    const auto& characters = text.rich.characters;
    Row row{first, first};
    std::optional<Row> atLastBreak;
    float pen = 0;
    for (size_t i = first; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        pen += text.advances[i];
        const bool blank = code == U' ' || code == U'\n';
        // Blanks never overflow; they hang past the edge. Without an earlier break in the row, the
        // word itself is cut before this character.
        if (!blank && pen > maxWidth && i > first) return atLastBreak.value_or(Row{first, i, row.width, true});

        row.end = i + 1;
        if (code == U'\n') break;
        if (!blank || maxWidth == Unlimited) row.width = pen;
        // A hyphen after a space, as in "a -5", is no break, so the sign stays with its number.
        const bool hyphen = code == U'-' && i > first && characters[i - 1].code != U' ';
        if (blank || hyphen) atLastBreak = row;
    }
    return row;
}

std::vector<Row> BreakIntoRows(const ShapedText& text, float maxWidth) {
    const auto& characters = text.rich.characters;
    std::vector<Row> rows;
    for (size_t next = 0; next < characters.size(); next = rows.back().end)
        rows.push_back(TakeRow(text, next, maxWidth));
    // A final line feed opens one more, empty row, and an empty text gets one too, so there is a
    // line for the caret.
    if (characters.empty() || characters.back().code == U'\n') rows.push_back({characters.size(), characters.size()});
    return rows;
}

std::vector<Row> RowsAt(float fontSize, const ShapedText& text, const TextFormat& format, const Rect& box) {
    // Turns the box width into fractions of the font size: 200 units at size 40 allow about 5.
    return BreakIntoRows(text, format.wrap ? Limit(box.Width()) / fontSize : Unlimited);
}

float ScaleOf(const Row& row, const ShapedText& text) {
    // An empty row is as high as normal text. Others start from 0, so a row of small letters only
    // can be lower than that.
    float scale = row.first == row.end ? 1 : 0;
    for (size_t i = row.first; i < row.end; ++i) scale = std::max(scale, text.rich.characters[i].scale);
    return scale;
}

Vec2 SizeOf(std::span<const Row> rows, const ShapedText& text, const TextFormat& format) {
    // Starting one spacing below zero leaves gaps only between rows: three rows count two.
    Vec2 size(0, -format.lineSpacing);
    for (const Row& row : rows) {
        size.x = std::max(size.x, row.width);
        size.y += ScaleOf(row, text) * LineHeight + format.lineSpacing;
    }
    return size;
}

bool Fits(float fontSize, const ShapedText& text, const TextFormat& format, const Rect& box) {
    const std::vector<Row> rows = RowsAt(fontSize, text, format, box);
    // With an authored size of 50, a split word rules out sizes above 30; from there down it is
    // accepted.
    if (fontSize > format.fontSize * SplitWordsBelow && std::ranges::any_of(rows, &Row::splitsWord)) return false;
    const Vec2 size = SizeOf(rows, text, format);
    return size.x * fontSize <= Limit(box.Width()) && (size.y - Leading) * fontSize <= Limit(box.Height());
}

// Halves the range between a size taken as fitting and one known to be too large. Ten steps narrow
// 10 to 50 down to about 0.04. The lower end is returned, so the result has passed Fits unless it
// is still the minimum, which is used even when the text overflows there.
float FittingFontSize(const ShapedText& text, const TextFormat& format, const Rect& box) {
    if (!format.shrink || Fits(format.fontSize, text, format, box)) return format.fontSize;
    float fitting = std::min(format.minFontSize, format.fontSize);
    float tooLarge = format.fontSize;
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float middle = std::midpoint(fitting, tooLarge);
        (Fits(middle, text, format, box) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

// Both alignments list their start, middle and end in this order.
template <class Alignment>
float ShareBefore(Alignment alignment) {
    // Gives 0, 0.5 or 1: the share of the free space that goes before the text.
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout::TextLayout(const ShapedText& text, const TextFormat& format, const Rect& box)
    : fontSize(FittingFontSize(text, format, box)) {
    Place(text, format, box);
}

Vec2 TextLayout::NaturalSize(const ShapedText& text, const TextFormat& format, float width) {
    const Rect box = Rect::FromCorner(Vec2(0), {width, 0});
    return SizeOf(RowsAt(format.fontSize, text, format, box), text, format) * format.fontSize;
}

void TextLayout::Place(const ShapedText& text, const TextFormat& format, const Rect& box) {
    const std::vector<Row> rows = RowsAt(fontSize, text, format, box);
    const float height = SizeOf(rows, text, format).y * fontSize;
    // Y grows upwards, so rows descend from the top edge. If the text is higher than the box, the
    // free space is negative and the overflow is shared out in the same way.
    float top = box.max.y - (box.Height() - height) * ShareBefore(format.verticalAlign);
    float pen = 0;
    for (const Row& row : rows) {
        const float scale = ScaleOf(row, text);
        const Vec2 size = Vec2(row.width, LineHeight * scale) * fontSize;
        pen = box.min.x + (box.Width() - size.x) * ShareBefore(format.align);
        const Rect lineBox = Rect::FromCorner({pen, top - size.y}, size);
        // The first line replaces the default rect instead of being joined with it.
        bounds = lines.empty() ? lineBox : bounds.Union(lineBox);
        lines.push_back({row.first, row.end, scale, top - Font::Ascent * scale * fontSize, lineBox});

        // Blanks at a wrap get spans too, though the row's width leaves them out, so they can
        // reach past the line's box.
        for (size_t i = row.first; i < row.end; ++i) {
            spans.push_back({pen, pen + text.advances[i] * fontSize});
            pen = spans.back().right;
        }
        top -= size.y + format.lineSpacing * fontSize;
    }
    // Lets Pen and CharacterBox take the index after the last character. In an empty text it is
    // the only span.
    spans.push_back({pen, pen});
}

const TextLayout::Line& TextLayout::LineOf(size_t character) const {
    // Finds the first line that starts after the character and steps back one. With lines starting
    // at 0, 5 and 9, character 5 is on the second.
    return *std::prev(std::ranges::upper_bound(lines, character, {}, &Line::first));
}

Vec2 TextLayout::Pen(size_t character) const {
    return {CharacterBox(character).min.x, LineOf(character).baseline};
}

Rect TextLayout::CharacterBox(size_t character) const {
    const Span& span = spans[std::min(character, spans.size() - 1)];
    const Rect& line = LineOf(character).box;
    return {{span.left, line.min.y}, {span.right, line.max.y}};
}

std::optional<size_t> TextLayout::CharacterAt(Vec2 point) const {
    // Leaves out the closing span, which stands for no character.
    for (size_t i = 0; i + 1 < spans.size(); ++i) {
        if (CharacterBox(i).Contains(point)) return i;
    }
    return std::nullopt;
}

size_t TextLayout::CaretAt(Vec2 point) const {
    const auto last = std::prev(lines.end());
    // Takes the first line whose bottom is not above the point. The search stops short of the last
    // line, so points below the text land on that one, and points above it on the first.
    const auto line = std::find_if(lines.begin(), last, [&](const Line& each) { return point.y >= each.box.min.y; });
    // The gap after a line's last character belongs to the next line.
    const size_t end = line == last ? line->end : line->end - 1;
    // Passes each character whose middle lies left of the point.
    size_t caret = line->first;
    while (caret < end && point.x > std::midpoint(spans[caret].left, spans[caret].right)) ++caret;
    return caret;
}

} // namespace engine
