/*
 * Turns a level number into a starting board and picks which number to play next. A number is
 * wrapped to a file number, made into a resource name, read as text through a replaceable source
 * and parsed into a LevelJsonData. LayOutLevel then spreads that over a grid of cells, and
 * OccupancyOf reduces the grid to ones and zeroes. The settings records hold the loop length, the
 * level ranges and the table from mode and streak to a group of levels. The pickers at the end get
 * their random stream and set of played levels from the caller.
 */
#include "games/blockpuzzle/data/LevelData.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

namespace tevrinquass {

REGISTER_CLASS(MoneyModeLevelGroup);
REGISTER_CLASS(LevelGroup);
REGISTER_CLASS(LevelSelectionConfig);

// The quoted names are the keys of the level file. Write spells the same keys by hand, so a field
// renamed or added here has to be changed there too.
void TileJsonData::Describe(Fields& f) {
    f.Optional("rowIndex", rowIndex);
    f.Optional("columnIndex", columnIndex);
    f.Optional("colorIndex", colorIndex);
    f.Optional("occupied", occupied);
    f.Optional("goalItemType", goalItemType);
}

void LevelJsonData::Describe(Fields& f) {
    f.Optional("level", level);
    f.Optional("target", target);
    f.Optional("tiles", tiles);
}

void LevelPair::Describe(Fields& f) {
    f.Optional("MinLevel", MinLevel);
    f.Optional("MaxLevel", MaxLevel);
}

void PoolLevelId::Describe(Fields& f) {
    f.Optional("ID", ID);
}

void LevelInt::Describe(Fields& f) {
    f.Optional("Level", Level);
}

void MoneyModeLevelGroup::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("MoneyModeEnum", MoneyModeEnum);
    f.Optional("levelPoolIds", levelPoolIds);
}

void LevelGroup::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("Levels", Levels);
}

void LevelSelectionConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("Level", Level);
    f.Optional("LevelToLoop", LevelToLoop);
    f.Optional("UseLevelTest", UseLevelTest);
    f.Optional("levelPairs", levelPairs);
    f.Optional("MoneyModeLevelGroups", MoneyModeLevelGroups);
    f.Optional("LevelGroups", LevelGroups);
}

// Two lookups joined by an id: the mode finds its MoneyModeLevelGroup, the streak indexes that
// group's levelPoolIds, and the ID found there is matched against the LevelGroups. With pool ids
// 7, 9, 9 a streak of 2 gives the group whose id is 9. The result points into this config's own
// vector, so it must not be kept across a change of LevelGroups.
const LevelGroup* LevelSelectionConfig::GetLevelGroup(MoneyModeEnum mode, int currentStreak) const {
    const auto group = std::ranges::find(MoneyModeLevelGroups, mode, &MoneyModeLevelGroup::MoneyModeEnum);
    if (group == MoneyModeLevelGroups.end()) return nullptr;
    // A streak past the last rung gives null here, whereas GetLevelInPool clamps it to the last
    // range.
    if (currentStreak < 0 || currentStreak >= static_cast<int>(group->levelPoolIds.size())) return nullptr;
    const int id = group->levelPoolIds[static_cast<size_t>(currentStreak)].ID;
    const auto found = std::ranges::find(LevelGroups, id, &LevelGroup::id);
    return found == LevelGroups.end() ? nullptr : &*found;
}

