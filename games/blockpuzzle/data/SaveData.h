// The block puzzle's two saved records: the ladder run (TQSaveData) and a snapshot of the board of each play mode
// (BoardSaveData), with the helpers that turn an offer and a board into a snapshot and back.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/features/streak/MilestoneEntries.h"
#include "framework/core/playerdata/BaseUserData.h"
#include "games/blockpuzzle/data/LevelData.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

namespace tevrinquass {

using BoosterAmounts = std::map<BoosterType, int>;

class TQSaveData : public zelto::BaseUserData, public Feature::Streak::MilestoneCounts<TQSaveData> {
public:
    static Ref<TQSaveData> Ins();

    void Describe(Fields& f) override;

    // A new run of the mode: streak 0, in progress, the ladder's start stock of boosters (none without a ladder);
    // saves.
    void StartMode(MoneyModeEnum mode, const MoneyAdventureData* ladder);
    // Records the run as in progress, with its mode, whether a game runs and the booster stock; saves. A Classic game
    // is no run: its stock is its own, set again as each game starts, and the run stays as the last one left it.
    void SaveProgress(PlayMode playMode, MoneyModeEnum mode, bool isInGame, const BoosterAmounts& boosters);

    // Each sets its field and saves.
    void SetHasProgress(bool value);
    void ClearProgress() { SetHasProgress(false); }
    void ResetTemporary() { SetHasProgress(false); }
    void SetIsInGame(bool value);
    void SetMoneyMode(MoneyModeEnum mode);

    // Each adds 1 and marks the record dirty.
    void OnUseItem();
    void OnPlaceShape();
    void OnContinue();
    // The three counters to 0; dirty.
    void RefreshTracking();

    // Does not save.
    void AddLevelPlayed(int level);

    // Won levels; absent until the first.
    std::optional<std::set<int>> LevelPlayed;
    bool HasProgress = false;
    bool IsInGame = false;
    MoneyModeEnum MoneyModeEnum = MoneyModeEnum::M500K;
    int CurrentStreak = 0;
    std::optional<BoosterAmounts> BoosterAmounts;
    int ItemUsed = 0;
    int ActionNum = 0;
    int ContinueNum = 0;
    std::map<std::string, int> MilestoneEntryCount;
};

// One offered slot of a snapshot: its shape by its pool's kind and place in the pool.
struct ShapeSaveData {
    void Describe(Fields& f);

    // `None` for an empty slot.
    ShapeType shapeType = ShapeType::None;
    int shapeIndex = -1;
    GoalItemType goalItemType = GoalItemType::None;
    // Squares carrying the gem; absent for an empty slot.
    std::optional<std::vector<int>> itemIndexList;
};

struct BoardTileSaveData {
    void Describe(Fields& f);

    int row = 0;
    int column = 0;
    // Into the palette; -1 for a cell not filled or of no palette colour.
    int colorIndex = -1;
    bool occupied = false;
    int goalItemType = 0;
    bool hasMoney = false;
};

struct BoardData {
    void Describe(Fields& f);

    int level = 0;
    int rows = 0;
    int columns = 0;
    int currentScore = 0;
    bool canWatchAds = true;
    int cash = 0;
    // The three slots in order.
    std::vector<ShapeSaveData> shapesSaveData;
    GoalTable goalItems;
    // The cells that are filled or hold a gem.
    std::vector<BoardTileSaveData> tiles;
};

class BoardSaveData : public zelto::BaseUserData {
public:
    static Ref<BoardSaveData> Ins();

    void Describe(Fields& f) override;

    // Keep the snapshot and mark dirty.
    void SaveClassic(BoardData data);
    void SaveAdventure(BoardData data);
    const BoardData* GetClassic() const { return ClassicSave ? &*ClassicSave : nullptr; }
    const BoardData* GetAdventure() const { return AdventureSave ? &*AdventureSave : nullptr; }
    // A snapshot with at least one tile.
    bool HasClassic() const { return ClassicSave && !ClassicSave->tiles.empty(); }
    bool HasAdventure() const { return AdventureSave && !AdventureSave->tiles.empty(); }
    // Empty the slot and save.
    void ClearClassic();
    void ClearAdventure();
    // Both, dirty.
    void ClearAll();

    // Levels won in the mode.
    int PlayCount = 0;
    std::optional<BoardData> ClassicSave;
    std::optional<BoardData> AdventureSave;

protected:
    void OnInit() override;
};

// A slot as saved: the first pool entry holding the very shape (by identity). A shape that no pool holds is logged
// and saved as an empty slot, as is a slot without a shape.
ShapeSaveData SaveShapeSlot(const ShapeSpawnerConfig& config, const ShapeData* shape, GoalItemType gem,
                            std::vector<int> gemSquares);
// The shape a saved slot names; null for an empty slot or one that no pool resolves.
const ShapeData* ResolveShapeSlot(const ShapeSpawnerConfig& config, const ShapeSaveData& slot);
// How many of the three slots a restore fills: those that resolve to a shape. A slot that names a pool or index that
// no longer exists is counted empty, so the offer refills once the others are placed.
int CountRestorableSlots(const ShapeSpawnerConfig& config, const BoardData& data);

// An offered slot as the board shows it; no shape for an empty slot.
struct OfferedSlot {
    const ShapeData* shape = nullptr;
    GoalItemType gem = GoalItemType::None;
    // Squares carrying the gem, in square order.
    std::vector<int> gemSquares;
};

// A snapshot of the board: the three slots (missing ones empty), the cells, and the score's state at the time.
BoardData BuildBoardData(const ShapeSpawnerConfig& config, int level, const BoardCells& cells,
                         std::span<const OfferedSlot> slots, const ScoreState& score, bool canWatchAds);

// The cells to save, row by row: those filled or holding a gem.
std::vector<BoardTileSaveData> SaveTiles(const BoardCells& cells);
// The board a snapshot restores: tiles off the board are skipped; a filled tile is a gem cell, else a money tile, else
// a palette colour; anything else stays empty.
BoardCells RestoreTiles(const BoardData& data, int rows, int columns, int paletteSize);

} // namespace tevrinquass
