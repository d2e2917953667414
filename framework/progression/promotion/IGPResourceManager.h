// Downloads the promoted games' pictures, and keeps them on the device for a week.
#pragma once

#include "engine/core/async/Task.h"
#include "engine/render/Texture.h"
#include "framework/services/net/IGPGameInfo.h"

namespace zelto::IGPResourceManager {

enum class Kind { Image, Icon };

// Deletes a stored picture that has expired.
bool IsAvailableCached(const IGPGameInfo& game, Kind kind);
// The stored picture, expired or not, or else a download, which all who ask meanwhile share. Null on any failure.
Task<std::shared_ptr<Texture>> LoadTextureAsync(const IGPGameInfo& game, Kind kind);

} // namespace zelto::IGPResourceManager
