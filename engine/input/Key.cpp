/*
 * Looks a key's name up by its position in a table that runs parallel to the Key enum, so a new
 * key must go into both at the same place.
 */
#include "engine/input/Key.h"

#include "engine/core/text/Strings.h"

inline namespace engine {
namespace {

// clang-format off
constexpr std::string_view Names[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Escape", "Return", "Space", "Tab", "Backspace", "Delete", "Home", "End", "PageUp", "PageDown",
    "Left", "Right", "Up", "Down", "Shift", "Control", "Alt", "Minus", "Equals", "BackQuote",
};
// clang-format on
static_assert(std::size(Names) == KeyCount);

} // namespace

// The static_assert compares lengths, not order. "7" matches index 34, which is Key::Digit7.
// "None" is a known name and gives Key::None, whereas an unknown one gives nullopt.
std::optional<Key> KeyFromName(std::string_view name) {
    if (EqualsIgnoringCase(name, "Back")) return Key::Escape;
    if (EqualsIgnoringCase(name, "Enter")) return Key::Return;
    for (int index = 0; index < KeyCount; ++index) {
        if (EqualsIgnoringCase(name, Names[index])) return static_cast<Key>(index);
    }
    return std::nullopt;
}

} // namespace engine
