// The screw puzzle's one saved record, local only: the current level and the bags that pick the next, attempts per
// level and stage, the play modes' start counts, the streak run in progress and the boosters' stock. Unless said
// otherwise each change writes the record at once.
#pragma once

#include <map>
#include <optional>

#include "framework/core/playerdata/BaseUserData.h"
#include "games/screwpuzzle/rules/LevelBag.h"
#include "games/screwpuzzle/rules/Types.h"

namespace HZ {

struct HZLevelSaveData {
    void Describe(Fields& f);

    int GetAttemps(int stage) const;
    // These write the record.
    int Attemps() const { return nAttemps; }
    void SetAttemps(int value);
    void IncreaseAttemps(int stage);
    void ResetAttemps(int stage);

    // Stage (from 1) to its attempts in the level's latest play.
    std::map<int, int> nStageAttemps;
    // How often the level was loaded.
    int nAttemps = 0;
};

// A step of a ladder kept on its own; the record holds none (the running step is `winStreakStep`).
struct HZWinStreakStepModeSaveData {
    void Describe(Fields& f);

    int Step() const { return step; }
    // Writes the record.
    void SetStep(int value);

    int step = 0;
};

class HZSaveData : public zelto::BaseUserData {
public:
    static Ref<HZSaveData> Ins();

    void Describe(Fields& f) override;

    int Level() const { return level; }
    void SetLevelValue(int value);
    // While negative, it starts from the level reached.
    int TotalMatch();
    void SetTotalMatch(int value);
    int PlayingModeId() const { return playingModeId; }
    // Another play mode than the stored one starts its step at 0.
    void SetPlayingModeId(int value);
    int WinStreakStep() const { return winStreakStep; }
    void SetWinStreakStep(int value);
    bool IsInWinStreak() const { return isInWinStreak; }
    void SetIsInWinStreak(bool value);

    // From the hard bag or the normal one; -1 (also stored as the level) when that bag is dry.
    int GetLevel(bool isHardLevel);
    // Marks the level drawn in both bags and makes it the current one.
    void SetLevel(int value);

    void OnWin();
    // Ends the run's mark without a save of its own: the ladder's save follows.
    void OnGameModeComplete() { isInWinStreak = false; }
    void OnPlayModeStarted(int playModeId);
    int GetPlayModeCount(int playModeId) const;

    int GetLevelAttemps(int level) const;
    int GetStageAttemps(int level, int stage) const;
    // A level's load starts its play: the stages of an earlier play are forgotten.
    void IncreaseLevelAttemps(int level);
    void ResetStageAttemps(int level, int stage);
    void IncreaseStageAttemps(int level, int stage);
    // The continues used in this play of the level, over its stages up to `stage`.
    int GetAllStageContinuesInLevel(int level, int stage) const;

    int GetBoosterQty(BoosterType type) const;
    void SetBoosterQty(BoosterType type, int value);

    int totalMatch = -1;
    int level = -1;
    std::optional<std::map<LevelDifficulty, HZLevelDifficultySaveData>> levelsByDifficulty;
    std::map<int, HZLevelSaveData> levels;
    std::map<int, int> playModeCounts;
    int playingModeId = -1;
    int winStreakStep = 0;
    bool isInWinStreak = false;
    std::map<BoosterType, int> boosterQty{{BoosterType::HAMMER, 0},
                                          {BoosterType::UNDO, 0},
                                          {BoosterType::UNSCREW, 0},
                                          {BoosterType::FREEZE, 0},
                                          {BoosterType::LIGHTNING, 0}};

private:
    void BuildBags();
};

} // namespace HZ
