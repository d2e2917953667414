// The deal game's fixed data: one row for each board size and one for each table.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/deal/rules/DealTypes.h"
#include "games/deal/rules/ShufflePatterns.h"

namespace GameDefine {

enum class BGMusicPhase { FirstOfBeginning, InGame, Thinking, EndGame };

struct Board {
    int caseCount;
    // After how many opened cases the banker calls.
    std::vector<int> breakPoints;
    std::vector<BasePattern> avaiblePattern;
    float firstShuffleLoopSeconds;
    // The first offer is this fraction of the mean.
    int offerDivisor;
    // From how many top values the hope value is drawn, and until which round the protected value is moved away.
    // Both are 0, which is off, until the remote settings have been applied.
    int limitHopeCase = 0;
    int limitRoundProtectCase = 0;

    // Two cases are closed then: the player's own and one other.
    int LastBreak() const { return breakPoints.back(); }
    int RoundCount() const { return static_cast<int>(breakPoints.size()); }
    bool IsBreakPoint(int openedCases) const;
    // 0 from the last break on.
    int CasesToNextBreak(int openedCases) const;
};

struct Table {
    DealModeType type;
    // Ascending.
    std::vector<int> moneyDeal;
    // Its name in analytics.
    std::string_view levelMode;
    int dailyQuestMode;
    // For each game of a run in turn: from how many top values the own case's least value is drawn.
    std::vector<int> randomCaseRate;
};

// Every type but case16 is the large board.
const Board& BoardOf(DealModeType type);
// Null for a mode that isn't played.
const Table* TableOf(DealMode mode);

// Empty for a mode that isn't played.
std::string ModeToLevelMap(DealMode mode);
Phase MoneyBoardPhaseOf(DealMode mode);

// The table's values times the multiplier; zeros for a mode that isn't played.
std::vector<int> MoneyTable(DealMode mode, DealModeType type, int multiplier);

// Overwrites the rule lists, the limits and `show_upsale_free_play` from remote configuration.
void GetDataRemote();
// "4,5,2": empty pieces are dropped, and others that are no number are logged and skipped.
std::vector<int> GetIntsFromString(std::string_view text);

// One of three jackpots, the larger ones seldom.
int RandomForceMoney();

inline bool is_show_IGP = false;
// The main screen makes its offer at every free game, not only the first.
inline bool show_upsale_free_play = false;
inline constexpr std::string_view adjust_game2_start = "wuxoqa";

} // namespace GameDefine
