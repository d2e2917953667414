// Mixes closed cases after an undo or a hint has given something away.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/maths/Vectors.h"
#include "engine/motion/Routine.h"

class CaseInGame;

// The cases gather, and spread to each other's places. They keep their numbers and values.
Routine C_DoShuffleAnim(std::vector<Ref<CaseInGame>> cases);
