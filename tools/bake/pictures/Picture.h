// One sprite to be baked, whatever it is drawn from.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/bake/pictures/Pixels.h"

namespace bake {

struct Picture {
    std::string name;
    // The content file that it comes from. Pictures of one folder share pages.
    std::string source;
    // Changes whenever the pixels, the scale or the border would.
    std::string digest;
    float pixelsPerUnit = 1;
    // In canvas units: left, bottom, right, top.
    std::array<float, 4> border{};
    std::function<Pixels(const std::filesystem::path& scratch)> draw;
};

} // namespace bake
