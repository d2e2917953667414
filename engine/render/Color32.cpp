/*
 * Converts between float and byte colours, clamping to 0 and 1.
 */
#include "engine/render/Color32.h"

inline namespace engine {

namespace {

constexpr float Full = 255;

std::uint8_t ToByte(float channel) {
    if (channel >= 1) return 255;
    // Rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. NaN gives 0.
    return channel > 0 ? static_cast<std::uint8_t>(channel * Full + 0.5f) : 0;
}

} // namespace

Color32 Color32::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Color32::ToColor() const {
    return {r / Full, g / Full, b / Full, a / Full};
}

} // namespace engine
