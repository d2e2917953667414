// The colour chain's saved progress: the next level to play, a generated random level kept until a level is won, the
// ladder run to continue, and how often each ladder rung was entered.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/features/streak/MilestoneEntries.h"
#include "framework/core/playerdata/BaseUserData.h"
#include "games/colourchain/level/LevelData.h"

namespace ZMR {

// One piece of a saved board.
struct ChessSaveData {
    void Describe(Fields& f);
    bool operator==(const ChessSaveData&) const = default;

    int row = 0;
    int col = 0;
    ChessType type = ChessType::PAWN;
    ChessColorEnum color = ChessColorEnum::NONE;
    int moneyValue = 0;
    std::string spriteName;
};

class ZMR_UserSaveData : public zelto::BaseUserData, public Feature::Streak::MilestoneCounts<ZMR_UserSaveData> {
public:
    static Ref<ZMR_UserSaveData> Ins();
    void Describe(Fields& f) override;

    // The level made from a random template (or none), kept until a level is won. Saves.
    void SetCurLevelConfig(std::shared_ptr<LevelData> levelConfig);
    const std::shared_ptr<LevelData>& GetCurLevelConfig() const { return curLevelConfig; }
    // A ladder run to continue; a mode below 0 clears it instead. Saves.
    void SaveStreakContinueData(int mode, int currentStreak, int claimedCount, int lastCheckpointStep,
                                int lastCheckpointMoney);
    void ClearStreakContinueData();
    // "2_5" for rung 5 of ladder 2.
    static std::string MilestoneKey(int tierIndex, int prizeIndex);
    // A board snapshot with its moves, money progress and moves to add; each saves. The record keeps them, though
    // no play of the mode writes or reads them yet.
    void SaveBoard(int moves, std::vector<ChessSaveData> chesses);
    void AddMoneyProgress(int64_t amount);
    void AddMove(int amount);

    std::shared_ptr<LevelData> curLevelConfig;
    int ModeNum = -1;
    bool BoardSaved = false;
    int Level = 1;
    int TicketAmount = 3;
    int64_t MoneyProgress = 0;
    int Move = 0;
    std::vector<ChessSaveData> SavedChesses;
    bool HasStreakContinueData = false;
    int StreakContinueMode = -1;
    int StreakContinueCurrentStreak = 0;
    int StreakContinueClaimedCount = 0;
    int StreakContinueLastCheckpointStep = -1;
    int StreakContinueLastCheckpointMoney = 0;
    std::map<std::string, int> MilestoneEntryCount;
};

} // namespace ZMR
