// The step that turns every SVG and every declared icon into a sprite on an atlas page.
#pragma once

#include "tools/bake/Bake.h"

namespace bake {

// Gives the index of sprites, by name.
Value BakePictures(const Bake& bake);

} // namespace bake