namespace LevelJsonSystem {

namespace {

TextSource& Source() {
    // Built on the first call, so a source set during static initialisation elsewhere still finds
    // it ready.
    static TextSource source = [](const std::string& name) { return Resources::LoadText(name); };
    return source;
}

} // namespace

int FileNumber(int level, int levelToLoop) {
    // A loop of 0 would make the remainder below divide by zero. Taking 1 off first keeps a
    // multiple of the loop from becoming file 0: with 100 files, level 200 gives 199 % 100 + 1 =
    // 100.
    if (levelToLoop <= 0) return level;
    // The remainder takes the sign of level - 1, as the loop always has.
    return (level - 1) % levelToLoop + 1;
}

std::string ResourceName(std::string_view folder, std::string_view prefix, int fileNumber) {
    return std::string(folder) + "/" + std::string(prefix) + std::to_string(fileNumber);
}

std::shared_ptr<LevelJsonData> Parse(std::string_view json) {
    const std::optional<Value> value = Value::ParseJson(json);
    // A null would read as a level of nothing, which no level file holds.
    if (!value || !value->IsMap()) return nullptr;
    // A map whose fields don't convert ends in an exception; turning it into null leaves callers
    // one kind of failure to test for.
    try {
        return std::make_shared<LevelJsonData>(FromValue<LevelJsonData>(*value));
    } catch (const std::exception& fault) {
        Log::Warning("A level that is no level: {}", fault.what());
        return nullptr;
    }
}

std::string Write(const LevelJsonData& level) {
    std::string goals;
    for (const GoalItemEntry& goal : level.target.goalItems) {
        // JSON allows no trailing comma, so one goes before each goal but the first, and in the
        // tile loop after each tile but the last.
        if (!goals.empty()) goals += ",";
        goals += fmt::format("{{\"goalItem\":{},\"count\":{}}}", goal.goalItem, goal.count);
    }
    std::string text = fmt::format(
        "{{\"level\": {},\n \"target\": {{\"TargetType\":{},\"score\":{},\"goalItems\":[{}]}},\n \"tiles\": [\n",
        level.level, level.target.TargetType, level.target.score, goals);
    for (size_t k = 0; k < level.tiles.size(); ++k) {
        const TileJsonData& tile = level.tiles[k];
        text += fmt::format(
            "  {{\"rowIndex\":{},\"columnIndex\":{},\"colorIndex\":{},\"occupied\":{},\"goalItemType\":{}}}{}\n",
            tile.rowIndex, tile.columnIndex, tile.colorIndex, tile.occupied ? "true" : "false", tile.goalItemType,
            k + 1 < level.tiles.size() ? "," : "");
    }
    return text + " ]}\n";
}

void SetTextSource(TextSource source) {
    Source() = std::move(source);
}

std::shared_ptr<LevelJsonData> LoadLevelJson(int level, std::string_view folder, std::string_view prefix,
                                             int levelToLoop) {
    const int number = FileNumber(level, levelToLoop);
    // Calling an empty std::function throws, so a source set to nothing is treated as a level not
    // found.
    const std::optional<std::string> text = Source() ? Source()(ResourceName(folder, prefix, number)) : std::nullopt;
    if (!text) {
        Log::Error("❌ {}{}.json not found", prefix, number);
        return nullptr;
    }
    std::shared_ptr<LevelJsonData> data = Parse(*text);
    // Parse knows only the text, so the file is named here, after any warning Parse logged about
    // the cause.
    if (!data) Log::Error("❌ {}{}.json can't be read: it holds no level", prefix, number);
    return data;
}

std::shared_ptr<LevelJsonData> LoadLevelJson(int level) {
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    if (!config || !config->MainMenuConfig) return LoadLevelJson(level, "", "", 0);
    // Without a LevelSelectionConfig the loop is 0, which FileNumber takes as no wrapping.
    const int loop = config->LevelSelectionConfig ? config->LevelSelectionConfig->LevelToLoop : 0;
    return LoadLevelJson(level, config->MainMenuConfig->FolderName, config->MainMenuConfig->LevelName, loop);
}

} // namespace LevelJsonSystem

