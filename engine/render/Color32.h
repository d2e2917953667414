// A colour in four bytes with straight alpha, as pictures and vertices store it.
#pragma once

#include <cstdint>

#include "engine/core/maths/Color.h"

inline namespace engine {

struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static Color32 From(const Color& color);
    Color ToColor() const;

    bool operator==(const Color32&) const = default;
};

} // namespace engine
