// The boosters of a run: how many of each are left, what the stage flow tells them at a stage's start and end. The
// buttons and the effects come with the booster screens; the stock lives in the save record.
#pragma once

#include "games/screwpuzzle/rules/Types.h"

namespace HZ {

class BoosterManager {
public:
    static BoosterManager& Ins();

    // A fresh run starts each booster with the play mode's number.
    void ResetQuantities(int nBooster);
    int QuantityLeft(BoosterType type) const;
    // A use given for nothing, such as the unscrew after a dead-time continue.
    void AddFree(BoosterType type);
    // False, using nothing, when none is left.
    bool Use(BoosterType type);
    // Boosters used since the level's first stage.
    int UsedInLevel() const { return usedInLevel; }
    void OnStartLevel() { usedInLevel = 0; }
    void OnStartStage() {}
    void EndStage() {}

private:
    int usedInLevel = 0;
};

} // namespace HZ
