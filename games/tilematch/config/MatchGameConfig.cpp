/*
 * Maps the pair mode's settings records to named fields, answers queries over them and reports
 * content that would stop a level from being set up or cleared. Validate is the hub: it checks the
 * config's own numbers and packs, then has LevelFaults judge each level against the ids of the
 * known tile records. LevelFaults needs no config, only one level and those ids, so it can also
 * run on a level that is not part of the asset. Both collect every problem they meet instead of
 * stopping at the first.
 */
#include "games/tilematch/config/MatchGameConfig.h"

#include <algorithm>
#include <map>

#include "engine/content/ContentCheck.h"
#include "engine/content/Fields.h"

namespace Ziriz2 {

REGISTER_CLASS(BaseLevelConfig);
REGISTER_CLASS(LevelConfig);
REGISTER_CLASS(DailyPuzzleConfig);
REGISTER_CLASS(MatchGameConfig);

void BaseLevelSegmentConfig::Describe(Fields& f) {
    f.Optional("isRandom", isRandom);
    f.Optional("totalTile", totalTile);
    f.Optional("listPos", listPos);
    f.Optional("levelDetails", levelDetails);
    f.Optional("amountTileGen", amountTileGen);
}

int BaseLevelSegmentConfig::GetTotalTile() const {
    int total = 0;
    for (const LevelDetail& detail : levelDetails) total += detail.amount;
    return total;
}

// Only the number of unlocked tiles matters, not their ids. With totalTile 10, three unlocked
// tiles and amountTileGen 2 there are 5 steps over ids 1, 2, 3, 1, 2, which leaves amounts of 4, 4
// and 2. An odd totalTile loses its last tile: 7 gives 3 steps.
void BaseLevelSegmentConfig::AutoGenerateLevel(const std::vector<int>& unlockTiles) {
    // Cleared before the guard, so a call that generates nothing still drops the old details.
    levelDetails.clear();
    if (totalTile < 2 || unlockTiles.empty()) return;
    const int n = static_cast<int>(unlockTiles.size());
    for (int i = 0; i < totalTile / 2; ++i) {
        const int id = i % n + 1;
        // Later rounds over the same ids must grow the existing detail, so that each id keeps a
        // single entry.
        const auto found = std::ranges::find(levelDetails, id, &LevelDetail::tileID);
        if (found == levelDetails.end()) {
            levelDetails.push_back({id, amountTileGen});
        } else {
            found->amount += amountTileGen;
        }
    }
}

// Here -1 marks a pool detail, the value LevelFaults tests for. Amounts stay as they are, but the
// parity rule gets stricter: two details of one tile with 3 and 1 pair off as 4, yet as pool
// details each is odd and is reported.
void BaseLevelSegmentConfig::AutoSetTileIDRandom() {
    for (LevelDetail& detail : levelDetails) detail.tileID = -1;
}

void BaseLevelConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("levelTime", levelTime);
    f.Optional("segments", segments);
}

int BaseLevelConfig::GetTotalTile() const {
    int total = 0;
    for (const BaseLevelSegmentConfig& segment : segments) total += segment.GetTotalTile();
    return total;
}

void UnlockTileElementConfig::Describe(Fields& f) {
    f.Required("tileID", tileID);
}

void UnlockTileConfig::Describe(Fields& f) {
    f.Required("level", level);
    f.Optional("tiles", tiles);
}

void ChestConfig::Describe(Fields& f) {
    f.Optional("randomChestType", randomChestType);
    f.Optional("amount", amount);
    f.Optional("isRandom", isRandom);
    f.Optional("rewardDetail", rewardDetail);
}

void MatchGameConfig::Describe(Fields& f) {
    SingletonScriptObject::Describe(f);
    DescribeSettings(f);
    DescribeLevels(f);
    f.Optional("unlockTileConfigs", unlockTileConfigs);
    DescribeSideRecords(f);
    f.Optional("chestConfigs", chestConfigs);
    f.Optional("matchAmount", matchAmount);
    f.Optional("itemClickRotateDuration", itemClickRotateDuration);
    f.Optional("itemMatchMoveDuration", itemMatchMoveDuration);
    f.Optional("itemSpawnSpeed", itemSpawnSpeed);
    f.Optional("itemSpawnVerticalDuration", itemSpawnVerticalDuration);
    f.Optional("itemSpawnHorizontalDuration", itemSpawnHorizontalDuration);
    f.Optional("comboMaxPoint", comboMaxPoint);
    f.Optional("comboPointPerMatch", comboPointPerMatch);
    f.Optional("comboDecayTime", comboDecayTime);
    f.Optional("comboDecayDelayAfterMatch", comboDecayDelayAfterMatch);
    f.Optional("superMatchPairCount", superMatchPairCount);
    f.Optional("superMatchTime", superMatchTime);
}

// Compares single segments, not level sums: a level with segments of 30 and 50 tiles counts as 50.
// Without levels the result is 0.
int MatchGameConfig::MostTilesOfASegment() const {
    int most = 0;
    ForEachLevel([&most](const BaseLevelConfig& level) {
        for (const BaseLevelSegmentConfig& segment : level.segments) most = std::max(most, segment.GetTotalTile());
    });
    return most;
}

