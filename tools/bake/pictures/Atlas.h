// The pictures of one folder, packed onto pages.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "tools/bake/jobs/Cache.h"
#include "tools/bake/pictures/Picture.h"

namespace bake {

// The PNG of a picture, drawn unless the cache has it.
std::filesystem::path DrawPicture(const Picture& picture, const Cache& cache);

// Writes the pages to `baked`/atlases/`name`-N.png and gives the pictures' entries for the sprite index.
Value BakeAtlas(const std::string& name, std::span<const Picture> pictures, const Cache& cache,
                const std::filesystem::path& baked);

} // namespace bake
