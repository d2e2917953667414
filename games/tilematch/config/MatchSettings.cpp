/*
 * Ties the tuning values that both matching modes share to their content keys, and checks the few
 * that the chests and the reward needle depend on. A mode's configuration calls DescribeSettings
 * from its own Describe, then ValidateRewards from its Validate, once the values are in place.
 * Neither method keeps state beyond the struct's members, and the remaining values are not checked
 * here.
 */
#include "games/tilematch/config/MatchSettings.h"

namespace tilematch {

// The members start at 0, which fails all three tests, so usable values have to be authored.
// Problems are added independently, so one pass can report all three.
void MatchSettings::ValidateRewards(Problems& problems) const {
    if (levelChestStamp <= 0) problems.Add("a levelChestStamp above 0");
    if (starChestAmount <= 0) problems.Add("a starChestAmount above 0");
    if (needleDuration <= 0) problems.Add("a needleDuration above 0");
}

// Each key repeats its member's spelling, odd ones such as "levelChestBossterAmount" and
// "threshHoldCont" included. Change a key only together with the assets that carry it, or the
// authored value no longer reaches the member.
void MatchSettings::DescribeSettings(Fields& f) {
    f.Optional("waitPlayDuration", waitPlayDuration);
    f.Optional("itemRotateDuration", itemRotateDuration);
    // The three star flight values start at 20, 0.5 and 0.05 instead of 0.
    f.Optional("maxStarAnimAmount", maxStarAnimAmount);
    f.Optional("starAnimSpeed", starAnimSpeed);
    f.Optional("starAnimSpace", starAnimSpace);
    f.Optional("starBoostDuration_1to5", starBoostDuration_1to5);
    f.Optional("starBoostDuration_6to10", starBoostDuration_6to10);
    f.Optional("starBoostDuration_11to15", starBoostDuration_11to15);
    f.Optional("starBoostDuration_16to99", starBoostDuration_16to99);
    f.Optional("starBoostDuration_99toInf", starBoostDuration_99toInf);
    f.Optional("resetStarBoostDuration", resetStarBoostDuration);
    f.Optional("bonusTime", bonusTime);
    f.Optional("freezeDuration", freezeDuration);
    f.Optional("needleDuration", needleDuration);
    f.Optional("timeUpCost", timeUpCost);
    f.Optional("outOfBoxCost", outOfBoxCost);
    f.Optional("throwOutCost", throwOutCost);
    f.Optional("refillLifeCost", refillLifeCost);
    f.Optional("magnetShopCost", magnetShopCost);
    f.Optional("clockShopCost", clockShopCost);
    f.Optional("magnetShopAmount", magnetShopAmount);
    f.Optional("clockShopAmount", clockShopAmount);
    // Starts at 1, the lowest value that the pair mode's Validate accepts. SetUpPairLevel passes
    // it on both when it works out the repeated place and when it picks the level number to load.
    f.Optional("startLevelRepeat", startLevelRepeat);
    f.Optional("levelReset", levelReset);
    f.Optional("levelChestStamp", levelChestStamp);
    f.Optional("levelChestCoin", levelChestCoin);
    f.Optional("levelChestBossterAmount", levelChestBossterAmount);
    f.Optional("starChestAmount", starChestAmount);
    f.Optional("starChestCoin", starChestCoin);
    f.Optional("starChestBossterAmount", starChestBossterAmount);
    f.Optional("hintUnlockLevel", hintUnlockLevel);
    f.Optional("freezeUnlockLevel", freezeUnlockLevel);
    f.Optional("throwOutUnlockLevel", throwOutUnlockLevel);
    f.Optional("shuffleUnlockLevel", shuffleUnlockLevel);
    f.Optional("magnetUnlockLevel", magnetUnlockLevel);
    f.Optional("clockUnlockLevel", clockUnlockLevel);
    f.Optional("isShopActive", isShopActive);
    f.Optional("winDecorAmount", winDecorAmount);
    f.Optional("winCoinAmount", winCoinAmount);
    // The line's width and hide duration start at 5 and 1, unlike the lightning durations below,
    // which start at 0.
    f.Optional("outLineWidth", outLineWidth);
    f.Optional("hideLineDuration", hideLineDuration);
    f.Optional("lightningDuration", lightningDuration);
    f.Optional("lightningWaitDuration", lightningWaitDuration);
    f.Optional("leaderboardCoinReward", leaderboardCoinReward);
    f.Optional("dailyPuzzleWinCoins", dailyPuzzleWinCoins);
    f.Optional("threshHoldCont", threshHoldCont);
    f.Optional("collectDelay", collectDelay);
    // The triple mode's FakeLoadingDuration uses this as the default for "loading_popup_noads", so
    // it matters when the remote value is not in use.
    f.Optional("loadingDurForVip", loadingDurForVip);
    f.Optional("adsPackagedItemBonus", adsPackagedItemBonus);
    f.Optional("adsSize", adsSize);
    f.Optional("magnetAmount", magnetAmount);
    f.Optional("hintShopCost", hintShopCost);
    f.Optional("freezeShopCost", freezeShopCost);
    f.Optional("throwOutShopCost", throwOutShopCost);
    f.Optional("shuffleShopCost", shuffleShopCost);
    f.Optional("hintShopAmount", hintShopAmount);
    f.Optional("freezeShopAmount", freezeShopAmount);
    f.Optional("throwOutShopAmount", throwOutShopAmount);
    f.Optional("shuffleShopAmount", shuffleShopAmount);
    f.Optional("missionPassUnlockLevel", missionPassUnlockLevel);
    f.Optional("dailyPuzzleUnlockLevel", dailyPuzzleUnlockLevel);
    f.Optional("interAdsLevel", interAdsLevel);
    f.Optional("dailyPuzzleWins3Coins", dailyPuzzleWins3Coins);
    f.Optional("dailyPuzzleWins10Coins", dailyPuzzleWins10Coins);
    f.Optional("dailyPuzzleWins30Coins", dailyPuzzleWins30Coins);
    f.Optional("threshHoldLose", threshHoldLose);
    f.Optional("showSpecialOfferCount", showSpecialOfferCount);
}

} // namespace tilematch
