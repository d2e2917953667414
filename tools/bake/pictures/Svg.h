// Reads an SVG, whose root may carry data-border, data-scale and data-palette.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "tools/bake/pictures/Picture.h"

namespace bake {

using FindPalette = std::function<Value(const std::string& name)>;

// One picture, or one for each row of its palette.
std::vector<Picture> ReadSvg(const std::string& source, const std::string& text, const FindPalette& findPalette);

} // namespace bake
