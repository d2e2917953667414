/*
 * Trims, splits, joins and converts text byte by byte, building new strings except where Trim
 * returns a view into its argument. The number parsers share one template, which trims first and
 * then insists on using up the whole text. UTF-8 is decoded a character at a time, and malformed
 * bytes are replaced instead of refused, so decoding has no failure to report.
 */
#include "engine/core/text/Strings.h"

#include <bit>
#include <charconv>
#include <cmath>

inline namespace engine {
namespace {

constexpr char32_t Replacement = 0xfffd;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus sign, so one is dropped here; "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses trailing text ("12px"), numbers too large for the type, and the "inf" and "nan" that
    // from_chars accepts.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result) {
        // Bytes of multi-byte characters lie outside both letter ranges and pass unchanged.
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    }
    return result;
}

// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    // `text` must not be empty. The leading one bits of the first byte give the length of the
    // sequence: 0xC3 has two, so "é" (C3 A9) is 3 << 6 | 0x29 = 0xE9.
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in `text` and starts the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // Indexed by length, to refuse a character written in more bytes than it needs, such as C0 80
    // for 0.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    return character < Smallest[length] || character > 0x10ffff || isSurrogate ? Replacement : character;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(Space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 without end, so it replaces nothing. What was put in isn't
    // searched again: "aaa" with "aa" to "b" is "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string GroupThousands(int64_t number, char separator) {
    std::string text = std::to_string(number);
    const size_t firstDigit = number < 0 ? 1 : 0;
    // Works from the right and leaves the sign out of the count: "-123" stays, and "-1234" is cut
    // at 2 into "-1,234".
    for (size_t at = text.size(); at > firstDigit + 3;) text.insert(at -= 3, 1, separator);
    return text;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        constexpr char32_t Lead[] = {0, 0xc0, 0xe0, 0xf0};
        // The number of bytes after the lead: U+20AC has 2, giving E2 82 AC.
        const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(Lead[tail] | character >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
    }
    return text;
}

} // namespace engine
