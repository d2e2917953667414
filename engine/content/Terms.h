// The texts that players read, by key and language, from the content's *.terms.yaml files.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"

inline namespace engine {

using TermParameters = OrderedMap<std::string, std::string>;

namespace Terms {

// Every key starts with this. Content marks a key with a dollar sign before it: "$TXT_YES".
inline constexpr std::string_view KeyPrefix = "TXT_";

// The codes of the languages that every term has: "en", "ru".
std::span<const std::string_view> Languages();
const std::string& Language();
// A code that the game has no texts for is ignored.
void SetLanguage(std::string_view code);
Event<>& OnLanguageChanged();

// Empty for an unknown key or language.
std::optional<std::string> Find(std::string_view key, std::string_view language = Language());
// The key itself when it is no term.
std::string Get(std::string_view key, const TermParameters& parameters = {});

// Replaces each "{name}" that has a parameter. Other braces stay, and values are not searched again.
std::string Fill(std::string_view text, const TermParameters& parameters);

// Fills "{0}", "{1}" and so on.
template <class... Args>
std::string Format(std::string_view key, const Args&... args) {
    TermParameters parameters;
    (parameters.AddNew(std::to_string(parameters.size()), fmt::format("{}", args)), ...);
    return Get(key, parameters);
}

// The key in an authored text such as "$TXT_YES"; empty for any other, "$500" included.
std::optional<std::string_view> KeyIn(std::string_view authored);

} // namespace Terms
} // namespace engine
