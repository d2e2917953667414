#include "framework/core/inspector/InspectorAttributes.h"

namespace Dravik::UIToolkit {
namespace {

Color ColorOf(NamedColor name) {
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

Color ColorOf(std::string_view hex) {
    constexpr size_t OpaqueDigits = 6;
    constexpr size_t DigitsWithAlpha = 8;
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() < OpaqueDigits) return Color::Black();
    const std::string digits(hex.substr(0, hex.size() < DigitsWithAlpha ? OpaqueDigits : DigitsWithAlpha));
    return Color::Parse("#" + digits).value_or(Color::Black());
}

} // namespace

ColorAttribute::ColorAttribute(NamedColor color) : Color(ColorOf(color)) {}

ColorAttribute::ColorAttribute(std::string_view hex) : Color(ColorOf(hex)) {}

} // namespace Dravik::UIToolkit
