#include "games/screwpuzzle/boosters/BoosterManager.h"

#include "games/screwpuzzle/save/HZSaveData.h"

namespace HZ {

BoosterManager& BoosterManager::Ins() {
    static BoosterManager instance;
    return instance;
}

void BoosterManager::ResetQuantities(int nBooster) {
    HZSaveData& save = *HZSaveData::Ins();
    for (const BoosterType type :
         {BoosterType::UNDO, BoosterType::UNSCREW, BoosterType::FREEZE, BoosterType::HAMMER, BoosterType::LIGHTNING})
        save.SetBoosterQty(type, nBooster);
}

int BoosterManager::QuantityLeft(BoosterType type) const {
    return HZSaveData::Ins()->GetBoosterQty(type);
}

void BoosterManager::AddFree(BoosterType type) {
    HZSaveData& save = *HZSaveData::Ins();
    save.SetBoosterQty(type, save.GetBoosterQty(type) + 1);
}

bool BoosterManager::Use(BoosterType type) {
    HZSaveData& save = *HZSaveData::Ins();
    const int left = save.GetBoosterQty(type);
    if (left <= 0) return false;
    save.SetBoosterQty(type, left - 1);
    ++usedInLevel;
    return true;
}

} // namespace HZ
