// Translation, random identifiers and the tidying of names.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/Terms.h"

namespace StringExt {

// The translation of a "TXT_" key. Any other text, and a key without a translation, is given back as it is.
std::string ToLocalized(std::string_view keyStr, std::string_view language = Terms::Language());

// Capital letters and digits; capital letters alone.
std::string RandomAlphabetWithNumber(int length);
std::string RandomAlphabet(int length);

// Fills "{0}", "{1}" and so on.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    TermParameters parameters;
    (parameters.AddNew(std::to_string(parameters.size()), fmt::format("{}", args)), ...);
    return Terms::Fill(pattern, parameters);
}

// Blanks only: tabs stay.
std::string RemoveSpace(std::string_view text);
// A word that is all capitals stays so.
std::string ToTitleCase(std::string_view text);
// "PlayerName" is "Player Name".
std::string SplitTitleCase(std::string_view text);

bool ValidateEmail(std::string_view email);

} // namespace StringExt
