// Asks the server which arena season it is.
#pragma once

#include "engine/core/async/Task.h"
#include "engine/core/time/DateTime.h"

namespace zelto {

struct ArenaInfo {
    int season = 0;
    // In local time.
    DateTime nextSeasonTime;
};

namespace SyncArena {

// Empty when the reply lacks either part. Fails when the call does, or the reply can't be read.
Task<std::optional<ArenaInfo>> GetArena();

} // namespace SyncArena
} // namespace zelto
