/*
 * Keeps the ladder run and the board snapshots, and converts between a live board and its saved
 * form. BuildBoardData gathers cells, offered slots and score into a BoardData, which SaveClassic
 * or SaveAdventure stores; ResolveShapeSlot and RestoreTiles later rebuild shapes and cells from
 * it. Shapes are saved as a pool kind and an index, so a restore relies on the pools keeping their
 * order. Some changes call Save at once, while others only set the dirty flag.
 */
#include "games/blockpuzzle/data/SaveData.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "framework/core/playerdata/LocalData.h"
#include "games/blockpuzzle/rules/BoosterRules.h"

namespace tevrinquass {

REGISTER_CLASS(TQSaveData);
REGISTER_CLASS(BoardSaveData);

Ref<TQSaveData> TQSaveData::Ins() {
    return zelto::LocalData::Get<TQSaveData>();
}

void TQSaveData::Describe(Fields& f) {
    BaseUserData::Describe(f);
    f.Optional("LevelPlayed", LevelPlayed);
    f.Optional("HasProgress", HasProgress);
    f.Optional("IsInGame", IsInGame);
    f.Optional("MoneyModeEnum", MoneyModeEnum);
    f.Optional("CurrentStreak", CurrentStreak);
    f.Optional("BoosterAmounts", BoosterAmounts);
    f.Optional("ItemUsed", ItemUsed);
    f.Optional("ActionNum", ActionNum);
    f.Optional("ContinueNum", ContinueNum);
    f.Optional("MilestoneEntryCount", MilestoneEntryCount);
}

// LevelPlayed and the three tracking counters are left alone, so they carry over from the run
// before.
void TQSaveData::StartMode(tevrinquass::MoneyModeEnum mode, const MoneyAdventureData* ladder) {
    MoneyModeEnum = mode;
    CurrentStreak = 0;
    HasProgress = true;
    // The member hides the type of the same name inside this class, hence the qualified name
    // below. Without a ladder the stock becomes an empty map, not an absent one.
    BoosterAmounts = ladder ? BoosterRules::StartingStock(ladder->EraseAmount, ladder->BombAmount,
                                                          ladder->OneTileAmount, ladder->RerollAmount)
                            : tevrinquass::BoosterAmounts{};
    IsInGame = false;
    Save();
}

void TQSaveData::SaveProgress(PlayMode playMode, tevrinquass::MoneyModeEnum mode, bool isInGame,
                              const tevrinquass::BoosterAmounts& boosters) {
    if (playMode == PlayMode::Adventure) {
        HasProgress = true;
        MoneyModeEnum = mode;
        IsInGame = isInGame;
        BoosterAmounts = boosters;
    }
    // Outside the branch, so a Classic game saves too, though it changes none of the fields above.
    // CurrentStreak is no argument, so it must be set on the record before this call.
    Save();
}

void TQSaveData::SetHasProgress(bool value) {
    HasProgress = value;
    Save();
}

void TQSaveData::SetIsInGame(bool value) {
    IsInGame = value;
    Save();
}

void TQSaveData::SetMoneyMode(tevrinquass::MoneyModeEnum mode) {
    MoneyModeEnum = mode;
    Save();
}

void TQSaveData::OnUseItem() {
    ++ItemUsed;
    dirty = true;
}

void TQSaveData::OnPlaceShape() {
    ++ActionNum;
    dirty = true;
}

void TQSaveData::OnContinue() {
    ++ContinueNum;
    dirty = true;
}

void TQSaveData::RefreshTracking() {
    ItemUsed = ActionNum = ContinueNum = 0;
    dirty = true;
}

void TQSaveData::AddLevelPlayed(int level) {
    // The optional must hold a set before the insert. A level added twice is kept once.
    if (!LevelPlayed) LevelPlayed.emplace();
    LevelPlayed->insert(level);
}

void ShapeSaveData::Describe(Fields& f) {
    f.Optional("shapeType", shapeType);
    f.Optional("shapeIndex", shapeIndex);
    f.Optional("goalItemType", goalItemType);
    f.Optional("itemIndexList", itemIndexList);
}

void BoardTileSaveData::Describe(Fields& f) {
    f.Optional("row", row);
    f.Optional("column", column);
    f.Optional("colorIndex", colorIndex);
    f.Optional("occupied", occupied);
    f.Optional("goalItemType", goalItemType);
    f.Optional("hasMoney", hasMoney);
}

void BoardData::Describe(Fields& f) {
    f.Optional("level", level);
    f.Optional("rows", rows);
    f.Optional("columns", columns);
    f.Optional("currentScore", currentScore);
    f.Optional("canWatchAds", canWatchAds);
    f.Optional("cash", cash);
    f.Optional("shapesSaveData", shapesSaveData);
    f.Optional("goalItems", goalItems);
    f.Optional("tiles", tiles);
}

Ref<BoardSaveData> BoardSaveData::Ins() {
    return zelto::LocalData::Get<BoardSaveData>();
}

void BoardSaveData::Describe(Fields& f) {
    BaseUserData::Describe(f);
    f.Optional("PlayCount", PlayCount);
    f.Optional("ClassicSave", ClassicSave);
    f.Optional("AdventureSave", AdventureSave);
}

void BoardSaveData::OnInit() {
    PlayCount = 0;
    dirty = true;
}

void BoardSaveData::SaveClassic(BoardData data) {
    // Replaces the earlier snapshot whole; nothing is merged.
    ClassicSave = std::move(data);
    dirty = true;
}

void BoardSaveData::SaveAdventure(BoardData data) {
    AdventureSave = std::move(data);
    dirty = true;
}

void BoardSaveData::ClearClassic() {
    // Ends the life of the snapshot, so a pointer got earlier from GetClassic must not be used
    // after this. The same goes for GetAdventure and ClearAdventure.
    ClassicSave.reset();
    Save();
}

void BoardSaveData::ClearAdventure() {
    AdventureSave.reset();
    Save();
}

void BoardSaveData::ClearAll() {
    ClassicSave.reset();
    AdventureSave.reset();
    dirty = true;
}

// What is saved is a position, not a name. In a pool of A, B the shape B is saved as index 1; if a
// new entry is later put in front, index 1 resolves to A. New entries at the end of a pool keep
// old snapshots valid.
ShapeSaveData SaveShapeSlot(const ShapeSpawnerConfig& config, const ShapeData* shape, GoalItemType gem,
                            std::vector<int> gemSquares) {
    if (!shape) return {};
    for (const PoolShapeConfig& pool : config.PoolShapeConfigs) {
        for (size_t i = 0; i < pool.ShapeRatios.size(); ++i) {
            // Compares addresses, so a second copy of the same shape data would not match.
            if (pool.ShapeRatios[i].Shape() != shape) continue;
            return {pool.ShapeType, static_cast<int>(i), gem, std::move(gemSquares)};
        }
    }
    Log::Warning("[ShapeConfigMissing] ShapeData '{}' not found in PoolShapeConfigs", shape->name);
    return {};
}

const ShapeData* ResolveShapeSlot(const ShapeSpawnerConfig& config, const ShapeSaveData& slot) {
    if (slot.shapeType == ShapeType::None || slot.shapeIndex < 0) return nullptr;
    const PoolShapeConfig* pool = config.PoolOf(slot.shapeType);
    // A snapshot can outlive a change of the pools, so the kind may be gone or the index too high:
    // index 4 in a pool of 4 gives null.
    if (!pool || slot.shapeIndex >= static_cast<int>(pool->ShapeRatios.size())) return nullptr;
    return pool->ShapeRatios[static_cast<size_t>(slot.shapeIndex)].Shape();
}

int CountRestorableSlots(const ShapeSpawnerConfig& config, const BoardData& data) {
    int count = 0;
    // The smaller of the two counts keeps a snapshot with fewer slots from being read past its
    // end; slots beyond the third are ignored.
    for (size_t slot = 0; slot < std::min<size_t>(3, data.shapesSaveData.size()); ++slot) {
        count += ResolveShapeSlot(config, data.shapesSaveData[slot]) ? 1 : 0;
    }
    return count;
}

BoardData BuildBoardData(const ShapeSpawnerConfig& config, int level, const BoardCells& cells,
                         std::span<const OfferedSlot> slots, const ScoreState& score, bool canWatchAds) {
    BoardData data;
    data.level = level;
    data.rows = static_cast<int>(cells.size());
    data.columns = cells.empty() ? 0 : static_cast<int>(cells[0].size());
    data.goalItems = score.goalItemTargets;
    data.currentScore = score.totalScore;
    data.canWatchAds = canWatchAds;
    data.cash = score.cashTemp;
    // Exactly three entries are written, so an entry's index is the slot's place in the offer even
    // when an earlier slot is empty.
    for (size_t slot = 0; slot < 3; ++slot) {
        const OfferedSlot offered = slot < slots.size() ? slots[slot] : OfferedSlot{};
        data.shapesSaveData.push_back(SaveShapeSlot(config, offered.shape, offered.gem, offered.gemSquares));
    }
    data.tiles = SaveTiles(cells);
    return data;
}

std::vector<BoardTileSaveData> SaveTiles(const BoardCells& cells) {
    std::vector<BoardTileSaveData> tiles;
    for (size_t r = 0; r < cells.size(); ++r) {
        for (size_t c = 0; c < cells[r].size(); ++c) {
            const BoardCell& cell = cells[r][c];
            // A cell skipped here comes back as a default cell, because RestoreTiles starts from a
            // grid of those. Ten filled cells and one empty cell with a gem make 11 tiles.
            if (!cell.occupied && cell.gem == GoalItemType::None) continue;
            // The values are matched to BoardTileSaveData by position, so they must follow its
            // field order; two swapped ints would still compile.
            tiles.push_back({static_cast<int>(r), static_cast<int>(c), cell.occupied ? cell.colorIndex : -1,
                             cell.occupied, static_cast<int>(cell.gem), cell.hasMoney});
        }
    }
    return tiles;
}

BoardCells RestoreTiles(const BoardData& data, int rows, int columns, int paletteSize) {
    // The size comes from the arguments, not from data.rows and data.columns, so a snapshot of a
    // larger board loses the tiles that fall outside.
    BoardCells cells(static_cast<size_t>(std::max(rows, 0)),
                     std::vector<BoardCell>(static_cast<size_t>(std::max(columns, 0))));
    for (const BoardTileSaveData& tile : data.tiles) {
        if (tile.row < 0 || tile.row >= rows || tile.column < 0 || tile.column >= columns) continue;
        BoardCell& cell = cells[static_cast<size_t>(tile.row)][static_cast<size_t>(tile.column)];
        cell.gem = static_cast<GoalItemType>(tile.goalItemType);
        if (!tile.occupied) continue;
        // The order settles what a tile with several marks becomes: a gem goes before money and
        // money before a colour. Gem and money cells keep colorIndex at -1, whatever the tile
        // says.
        if (cell.gem != GoalItemType::None) {
            cell.occupied = true;
        } else if (tile.hasMoney) {
            cell.occupied = true;
            cell.hasMoney = true;
        } else if (tile.colorIndex >= 0 && tile.colorIndex < paletteSize) {
            // If the palette has shrunk to 6 colours, a tile saved with colour 6 is left empty
            // rather than pointing past its end.
            cell.occupied = true;
            cell.colorIndex = tile.colorIndex;
        }
    }
    return cells;
}

} // namespace tevrinquass
