// The triple mode's piggy bank: its current level, the coins in it, the daily move to the next level and what buying
// the safe pays. Its state is the save record's; every change is saved.
#pragma once

#include <string_view>

#include "engine/core/async/Task.h"
#include "games/tilematch/config/Match3GameConfig.h"

namespace Match3::Feature::Piggy {

class PiggyManager {
public:
    // The current level; null without levels.
    static const PiggyConfig* GetPiggyConfig();
    static void PiggyAddValue(int value);
    static void UpdatePiggyLevel();
    // The daily level change, once its deadline has passed. A deadline being moved on is not checked again until its
    // answer is in, and one whose move failed is moved again without another change, so a slow or failing server never
    // skips a level.
    static void CheckPiggyTime();
    // The level whose package is this product, or null.
    static const PiggyConfig* LevelOfProduct(std::string_view productId);
    // Buying the safe: its coins into Coin and the next level, in one save. False for any other product.
    static bool OnPurchase(std::string_view productId);

private:
    static Task<> Rearm();
    static inline bool rearming = false;
    // The level has moved for a passed deadline whose move has not been answered yet.
    static inline bool rearmOwed = false;
};

} // namespace Match3::Feature::Piggy
