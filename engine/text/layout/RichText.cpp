/*
 * Turns marked-up text into a flat list of characters that each carry their own style. The parser
 * goes from left to right: a tag it understands changes the current state and vanishes, and
 * anything else is added as a character with a copy of that state. A tag it can't read stays
 * visible as text. Parse moves its result out, so a Parser serves for one text.
 */
#include "engine/text/layout/RichText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text/Strings.h"

inline namespace engine {
namespace {

// Bounds the search for a tag's end, so that a text full of '<' is still read in linear time.
constexpr std::size_t LongestTag = 512;
// Keeps each scale above zero, and within a bound, whatever a size tag says.
constexpr float SmallestScale = 0.01f;
constexpr float LargestScale = 100;

// The palette's own versions of the plain colours, which can be read on a dark panel.
constexpr std::pair<std::string_view, uint32_t> ColorNames[] = {
    {"red", 0xff6b6b},  {"green", 0x7bea6a}, {"blue", 0x5cc8ff},   {"yellow", 0xffe14d},
    {"cyan", 0x4de8f0}, {"gold", 0xffc93c},  {"orange", 0xff983d}, {"purple", 0xb79bff},
};

// Needs two characters at least, or a lone quote would count as both ends.
std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ReadColor(std::string_view text) {
    // The palette goes first, so that "red" gives its own shade and not whatever Color::Parse
    // makes of the name.
    for (const auto& [name, rgb] : ColorNames)
        if (name == text) return Color::Rgb(rgb);
    return Color::Parse(text);
}

template <class T>
void Pop(std::vector<T>& stack) {
    // A closing tag with nothing open changes nothing, though it is still taken out of the text.
    if (!stack.empty()) stack.pop_back();
}

class Parser {
public:
    // The lower bound keeps OpenSize from dividing by zero.
    explicit Parser(float fontSize) : fontSize(std::max(fontSize, SmallestScale)) {}

    RichText Parse(std::u32string_view source, bool readTags) {
        for (std::size_t next = 0; next < source.size();) {
            // On 0 the '<' itself is added as a character, so each turn moves on by at least one.
            const std::size_t tagLength = readTags ? ReadTag(source.substr(next, LongestTag)) : 0;
            if (tagLength > 0)
                next += tagLength;
            else
                Add(source[next++]);
        }
        return std::move(text);
    }

private:
    // The length of the tag that the text starts with, or 0.
    std::size_t ReadTag(std::u32string_view rest) {
        if (!rest.starts_with(U'<')) return 0;
        // Stops at another '<' as well: in "1 < 2 <b>" the first bracket stays text and the tag
        // after it is still read.
        const std::size_t end = rest.find_first_of(U"<>", 1);
        if (end == std::string_view::npos || rest[end] != U'>') return 0;

        // For "<b>" the end is 2, the name is the one character between, and the length is 3.
        return Apply(EncodeUtf8(rest.substr(1, end - 1))) ? end + 1 : 0;
    }

    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        const std::size_t equals = tag.find('=');
        const std::string_view value = equals == std::string_view::npos ? "" : Unquoted(tag.substr(equals + 1));
        // With no '=' the position is npos, and the name is then the whole tag.
        return Open(tag.substr(0, equals), value);
    }

    bool Open(std::string_view name, std::string_view value) {
        // Bold alone works without a value, so "<color>" stays in the text as it was written.
        if (value.empty()) return name == "b" && OpenBold();
        if (name == "color") return OpenColor(value);
        if (name == "alpha") return SetAlpha(value);
        if (name == "size") return OpenSize(value);
        if (name == "link") return OpenLink(value);
        if (name == "sprite" || name == "sprite name" || name == "sprite index") return AddSprite(value);
        return false;
    }

    // Colours and sizes nest, and closing one brings back the one around it. Alpha and link don't:
    // closing goes straight back to opaque or to no link, however many were opened.
    bool Close(std::string_view name) {
        if (name == "color")
            Pop(colors);
        else if (name == "size")
            Pop(scales);
        else if (name == "alpha")
            style.alpha = 1;
        else if (name == "b")
            boldDepth = std::max(boldDepth - 1, 0);
        else if (name == "link")
            style.link = RichText::None;
        else
            return false;
        return true;
    }

    bool OpenBold() {
        // A depth and not a flag, so in "<b>a<b>b</b>c</b>" the c is still bold.
        ++boldDepth;
        return true;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = ReadColor(value);
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    // "#80": read as the last two digits of a colour.
    bool SetAlpha(std::string_view value) {
        if (value.size() != 3 || value[0] != '#') return false;
        // "#80" becomes "#ffffff80", whose alpha is 128 / 255, about 0.5.
        const std::optional<Color> color = Color::Parse("#ffffff" + std::string(value.substr(1)));
        if (color) style.alpha = color->a;
        return color.has_value();
    }

    // "80" and "+8" are in units, "80%" is of the font size.
    bool OpenSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        const bool relative = value.starts_with('+') || value.starts_with('-');
        if (percent) value.remove_suffix(1);
        // Only the plus is dropped; a minus stays on, and the number comes out negative.
        if (value.starts_with('+')) value.remove_prefix(1);
        const std::optional<float> number = ParseFloat(value);
        // Not-a-number would pass through the clamp below unchanged, so it is refused here.
        if (!number || !std::isfinite(*number)) return false;

        // At font size 40, "80" gives 2, "+8" gives 1 + 8 / 40 = 1.2, "80%" gives 0.8 and "+50%"
        // gives 1.5. Relative sizes start from the label's size, not from an enclosing size tag.
        const float scale = (relative ? 1.0f : 0.0f) + *number / (percent ? 100.0f : fontSize);
        scales.push_back(std::clamp(scale, SmallestScale, LargestScale));
        return true;
    }

    bool OpenLink(std::string_view id) {
        // The count before the append is the new entry's index. Each opening tag gets its own
        // entry, even for an id seen before.
        style.link = static_cast<int>(text.links.size());
        text.links.emplace_back(id);
        return true;
    }

    bool AddSprite(std::string_view name) {
        Add(RichText::Picture);
        // Set on the added character and not on the shared style, or the letters that follow would
        // be pictures too.
        text.characters.back().sprite = static_cast<int>(text.sprites.size());
        text.sprites.emplace_back(name);
        return true;
    }

    void Add(char32_t code) {
        RichText::Character& character = text.characters.emplace_back(style);
        // Control characters such as tabs become spaces, and only a line break is kept.
        character.code = code < U' ' && code != U'\n' ? U' ' : code;
        character.bold = boldDepth > 0;
        if (!colors.empty()) character.color = colors.back();
        if (!scales.empty()) character.scale = scales.back();
    }

    float fontSize;
    RichText text;
    RichText::Character style;
    std::vector<Color> colors;
    std::vector<float> scales;
    int boldDepth = 0;
};

} // namespace

// Pictures leave nothing behind, so positions in the plain text can differ from indices into
// `characters`.
std::string RichText::Plain() const {
    std::u32string plain;
    for (const Character& character : characters)
        if (character.sprite == None) plain += character.code;
    return EncodeUtf8(plain);
}

RichText ParseRichText(std::string_view source, float fontSize) {
    return Parser(fontSize).Parse(DecodeUtf8(source), true);
}

RichText ParseLiteralText(std::string_view source) {
    // No size tag is read here, so the font size of 1 has no effect.
    return Parser(1).Parse(DecodeUtf8(source), false);
}

} // namespace engine
