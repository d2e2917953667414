// Translation, random identifiers and the tidying of names.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/content/Terms.h"

namespace StringExt {

// The translation of a "TXT_" key. Any other text, and a key without a translation, is given back as it is.
std::string ToLocalized(std::string_view keyStr, std::string_view language = Terms::Language());

// Capital letters and digits; capital letters alone.
std::string RandomAlphabetWithNumber(int length);
std::string RandomAlphabet(int length);

// One value of a composite format: a whole number, a real one, or a text.
using FormatArgument = std::variant<int64_t, double, std::string>;

// "{index[,width][:format]}" takes the argument of that index, "{{" and "}}" are braces. The formats are the standard
// numeric ones, invariant: D and X with a number of digits, N, F, E and P with a number of decimals, G or none for the
// shortest text; a text ignores its format. A width pads on the left, or on the right when negative. A malformed
// pattern, or an index without its argument, throws std::invalid_argument.
std::string FormatComposite(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class T>
FormatArgument ToFormatArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return std::string(value ? "True" : "False");
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else {
        return fmt::format("{}", value);
    }
}

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{ToFormatArgument(args)...};
    return FormatComposite(pattern, arguments);
}

// Blanks only: tabs stay.
std::string RemoveSpace(std::string_view text);
// A word that is all capitals stays so.
std::string ToTitleCase(std::string_view text);
// "PlayerName" is "Player Name".
std::string SplitTitleCase(std::string_view text);

bool ValidateEmail(std::string_view email);

} // namespace StringExt
