// Takes small icons from the colour emoji font.
#pragma once

#include <string>

#include "tools/bake/pictures/Picture.h"

namespace bake {

// The square sprite "icon/NAME". `emoji` may be a sequence, such as a flag, that the font shows as one glyph.
Picture MakeIcon(const std::string& source, const std::string& name, const std::string& emoji);

} // namespace bake
