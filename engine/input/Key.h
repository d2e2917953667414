// The keys that the game can ask about, and their names.
#pragma once

#include <optional>
#include <string_view>

inline namespace engine {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Return, Space, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
    Left, Right, Up, Down, Shift, Control, Alt, Minus, Equals, BackQuote,
};
// clang-format on

inline constexpr int KeyCount = static_cast<int>(Key::BackQuote) + 1;

// "A", "7", "F1", "Escape" and so on. Ignores case, and also knows "Back" and "Enter".
std::optional<Key> KeyFromName(std::string_view name);

} // namespace engine
