// The run's boosters: the stock that a ladder run starts with, kept in the saved run, and the booster in use. The
// booster bar itself is not built yet; the stock is kept and saved, and the bar is switched with the board's intro.
#pragma once

#include "engine/scene/Component.h"
#include "games/blockpuzzle/data/SaveData.h"

namespace tevrinquass {

class BoosterManager : public Component {
public:
    static Ref<BoosterManager> Ins() { return instance; }

    void EnableBooster() { enabled = true; }
    void DisableBooster() { enabled = false; }
    void DisableEraseShape() {}
    // After a placement: the one-tile booster's piece is offered again while it is in use; none here yet.
    void CheckReCreateShape() {}
    // One fewer of that booster; saved with the run.
    static void UseBooster(BoosterType type);
    static void AddBooster(BoosterType type);
    // The stock as the save holds it; empty without a run.
    static BoosterAmounts Amounts();

    BoosterType BoosterTypeUsing = BoosterType::None;
    bool enabled = false;

private:
    void OnCreate() override { instance = this; }

    static inline Ref<BoosterManager> instance;
};

} // namespace tevrinquass
