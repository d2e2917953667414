// The step that turns the recipes of every *.sounds.yaml into sound files.
#pragma once

#include "tools/bake/Bake.h"

namespace bake {

// Gives the index of sounds, by "Database/Name".
Value BakeSounds(const Bake& bake);

} // namespace bake
