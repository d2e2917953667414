// The one money-ladder run of the process: its mode, the rung being played, the rung just passed, and what a run that
// ends now pays. Only the mode and the rung are saved (in TQSaveData).
#pragma once

#include <string_view>
#include <vector>

#include "games/blockpuzzle/data/SaveData.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

namespace tevrinquass {

class StreakProperty {
public:
    static void StartMode(MoneyModeEnum mode);
    // The mode and rung from the save; the rung just passed is the one below.
    static void LoadFromSave();
    // Back to rung 0; saves. The mode and the ladder stay.
    static void ResetAll();
    // One rung up; saves the progress of the game and the run.
    static void OnWinStreak(PlayMode playMode, bool isInGame, const BoosterAmounts& boosters);
    static void OnLoseStreak() { PrevStreak = CurrentStreak; }
    static void OnGiveUp() { PrevStreak = CurrentStreak - 1; }
    static void OnContinueCaseGoGameplay() { PrevStreak = CurrentStreak; }
    // The mode and the rung into TQSaveData, saved.
    static void Save();

    // The ladder of the mode in the settings; null without one.
    static const std::vector<MilestoneData>* GetMilestoneDatas();
    // 0 without a ladder.
    static int GetMaxIndex();
    static const MilestoneData* GetMilestoneDataByIndex(int index);
    static int GetCashByIndex(int index);
    static bool IsCheckPoint(int index);
    static bool IsCheckPointByIndex(int index) { return IsCheckPoint(index); }
    // The rung being played, or past the top the one just completed.
    static const MilestoneData* GetCurrentMilestonData();
    static const MilestoneData* GetPrevMilestonData();
    // What a run ending now pays: the highest checkpoint (an anchor, or rung 0) below the limit, `CurrentStreak` when
    // `useCurrent`, else `PrevStreak`. None when no level was won.
    static const MilestoneData* GetCurrentCheckPointBelow(bool useCurrent);
    static bool CheckBigWin();

    static inline MoneyModeEnum MoneyModeEnum = MoneyModeEnum::M500K;
    static inline int CurrentStreak = 0;
    static inline int PrevStreak = 0;
    // Shared with the settings; never changed here.
    static inline const std::vector<MilestoneData>* MilestoneDatas = nullptr;
};

// The rules of a ladder, on its rungs.
namespace Ladder {

const MilestoneData* CheckPointBelow(const std::vector<MilestoneData>* rungs, int limit);
bool IsBigWin(const std::vector<MilestoneData>* rungs, int currentStreak, int prevStreak);
const MilestoneData* CurrentRung(const std::vector<MilestoneData>* rungs, int currentStreak, int prevStreak);
// The result's walk from the rung reached before the last level (`prevStreak`): a win pays that rung; a loss pays the
// nearest anchor below it, or rung 0; none before any rung. The index is -1 for a missing list or a start past its end.
struct ResultRung {
    int index = 0;
    const MilestoneData* rung = nullptr;
};
ResultRung WalkResult(const std::vector<MilestoneData>* rungs, int prevStreak, bool win);
// A rung's index is its first place in its list; -1 for one not in it.
int IndexOf(const std::vector<MilestoneData>* rungs, const MilestoneData* rung);

// The remote key and its default text of the mode's list of won levels after which an interstitial may show; empty
// for the bought modes.
std::string_view InterstitialKey(MoneyModeEnum mode);
std::string_view InterstitialDefault(MoneyModeEnum mode);
// After a won level: the rung just passed is in the mode's list, and the ads may show (no Vip, enabled, displayable,
// loaded).
bool InterstitialAfterWin(MoneyModeEnum mode, int prevStreak, std::string_view remoteList, bool adsMayShow);
// After a lost or quit level: never in the bought modes.
bool InterstitialAfterLoss(MoneyModeEnum mode, bool adsMayShow);

} // namespace Ladder

} // namespace tevrinquass
