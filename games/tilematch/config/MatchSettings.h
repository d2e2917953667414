// The settings that both matching modes' configurations hold alike: the objects' motions, the star flights, boosters,
// costs, unlock levels, chests and rewards. Each mode's configuration derives from it and reads them by the same names.
#pragma once

#include "engine/content/Fields.h"

namespace tilematch {

struct MatchSettings {
    void DescribeSettings(Fields& f);
    // The chests open at a mark and the level chest moves on by a step; the level reward's needle takes time to swing.
    void ValidateRewards(Problems& problems) const;

    float waitPlayDuration = 0;
    float itemRotateDuration = 0;
    int maxStarAnimAmount = 20;
    float starAnimSpeed = 0.5f;
    float starAnimSpace = 0.05f;
    float starBoostDuration_1to5 = 0;
    float starBoostDuration_6to10 = 0;
    float starBoostDuration_11to15 = 0;
    float starBoostDuration_16to99 = 0;
    float starBoostDuration_99toInf = 0;
    float resetStarBoostDuration = 0;
    float bonusTime = 0;
    float freezeDuration = 0;
    float needleDuration = 0;
    int timeUpCost = 0;
    int outOfBoxCost = 0;
    int throwOutCost = 0;
    int refillLifeCost = 0;
    int magnetShopCost = 0;
    int clockShopCost = 0;
    int magnetShopAmount = 0;
    int clockShopAmount = 0;
    int startLevelRepeat = 1;
    int levelReset = 0;
    int levelChestStamp = 0;
    int levelChestCoin = 0;
    int levelChestBossterAmount = 0;
    int starChestAmount = 0;
    int starChestCoin = 0;
    int starChestBossterAmount = 0;
    int hintUnlockLevel = 0;
    int freezeUnlockLevel = 0;
    int throwOutUnlockLevel = 0;
    int shuffleUnlockLevel = 0;
    int magnetUnlockLevel = 0;
    int clockUnlockLevel = 0;
    bool isShopActive = false;
    int winDecorAmount = 0;
    int winCoinAmount = 0;
    float outLineWidth = 5;
    float hideLineDuration = 1;
    float lightningDuration = 0;
    float lightningWaitDuration = 0;
    int leaderboardCoinReward = 0;
    int dailyPuzzleWinCoins = 0;
    int threshHoldCont = 0;
    float collectDelay = 0;
    float loadingDurForVip = 0;
    int adsPackagedItemBonus = 0;
    float adsSize = 0;
    int magnetAmount = 0;
    int hintShopCost = 0;
    int freezeShopCost = 0;
    int throwOutShopCost = 0;
    int shuffleShopCost = 0;
    int hintShopAmount = 0;
    int freezeShopAmount = 0;
    int throwOutShopAmount = 0;
    int shuffleShopAmount = 0;
    int missionPassUnlockLevel = 0;
    int dailyPuzzleUnlockLevel = 0;
    int interAdsLevel = 0;
    int dailyPuzzleWins3Coins = 0;
    int dailyPuzzleWins10Coins = 0;
    int dailyPuzzleWins30Coins = 0;
    int threshHoldLose = 0;
    int showSpecialOfferCount = 0;
};

} // namespace tilematch
