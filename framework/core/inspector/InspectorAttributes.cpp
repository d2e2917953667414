/*
 * Resolves the two short ways to give a color, a name or hex text, into components. Both fall back
 * to black when there is nothing to resolve.
 */
#include "framework/core/inspector/InspectorAttributes.h"

#include <cctype>

namespace Dravik::UIToolkit {
namespace {

Color ColorOf(NamedColor name) {
    // The rows stand in the order of NamedColor, whose value is the index, so the two must change
    // together.
    static constexpr std::array<Color, 10> Colors{{
        {1, 1, 1},
        {0, 0, 0},
        {0.5f, 0.5f, 0.5f},
        {1, 0, 0},
        {0, 1, 0},
        {0, 0, 1},
        {1, 0.92f, 0.016f},
        {0, 1, 1},
        {1, 0, 1},
        {1, 0.5f, 0},
    }};
    const auto index = static_cast<size_t>(name);
    return index < Colors.size() ? Colors[index] : Color::Black();
}

// Not validated: a character above '9' counts as its lower case's code minus 87, any other as its code minus 48.
int DigitOf(char character) {
    return character > '9' ? std::tolower(static_cast<unsigned char>(character)) - 87 : character - 48;
}

// Needs two characters from `at` on. "ff" is 15 * 16 + 15 = 255, which gives 1.
float ByteAt(std::string_view hex, size_t at) {
    return static_cast<float>(DigitOf(hex[at]) * 16 + DigitOf(hex[at + 1])) / 255;
}

Color ColorOf(std::string_view hex) {
    constexpr size_t OpaqueDigits = 6;
    constexpr size_t DigitsWithAlpha = 8;
    // Dropped first, so that the lengths below count digits alone.
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() < OpaqueDigits) return Color::Black();
    // With seven digits the last is ignored and the color is opaque.
    return {ByteAt(hex, 0), ByteAt(hex, 2), ByteAt(hex, 4), hex.size() < DigitsWithAlpha ? 1 : ByteAt(hex, 6)};
}

} // namespace

ColorAttribute::ColorAttribute(NamedColor color) : Color(ColorOf(color)) {}

ColorAttribute::ColorAttribute(std::string_view hex) : Color(ColorOf(hex)) {}

} // namespace Dravik::UIToolkit
