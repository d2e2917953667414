// Which level configuration a level start plays: the test level, the saved tutorial level, a level drawn from the
// streak prize's sequence, or the level of the number.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "games/watersort/rules/LevelData.h"

namespace CoreKavo {

// Levels are numbered 1 to 1000.
int ClampLevel(int level);

// The parts of "12, x, 15" that read as whole numbers: 12 and 15.
std::vector<int> ParseLevelSequence(std::string_view sequence);

struct LevelChoice {
    bool isTesting = false;
    const LevelDetailConfig* levelTest = nullptr;
    // The saved level and the size of the tutorial group.
    int savedLevel = 1;
    int levelTutGroup = 4;
    // The prize's sequence, when a streak tier with a custom sequence is selected.
    std::optional<std::string_view> customLevelSequence;
    // Already clamped.
    int level = 1;
};

// Null when the number has no configuration.
const LevelDetailConfig* ChooseLevel(const LevelChoice& choice,
                                     const std::function<const LevelDetailConfig*(int)>& findLevel,
                                     RandomStream& random);

} // namespace CoreKavo
