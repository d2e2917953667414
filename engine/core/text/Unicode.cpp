/*
 * Looks characters up by binary search in sorted tables of ranges, for case mappings as well as
 * character classes. Lowercasing and the lengths go through DecodeUtf8 first, so malformed bytes
 * take part as U+FFFD. Trimming compares raw bytes with the encoding of each white space character
 * instead, which lets it work from either end and return a view into its argument.
 */
#include "engine/core/text/Unicode.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/text/Strings.h"

inline namespace engine {
namespace {

// Every `step`th character from `first` to `last` lowers to itself plus `delta`.
struct CaseRun {
    char32_t first;
    char32_t last;
    int32_t delta;
    uint8_t step;
};

struct Span {
    char32_t first;
    char32_t last;
};

#include "engine/core/text/UnicodeTables.inc"

// The last span that starts at or before `character` is the only one that can hold it, provided
// the spans are in order and don't overlap. Both ends belong to a span.
bool InSpans(std::span<const Span> spans, char32_t character) {
    const auto after = std::ranges::upper_bound(spans, character, {}, &Span::first);
    return after != spans.begin() && character <= std::prev(after)->last;
}

// Each white space character as UTF-8.
const std::vector<std::string>& EncodedWhiteSpace() {
    // Built on first use, then kept for the rest of the run.
    static const std::vector<std::string> encoded = [] {
        std::vector<std::string> all;
        for (const Span& span : WhiteSpace) {
            for (char32_t character = span.first; character <= span.last; ++character)
                all.push_back(EncodeUtf8(std::u32string(1, character)));
        }
        return all;
    }();
    return encoded;
}

// The length in bytes of the white space at that end of the text, or 0. Malformed bytes are never white space.
size_t SpaceAt(std::string_view text, bool end) {
    for (const std::string& space : EncodedWhiteSpace()) {
        // No UTF-8 character is the tail of another, so a match at the end is a whole character.
        if (end ? text.ends_with(space) : text.starts_with(space)) return space.size();
    }
    return 0;
}

} // namespace

char32_t Unicode::ToLower(char32_t character) {
    const auto after = std::ranges::upper_bound(LowerRuns, character, {}, &CaseRun::first);
    if (after == std::begin(LowerRuns)) return character;
    const CaseRun& run = *std::prev(after);
    // A run can skip characters: with `first` 0x100 and `step` 2, 0x101 is 1 away and comes back
    // unchanged. `step` must not be 0.
    if (character > run.last || (character - run.first) % run.step != 0) return character;
    return static_cast<char32_t>(static_cast<int32_t>(character) + run.delta);
}

std::string Unicode::ToLower(std::string_view text) {
    // The result can differ in length: "İ" takes two bytes, its "i" one.
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) character = ToLower(character);
    return EncodeUtf8(characters);
}

bool Unicode::IsLetter(char32_t character) {
    return InSpans(Letters, character);
}

bool Unicode::IsDigit(char32_t character) {
    return InSpans(Digits, character);
}

bool Unicode::IsNumber(char32_t character) {
    return InSpans(Numbers, character);
}

bool Unicode::IsWhiteSpace(char32_t character) {
    return InSpans(WhiteSpace, character);
}

std::string_view Unicode::TrimWhiteSpace(std::string_view text) {
    while (const size_t bytes = SpaceAt(text, false)) text.remove_prefix(bytes);
    while (const size_t bytes = SpaceAt(text, true)) text.remove_suffix(bytes);
    return text;
}

size_t Unicode::Utf16Length(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    return characters.size() + std::ranges::count_if(characters, [](char32_t c) { return c > 0xffff; });
}

size_t Unicode::Length(std::string_view text) {
    return DecodeUtf8(text).size();
}

} // namespace engine
