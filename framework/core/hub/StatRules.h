// What follows from the player's stats: the active layers, unlocked features and items, and the progress tracks.
#pragma once

#include "engine/core/Owner.h"

namespace zelto::StatRules {

// Applies every rule now, and again whenever its stat changes, for as long as `owner` lives.
void Follow(const Owner& owner);

} // namespace zelto::StatRules
