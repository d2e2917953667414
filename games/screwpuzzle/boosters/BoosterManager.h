// The five boosters of the screw puzzle, dispatched by type: the stage flow, the buttons, the touch input, the
// tutorial and the cheat panel reach them here. Their stock lives in the save record.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "games/screwpuzzle/boosters/Booster.h"

namespace HZ {

class BoosterBtn;
class BoosterUI;

class BoosterManager {
public:
    static BoosterManager& Ins();
    BoosterManager();
    ~BoosterManager();

    void Init(const Ref<BoosterBtn>& btn, BoosterType type);
    // None for a type out of range.
    Booster* GetBooster(BoosterType type);
    template <class T>
    T* Get(BoosterType type) {
        return static_cast<T*>(GetBooster(type));
    }

    // A fresh run starts each booster with the play mode's number.
    void ResetQuantities(int nBooster);
    int QuantityLeft(BoosterType type);
    // A use given for nothing, such as the unscrew after a dead-time continue.
    void AddFree(BoosterType type);
    // The unscrew's removal of a tapped screw: false, using nothing, when there is no use to take.
    bool Use(BoosterType type);
    void OnClicked(BoosterType type);
    void IncreaseQty(BoosterType type);
    void OnIncreaseQtyByRewardAds(BoosterType type) { OnClicked(type); }
    int GetTotalBoosterQtyUsedInCurrentLevel() const;
    int UsedInLevel() const { return GetTotalBoosterQtyUsedInCurrentLevel(); }
    void SetAllFreeQty(int value);
    void OnStartLevel();
    void OnStartStage();
    void EndStage();
    void FixedStep(float dt);
    void OnTurnOnCompleted(BoosterType type);

    // Every view that locks the buttons unlocks them once; they answer again when no lock is left.
    void LockAll();
    void UnlockAll();
    bool IsLocked() const { return locks > 0; }
    void SetAllBoostersInteract(bool value);
    // Hammer, undo, unscrew, freeze, lightning.
    void DoActionToAllBooster(const std::function<void(Booster&)>& action);

    BoosterUI* View(BoosterType type);

private:
    std::vector<std::unique_ptr<Booster>> boosters;
    std::vector<std::unique_ptr<BoosterUI>> views;
    int locks = 0;
};

} // namespace HZ
