/*
 * Converts between numbers and names by position: with `first` at 2, the number 3 has the second
 * name.
 */
#include "engine/core/Enum.h"

#include <algorithm>

inline namespace engine {

std::string_view EnumTable::NameOf(long long number) const {
    const bool inRange = number >= first && number < first + std::ssize(names);
    return inRange ? names[static_cast<size_t>(number - first)] : std::string_view{};
}

std::optional<int> EnumTable::NumberOf(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    // Empty entries stand for numbers without a name, so empty text must not match one.
    if (name.empty() || found == names.end()) return std::nullopt;
    return first + static_cast<int>(found - names.begin());
}

} // namespace engine
