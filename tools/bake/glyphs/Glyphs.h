// The fonts, and the atlas of their glyphs.
#pragma once

#include <filesystem>

#include "tools/bake/jobs/Cache.h"

namespace bake {

// Writes the glyph file, and copies the fonts beside it for shaping.
void BakeGlyphs(const Cache& cache, const std::filesystem::path& baked);

} // namespace bake
