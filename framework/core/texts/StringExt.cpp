/*
 * Formats composite patterns, looks up translations, makes random identifiers and tidies or checks
 * names. FormatComposite parses the braces and hands each value to FormatNumber, which picks a
 * numeric format by its first letter; both report a bad pattern through Malformed. ValidateEmail
 * splits the address and leaves each piece to small predicates built on IsRunOf. The functions
 * keep no state of their own, but the random ones advance the shared effects stream.
 */
#include "framework/core/texts/StringExt.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/text/Strings.h"

namespace StringExt {
namespace {

constexpr std::string_view Capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view CapitalsAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLetter(char c) {
    return IsCapital(c) || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The bytes of other alphabets count as letters.
bool IsLabelCharacter(char c) {
    return IsLetter(c) || IsDigit(c) || c == '_' || c == '-' || static_cast<unsigned char>(c) >= 0x80;
}

// The dot is left out because IsMailbox splits at dots and tests the runs between them.
bool IsMailboxCharacter(char c) {
    return IsLabelCharacter(c) || std::string_view("!#$%&'*+/=?^`{|}~").find(c) != std::string_view::npos;
}

// With the default least of 1 an empty run fails, although all_of alone would accept it.
bool IsRunOf(std::string_view text, bool (*allowed)(char), size_t least = 1, size_t most = std::string_view::npos) {
    return text.size() >= least && text.size() <= most && std::ranges::all_of(text, allowed);
}

bool IsMailbox(std::string_view text) {
    return std::ranges::all_of(Split(text, '.'), [](const auto& run) { return IsRunOf(run, IsMailboxCharacter); });
}

// The last label must be two to four plain letters, so "example.com" passes and "example.c"
// doesn't.
bool IsNamedHost(const std::vector<std::string>& labels) {
    return labels.size() >= 2 && IsRunOf(labels.back(), IsLetter, 2, 4) &&
           std::ranges::all_of(labels, [](const auto& label) { return IsRunOf(label, IsLabelCharacter); });
}

bool IsNumericHost(const std::vector<std::string>& groups) {
    return groups.size() == 4 &&
           std::ranges::all_of(groups, [](const auto& group) { return IsRunOf(group, IsDigit, 1, 3); });
}

// Identifiers don't draw from the rules' stream, so making one changes no game.
std::string RandomText(std::string_view characters, int length) {
    std::string text;
    // A length of zero or less gives an empty text.
    for (int i = 0; i < length; ++i) text += characters[Random::Effects().Index(characters.size())];
    return text;
}

// Being noreturn, it lets FormatNumber's switch end in a call to it without a return value.
[[noreturn]] void Malformed(std::string_view pattern) {
    throw std::invalid_argument(fmt::format("'{}' is no composite format", pattern));
}

// "1234567.891" with "," between each three digits of its whole part.
std::string Grouped(std::string digits) {
    const bool negative = digits.starts_with('-');
    // The sign must not count as a digit: "-123456" would otherwise be grouped correctly but
    // "-123" would become "-,123".
    const size_t start = negative ? 1 : 0;
    size_t point = digits.find('.');
    if (point == std::string::npos) point = digits.size();
    // Works from right to left, so an insertion doesn't shift the places still to come. For
    // "1234567.89" the point is at 7, the commas go in at 4 and then at 1, and the result is
    // "1,234,567.89".
    for (size_t at = point; at > start + 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

// Widens the exponent to at least three digits, where fmt writes at least two: 1234.5 with 2
// decimals goes from "1.23e+03" to "1.23E+003".
std::string Exponent(double value, int decimals, bool upper) {
    std::string text = fmt::format("{:.{}e}", value, decimals);
    const size_t e = text.find('e');
    const char sign = text[e + 1];
    const std::string digits = text.substr(e + 2);
    return text.substr(0, e) + (upper ? "E" : "e") + sign +
           std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

// fmt's plain format gives the fewest digits that read back as the same double; only the
// exponent's letter changes, as in "1E+20".
std::string Shortest(double value) {
    std::string text = fmt::format("{}", value);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

std::string FormatNumber(const FormatArgument& argument, std::string_view spec, std::string_view pattern) {
    if (const std::string* text = std::get_if<std::string>(&argument)) return *text;
    const bool whole = std::holds_alternative<int64_t>(argument);
    // N, F, E and P work on this double, so a whole number beyond 2^53 may lose its last digits
    // there. D, X and G read the integer itself.
    const double real = whole ? static_cast<double>(std::get<int64_t>(argument)) : std::get<double>(argument);
    // Has to come before spec.front(), which needs at least one character.
    if (spec.empty()) return whole ? std::to_string(std::get<int64_t>(argument)) : Shortest(real);

    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(spec.front())));
    const std::string_view digits = spec.substr(1);
    // Checked before stoi, which would throw its own exception for a text without leading digits.
    // Two digits at most keep the precision within 0 to 99.
    if (!std::ranges::all_of(digits, IsDigit) || digits.size() > 2) Malformed(pattern);
    // No digits means that the format's own default applies: 1 for D and X, 2 for N, F and P, 6
    // for E.
    const std::optional<int> precision = digits.empty() ? std::nullopt : std::optional(std::stoi(std::string(digits)));
    switch (kind) {
        case 'D': {
            if (!whole) Malformed(pattern);
            const int64_t value = std::get<int64_t>(argument);
            // Negates as unsigned, because the lowest int64_t has no positive counterpart and
            // negating it as signed would overflow. The sign is added afterwards and doesn't count
            // as a digit: -5 with D3 is "-005".
            const std::string magnitude =
                fmt::format("{:0{}}", value < 0 ? -static_cast<uint64_t>(value) : static_cast<uint64_t>(value),
                            precision.value_or(1));
            return value < 0 ? "-" + magnitude : magnitude;
        }
        case 'X': {
            if (!whole) Malformed(pattern);
            // A negative number shows its 64-bit two's complement, so -1 gives sixteen F digits.
            const auto bits = static_cast<uint64_t>(std::get<int64_t>(argument));
            return spec.front() == 'X' ? fmt::format("{:0{}X}", bits, precision.value_or(1))
                                       : fmt::format("{:0{}x}", bits, precision.value_or(1));
        }
        case 'N':
            return Grouped(fmt::format("{:.{}f}", real, precision.value_or(2)));
        case 'F':
            return fmt::format("{:.{}f}", real, precision.value_or(2));
        case 'E':
            return Exponent(real, precision.value_or(6), spec.front() == 'E');
        case 'P':
            // The value is a fraction: 0.256 gives "25.60 %".
            return Grouped(fmt::format("{:.{}f}", real * 100, precision.value_or(2))) + " %";
        case 'G':
            return whole ? std::to_string(std::get<int64_t>(argument)) : Shortest(real);
        default:
            Malformed(pattern);
    }
}

} // namespace

// Copies plain characters and replaces each item in one pass. In "{0,6:F1}" with 2.5 the head is
// "0,6" and the spec "F1"; the text "2.5" then gets three blanks in front to reach the width of 6.
std::string FormatComposite(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string out;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        // The brace that closes an item doesn't get here, since the item's own branch skips it;
        // one met here must be half of a "}}".
        if (c == '}') {
            if (at + 1 >= pattern.size() || pattern[at + 1] != '}') Malformed(pattern);
            out += '}';
            ++at;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (at + 1 < pattern.size() && pattern[at + 1] == '{') {
            out += '{';
            ++at;
            continue;
        }
        const size_t close = pattern.find('}', at);
        if (close == std::string_view::npos) Malformed(pattern);
        const std::string_view item = pattern.substr(at + 1, close - at - 1);
        // Leaves the loop on the closing brace, so that its own increment moves past it.
        at = close;

        // The format is cut off first, so a comma behind the colon isn't taken for the start of a
        // width.
        const size_t colon = item.find(':');
        const std::string_view head = item.substr(0, colon);
        const std::string_view spec = colon == std::string_view::npos ? "" : item.substr(colon + 1);
        const size_t comma = head.find(',');
        const std::string_view index = Trim(head.substr(0, comma));
        if (index.empty() || !std::ranges::all_of(index, IsDigit)) Malformed(pattern);
        const size_t position = std::stoul(std::string(index));
        if (position >= arguments.size()) {
            throw std::invalid_argument(
                fmt::format("'{}' asks for argument {} of {}", pattern, position, arguments.size()));
        }
        int width = 0;
        if (comma != std::string_view::npos) {
            const std::string_view widthText = Trim(head.substr(comma + 1));
            const std::string_view magnitude = widthText.starts_with('-') ? widthText.substr(1) : widthText;
            if (magnitude.empty() || !std::ranges::all_of(magnitude, IsDigit)) Malformed(pattern);
            width = std::stoi(std::string(widthText));
        }
        const std::string text = FormatNumber(arguments[position], spec, pattern);
        const auto wanted = static_cast<size_t>(std::abs(width));
        // Compares before subtracting, as the unsigned difference would wrap round to a huge pad
        // when the text is longer than the width. Lengths are in bytes.
        const size_t pad = wanted > text.size() ? wanted - text.size() : 0;
        out += width > 0 ? std::string(pad, ' ') + text : text + std::string(pad, ' ');
    }
    return out;
}

std::string ToLocalized(std::string_view keyStr, std::string_view language) {
    const std::string translation =
        keyStr.starts_with(Terms::KeyPrefix) ? Terms::Find(keyStr, language).value_or("") : "";
    // An empty translation counts as a missing one, so the key is shown instead of nothing.
    return translation.empty() ? std::string(keyStr) : translation;
}

std::string RandomAlphabetWithNumber(int length) {
    return RandomText(CapitalsAndDigits, length);
}

std::string RandomAlphabet(int length) {
    return RandomText(Capitals, length);
}

std::string RemoveSpace(std::string_view text) {
    return Replace(text, " ", "");
}

std::string ToTitleCase(std::string_view text) {
    std::vector<std::string> words = Split(text, ' ');
    for (std::string& word : words) {
        // This also passes over empty words, which come from blanks in a row.
        if (word == ToUpper(word)) continue;
        // Leading marks are stepped over to reach the first letter: in "(hELLO" it is at 1, so the
        // first two characters are raised, the rest is lowered, and the word becomes "(Hello".
        const auto afterFirstLetter = static_cast<size_t>(std::ranges::find_if(word, IsLetter) - word.begin()) + 1;
        word = ToUpper(word.substr(0, afterFirstLetter)) + ToLower(word.substr(afterFirstLetter));
    }
    return Join(words, " ");
}

std::string SplitTitleCase(std::string_view text) {
    std::string spaced;
    for (const char c : text) {
        // Every capital gets a blank, so "HTTPServer" becomes "H T T P Server". Trim takes off the
        // one before a leading capital.
        if (IsCapital(c)) spaced += ' ';
        spaced += c;
    }
    return std::string(Trim(spaced));
}

bool ValidateEmail(std::string_view email) {
    const std::vector<std::string> halves = Split(email, '@');
    // The size test comes first, as it guarantees that both halves exist.
    if (halves.size() != 2 || !IsMailbox(halves[0])) return false;
    const std::vector<std::string> host = Split(halves[1], '.');
    return IsNamedHost(host) || IsNumericHost(host);
}

} // namespace StringExt