BoardCells LayOutLevel(const LevelJsonData* level, int rows, int columns, int paletteSize) {
    // Clamped before the cast, because a negative int turned into size_t would ask for an enormous
    // vector.
    BoardCells cells(static_cast<size_t>(std::max(rows, 0)),
                     std::vector<BoardCell>(static_cast<size_t>(std::max(columns, 0))));
    if (!level) return cells;
    for (const TileJsonData& tile : level->tiles) {
        if (tile.rowIndex < 0 || tile.rowIndex >= rows || tile.columnIndex < 0 || tile.columnIndex >= columns) continue;
        BoardCell& cell = cells[static_cast<size_t>(tile.rowIndex)][static_cast<size_t>(tile.columnIndex)];
        // Set before the occupied test, so an unfilled tile still leaves its gem. If a file names
        // a cell twice, the later tile replaces the gem but never empties a cell already filled.
        cell.gem = static_cast<GoalItemType>(tile.goalItemType);
        if (!tile.occupied) continue;
        if (tile.goalItemType != 0) {
            cell.occupied = true;
            // Already the default; it matters when an earlier tile gave the same cell a colour.
            cell.colorIndex = -1;
        } else if (tile.colorIndex >= 0 && tile.colorIndex < paletteSize) {
            // With a palette of 7, colorIndex 6 fills the cell and 7 leaves it empty.
            cell.occupied = true;
            cell.colorIndex = tile.colorIndex;
        }
    }
    return cells;
}

BoardMatrix OccupancyOf(const BoardCells& cells) {
    // The width comes from the first row, so no row may be shorter than that one. LayOutLevel and
    // RestoreTiles make all rows equal.
    BoardMatrix board(static_cast<int>(cells.size()), cells.empty() ? 0 : static_cast<int>(cells[0].size()));
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Columns(); ++c)
            board(r, c) = cells[static_cast<size_t>(r)][static_cast<size_t>(c)].occupied ? 1 : 0;
    }
    return board;
}

namespace LevelSelection {

int GetLevel(int level, bool firstStreak) {
    Log::Info("levelSelectMode: {}", 1);
    return firstStreak ? level : level + 1;
}

int GetLevelNew(int oldLevel, const LevelGroup* group, std::set<int>& levelPlayed, RandomStream& random) {
    if (!group || group->Levels.empty()) {
        Log::Error("Can not find valid level group!");
        return oldLevel + 1;
    }
    std::vector<int> available;
    for (const LevelInt& entry : group->Levels) {
        if (levelPlayed.contains(entry.Level)) continue;
        Log::Info("Level available: {}", entry.Level);
        available.push_back(entry.Level);
    }
    // With levels 3, 4 and 5 all played and oldLevel 4, all three leave levelPlayed and the draw
    // is between 3 and 5. Levels of other groups stay in the set.
    if (available.empty()) {
        Log::Info("Detect out of amount level available!");
        for (const LevelInt& entry : group->Levels) {
            Log::Info("Remove: {}", entry.Level);
            // Erased before the check for the old level, so that one is forgotten too and can be
            // drawn again later.
            levelPlayed.erase(entry.Level);
            if (entry.Level == oldLevel) continue;
            Log::Info("Re-add: {}", entry.Level);
            available.push_back(entry.Level);
        }
        // A group that holds only the old level repeats it, since the draw below needs at least
        // one candidate.
        if (available.empty()) available.push_back(oldLevel);
    }
    const int level = available[random.Index(available.size())];
    Log::Info("Find level: {}", level);
    return level;
}

int GetLevelInPool(const std::vector<LevelPair>& pairs, int currentStreak, const std::set<int>* levelPlayed,
                   RandomStream& random) {
    if (pairs.empty()) return 1;
    // With 3 ranges, a streak of 5 uses the third and a negative one the first. The empty check
    // above must come first, or the upper bound would be -1, below the lower one.
    const LevelPair& pair =
        pairs[static_cast<size_t>(std::clamp(currentStreak, 0, static_cast<int>(pairs.size()) - 1))];
    int level = 0;
    // The limit ends the search when the whole range has been played; the last draw then stands,
    // played or not.
    for (int draw = 0; draw < 20; ++draw) {
        level = random.Range(pair.MinLevel, pair.MaxLevel + 1);
        if (!levelPlayed || !levelPlayed->contains(level)) break;
    }
    Log::Info("Selected level: {}", level);
    return level;
}

} // namespace LevelSelection

} // namespace tevrinquass