// Ids come in pack order and are not made unique, so a tile named by two open packs appears twice.
std::vector<int> MatchGameConfig::UnlockedTiles(int level) const {
    std::vector<int> ids;
    for (const UnlockTileConfig& pack : unlockTileConfigs) {
        // Skips instead of stopping, so the result holds even if the packs are out of order. With
        // packs at 1, 5 and 12, level 7 opens the first two.
        if (pack.level > level) continue;
        for (const UnlockTileElementConfig& tile : pack.tiles) ids.push_back(tile.tileID);
    }
    return ids;
}

// An empty result means that no fault was found. Segment numbers in the texts count from 0.
std::vector<std::string> LevelFaults(const BaseLevelConfig& level, std::span<const int> tileIds) {
    std::vector<std::string> faults;
    if (level.levelTime <= 0) faults.push_back("no time");
    if (level.segments.empty()) faults.push_back("no segments");
    for (size_t s = 0; s < level.segments.size(); ++s) {
        const BaseLevelSegmentConfig& segment = level.segments[s];
        const std::string what = "segment " + std::to_string(s) + ": ";
        if (segment.levelDetails.empty()) faults.push_back(what + "no details");
        // Every id must pair off. A pool detail may draw any id, even a named one when nothing else is left, so
        // each pool detail must pair off by itself.
        std::map<int, int> counts;
        for (const LevelDetail& detail : segment.levelDetails) {
            if (detail.amount <= 0) faults.push_back(what + "a detail of no tiles");
            // Named tiles are summed over the whole segment, so details of 3 and 5 for one tile
            // pass as 8.
            counts[detail.tileID] += detail.amount;
            if (detail.tileID != -1 && std::ranges::find(tileIds, detail.tileID) == tileIds.end()) {
                faults.push_back(what + "tile " + std::to_string(detail.tileID) + " has no record");
            }
        }
        // Pool details are judged one at a time: two of 3 add up to 6, but each may draw a
        // different id and leave a tile over.
        for (const LevelDetail& detail : segment.levelDetails) {
            if (detail.tileID == -1 && detail.amount % 2 != 0) faults.push_back(what + "an odd pool detail");
        }
        // The -1 entry mixes all pool details, so its sum says nothing about pairs and is skipped.
        for (const auto& [id, count] : counts) {
            if (id != -1 && count % 2 != 0) {
                faults.push_back(what + "tile " + std::to_string(id) + " an odd number of times");
            }
        }
        // SetUpSegment uses up one place per tile and gives up when they run out. Spare places are
        // fine, and a poured segment needs none.
        if (!segment.isRandom && static_cast<int>(segment.listPos.size()) < segment.GetTotalTile()) {
            faults.push_back(what + "fewer places than tiles");
        }
    }
    return faults;
}

void MatchGameConfig::Validate(Problems& problems) {
    if (matchAmount != 2) problems.Add("matchAmount 2: pairs match in this mode");
    if (startLevelRepeat < 1) problems.Add("a startLevelRepeat of 1 or more");
    if (comboMaxPoint <= 0) problems.Add("a comboMaxPoint above 0");
    if (superMatchPairCount <= 0) problems.Add("a superMatchPairCount above 0");
    // The pair's fortune path finds a chest at its id.
    for (size_t i = 0; i < fortuneConfigs.size(); ++i) {
        // Each id has to equal its index, so ids 0, 2, 1 are reported twice.
        if (fortuneConfigs[i].id != static_cast<int>(i)) problems.Add("fortune chest ids 0 to N-1 in order");
    }
    ValidateTiles(problems);
    // Packs open as levels rise; the first opens at level 1, so the pool has tiles from the start.
    int lastLevel = 0;
    for (const UnlockTileConfig& pack : unlockTileConfigs) {
        // Equal levels count as a fault too. The last level moves on even after a fault, so levels
        // 1, 8, 5, 6 report only the 5.
        if (pack.level <= lastLevel) problems.Add("tile packs opening at rising levels");
        lastLevel = pack.level;
        for (const UnlockTileElementConfig& tile : pack.tiles) {
            if (!Tile(tile.tileID)) problems.Add("a pack tile " + std::to_string(tile.tileID) + " with no record");
        }
    }
    if (unlockTileConfigs.empty() || unlockTileConfigs.front().level != 1) problems.Add("a tile pack open at level 1");
    const std::vector<int> ids = TileIds();
    ValidateLevels(problems, [&](const BaseLevelConfig& level) { return LevelFaults(level, ids); });
    ValidateRewards(problems);
    ValidateSideRecords(problems);
    // The star and level chests draw their booster from the first booster chest.
    const auto booster = std::ranges::find(chestConfigs, RandomChestType::Booster, &ChestConfig::randomChestType);
    // Just the first booster chest is looked at; a later one with rewards does not make up for an
    // empty first. The end test has to come before the dereference.
    if (booster == chestConfigs.end() || booster->rewardDetail.Rewards().empty()) {
        problems.Add("a Booster chest config with a reward");
    }
}

} // namespace Ziriz2
