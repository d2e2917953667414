// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline namespace engine {

struct Color {
    // A colour left unset is opaque white, which changes nothing when multiplied with another.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    // Transparent black, so interpolating towards it darkens a colour as well as fading it.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Bits above the lowest 24 are ignored and alpha is 1. 0xff8000 gives 1, 128 / 255 and 0.
    static constexpr Color Rgb(uint32_t rgb) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", the same digits without "#", or a common name such as "red".
    static std::optional<Color> Parse(std::string_view text);
    // "#RRGGBBAA"
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // None of these operators clamp, so white plus white has channels of 2; ToHex clamps when
    // writing.
    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha too: white times 0.5 is half transparent. Use WithAlpha to change alpha alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares floats exactly: Grey() differs from "#808080", whose channels are 128 / 255.
    bool operator==(const Color&) const = default;
};

} // namespace engine
