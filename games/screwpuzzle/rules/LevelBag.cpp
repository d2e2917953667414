/*
 * Moves level numbers between three lists: still to draw, drawn and replayable, and drawn for
 * good. Each draw takes a level out of the first list and files it by the replay threshold; when
 * the first list runs dry, the replayable ones refill it.
 */
#include "games/screwpuzzle/rules/LevelBag.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace HZ {

HZLevelDifficultySaveData::HZLevelDifficultySaveData() {
    // Indexing creates the key, so a new bag has all three lists, even if empty.
    levelsByType[kNotPassedLevel];
    levelsByType[kPassedLevel];
    levelsByType[kOneTimePassedLevel];
}

HZLevelDifficultySaveData::HZLevelDifficultySaveData(const std::vector<int>& levels, int firstNotPassed,
                                                     int minReplayLevel)
    : HZLevelDifficultySaveData() {
    for (int level : levels) {
        // With `firstNotPassed` 5 and `minReplayLevel` 3, levels 1 to 8 split into 6-8 to come,
        // 1-2 used up and 3-5 replayable.
        if (level > firstNotPassed)
            List(kNotPassedLevel).push_back(level);
        else if (level < minReplayLevel)
            List(kOneTimePassedLevel).push_back(level);
        else
            List(kPassedLevel).push_back(level);
    }
}

void HZLevelDifficultySaveData::Describe(Fields& f) {
    f.Optional("isFirstPeriod", isFirstPeriod);
    f.Optional("levelsByType", levelsByType);
}

int HZLevelDifficultySaveData::GetLevel(int minReplayLevel, RandomStream& random, bool& changed) {
    changed = false;
    // Map references survive insertions, so both stay valid across later List calls.
    std::vector<int>& notPassed = List(kNotPassedLevel);
    std::vector<int>& passed = List(kPassedLevel);
    if (notPassed.empty()) {
        if (passed.empty()) {
            Log::Error("No level in this difficulty");
            return -1;
        }
        isFirstPeriod = false;
        // Draw order is kept, so a replayable level drawn just before the refill ends up last and
        // is not repeated at once unless it is alone.
        notPassed.insert(notPassed.end(), passed.begin(), passed.end());
        passed.clear();
    }
    // The last entry comes only when it is the only one left.
    const int count = static_cast<int>(notPassed.size());
    const int index = isFirstPeriod || count == 1 ? 0 : random.Range(0, count - 1);
    const int level = notPassed[static_cast<size_t>(index)];
    notPassed.erase(notPassed.begin() + index);
    List(level < minReplayLevel ? kOneTimePassedLevel : kPassedLevel).push_back(level);
    changed = true;
    return level;
}

// Unlike GetLevel, this never refills the bag or ends the first period.
bool HZLevelDifficultySaveData::SetLevel(int level, int minReplayLevel) {
    std::vector<int>& notPassed = List(kNotPassedLevel);
    const auto found = std::ranges::find(notPassed, level);
    if (found == notPassed.end()) return false;
    notPassed.erase(found);
    List(level < minReplayLevel ? kOneTimePassedLevel : kPassedLevel).push_back(level);
    return true;
}

} // namespace HZ
