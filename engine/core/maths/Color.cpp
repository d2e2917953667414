/*
 * Reads colours from hex digits or a fixed set of names and writes them as hex. Text with "#" is
 * tried as hex alone, other text as an exact, case-sensitive name first.
 */
#include "engine/core/maths/Color.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/maths/Numbers.h"

inline namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> Named[] = {
    {"white", Color::White()},        {"black", Color::Black()},        {"grey", Color::Grey()},
    {"clear", Color::Clear()},        {"red", Color::Rgb(0xff0000)},    {"green", Color::Rgb(0x00ff00)},
    {"blue", Color::Rgb(0x0000ff)},   {"yellow", Color::Rgb(0xffff00)}, {"orange", Color::Rgb(0xff8000)},
    {"purple", Color::Rgb(0xa020f0)},
};

std::optional<Color> ParseHex(std::string_view digits) {
    // Up to four digits are one per channel, more are two. So "fff" has three channels, while five
    // digits leave a remainder and are refused.
    const size_t width = digits.size() > 4 ? 2 : 1;
    const size_t count = digits.size() / width;
    if (digits.size() % width != 0 || count < 3 || count > 4) return std::nullopt;

    // Alpha stays 1 when only three channels are given.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i < count; ++i) {
        const char* first = digits.data() + i * width;
        unsigned number = 0;
        // from_chars stops at the first character that is no hex digit, so a pair such as "1g"
        // ends early and is refused.
        if (std::from_chars(first, first + width, number, 16).ptr != first + width) return std::nullopt;
        // Dividing by 15 makes a single digit equal to its double: 8 / 15 is 0x88 / 255.
        channels[i] = static_cast<float>(number) / (width == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    for (const auto& [name, color] : Named) {
        if (name == text) return color;
    }
    return ParseHex(text);
}

std::string Color::ToHex() const {
    // 0.5 gives 127.5, which rounds to 128 and is written as 80.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace engine
