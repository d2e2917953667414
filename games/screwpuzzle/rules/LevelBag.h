// One bag of level numbers of a difficulty, as the save record keeps it. A bag runs in periods: the first draws its
// levels in list order, later ones at random from what came back. Levels below the replay threshold come only once.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

namespace HZ {

inline constexpr const char* kNotPassedLevel = "notPassed";
inline constexpr const char* kPassedLevel = "passed";
inline constexpr const char* kOneTimePassedLevel = "oneTimePassed";

struct HZLevelDifficultySaveData {
    HZLevelDifficultySaveData();
    // Levels above `firstNotPassed` are still to come; the others were played already.
    HZLevelDifficultySaveData(const std::vector<int>& levels, int firstNotPassed, int minReplayLevel);

    void Describe(Fields& f);

    // The next level, -1 when the bag is exhausted. True in `changed` when the bag changed (the record saves then).
    int GetLevel(int minReplayLevel, RandomStream& random, bool& changed);
    // Marks a level as drawn; false when the bag had no such level to draw.
    bool SetLevel(int level, int minReplayLevel);

    std::vector<int>& List(const std::string& key) { return levelsByType[key]; }

    bool isFirstPeriod = true;
    std::map<std::string, std::vector<int>> levelsByType;
};

} // namespace HZ
