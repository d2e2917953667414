// Adventure levels: the level file, its reader, the laying of its tiles, and the choice of the next level.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "framework/core/definitions/records/BaseData.h"
#include "games/blockpuzzle/rules/BoardMatrix.h"
#include "games/blockpuzzle/rules/TargetData.h"

namespace tevrinquass {

// One cell of a level file. A file lists all 64, row by row.
struct TileJsonData {
    void Describe(Fields& f);

    int rowIndex = 0;
    int columnIndex = 0;
    // Into the palette.
    int colorIndex = 0;
    bool occupied = false;
    // A `GoalItemType`; 0 for none.
    int goalItemType = 0;
};

// A level file: {"level": 1, "target": {"TargetType": 0, "score": 100, "goalItems": []}, "tiles": [...]}.
struct LevelJsonData {
    void Describe(Fields& f);

    // Informational.
    int level = 0;
    TargetData target;
    std::vector<TileJsonData> tiles;
};

struct LevelPair {
    void Describe(Fields& f);

    int MinLevel = 0;
    int MaxLevel = 0;
};

struct PoolLevelId {
    void Describe(Fields& f);

    int ID = 0;
};

struct LevelInt {
    void Describe(Fields& f);

    int Level = 0;
};

struct MoneyModeLevelGroup : zelto::BaseData {
    void Describe(Fields& f) override;

    MoneyModeEnum MoneyModeEnum = MoneyModeEnum::M500K;
    // One for each rung.
    std::vector<PoolLevelId> levelPoolIds;
};

struct LevelGroup : zelto::BaseData {
    void Describe(Fields& f) override;

    std::vector<LevelInt> Levels;
};

struct LevelSelectionConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    // The group of the ladder's mode at the rung; null when none.
    const LevelGroup* GetLevelGroup(MoneyModeEnum mode, int currentStreak) const;

    // The test level number, used in place of the player's while the test switch is on.
    int Level = 0;
    // Distinct level files; numbers above wrap back to 1. 0 or less: no wrapping.
    int LevelToLoop = 100;
    bool UseLevelTest = false;
    std::vector<LevelPair> levelPairs;
    std::vector<MoneyModeLevelGroup> MoneyModeLevelGroups;
    std::vector<LevelGroup> LevelGroups;
};

namespace LevelJsonSystem {

// The file number of a level: with 100 files, 101 reads file 1 and 250 file 50.
int FileNumber(int level, int levelToLoop);
// "{folder}/{prefix}{number}".
std::string ResourceName(std::string_view folder, std::string_view prefix, int fileNumber);
// Null for text that is no level.
std::shared_ptr<LevelJsonData> Parse(std::string_view json);
// The text of a level file, as the shipped ones are laid out: one tile a line.
std::string Write(const LevelJsonData& level);

// Reads a level's text by its resource name; none when there is no such level. By default the baked text resource of
// that name.
using TextSource = std::function<std::optional<std::string>(const std::string& resourceName)>;
void SetTextSource(TextSource source);

// The level of that number from the settings' folder, prefix and loop; null, with an error logged, when it is missing
// or holds no level.
std::shared_ptr<LevelJsonData> LoadLevelJson(int level);
std::shared_ptr<LevelJsonData> LoadLevelJson(int level, std::string_view folder, std::string_view prefix,
                                             int levelToLoop);

} // namespace LevelJsonSystem

// What a cell holds, as a level lays it out or a saved board restores it.
struct BoardCell {
    bool operator==(const BoardCell&) const = default;

    bool occupied = false;
    // Into the palette, for a plain filled cell; -1 otherwise.
    int colorIndex = -1;
    // Set also on a cell left empty.
    GoalItemType gem = GoalItemType::None;
    bool hasMoney = false;
};
using BoardCells = std::vector<std::vector<BoardCell>>;

// The board a level starts with, tile after tile: one off the board is skipped; any other sets its cell's gem, and
// when filled fills it, as a gem cell when it has a gem (its colour ignored), else in its colour when the palette has
// it.
BoardCells LayOutLevel(const LevelJsonData* level, int rows, int columns, int paletteSize);
BoardMatrix OccupancyOf(const BoardCells& cells);

namespace LevelSelection {

// The next level after a win: `level` + 1, or `level` itself for a first streak.
int GetLevel(int level, bool firstStreak);
// A level of the group not yet played; when all are, they are all forgotten and any but the old one is drawn. The old
// level + 1 without a group.
int GetLevelNew(int oldLevel, const LevelGroup* group, std::set<int>& levelPlayed, RandomStream& random);
// A draw from the rung's range, drawn again while played, at most 20 draws in all; 1 without ranges.
int GetLevelInPool(const std::vector<LevelPair>& pairs, int currentStreak, const std::set<int>* levelPlayed,
                   RandomStream& random);

} // namespace LevelSelection

} // namespace tevrinquass
