// The cash streak's plain rules in the matching modes: the booster text, the interstitial steps, the threshold and
// the voice keys.
#include "engine/core/Random.h"
#include "games/tilematch/streak/StreakRules.h"
#include "tests/support/Harness.h"

namespace tilematch::streak {
namespace {

using Stocks = std::vector<std::pair<Booster, int>>;

// Rungs from a picture: "-" a plain one, "S" a safe one.
std::vector<StreakPrizeData> Ladder(std::string_view rungs) {
    std::vector<StreakPrizeData> prizes;
    for (const char rung : rungs) {
        prizes.push_back({.money = 1000 * static_cast<int>(prizes.size() + 1), .isHighlighted = rung == 'S'});
    }
    return prizes;
}

TEST(TileMatchStreakRules, BoosterText) {
    using enum Booster;
    const std::tuple<Fork, const char*, Stocks> cases[] = {
        {Fork::Triple, "5", {{ThrowOut, 5}, {Hint, 5}, {Shuffle, 5}, {Freeze, 5}}},
        {Fork::Triple, "1, 2, 3, 4", {{ThrowOut, 1}, {Hint, 2}, {Shuffle, 3}, {Freeze, 4}}},
        {Fork::Triple, "1,2", {}},
        {Fork::Pair, "3", {{Hint, 3}, {Freeze, 3}}},
        {Fork::Pair, "2, 7", {{Hint, 2}, {Freeze, 7}}},
        {Fork::Pair, "1,2,3", {}},
        {Fork::Pair, "", {}},
        {Fork::Pair, "two, 7", {}},
        {Fork::Triple, "1,,3,4", {}},
    };
    for (const auto& [fork, text, stocks] : cases) EXPECT_EQ(BoosterStocks(fork, text), stocks) << text;
}

TEST(TileMatchStreakRules, InterstitialSteps) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"3 6 9", {2, 5, 8}}, {"4 8 10 12", {3, 7, 9, 11}}, {"", {}}, {"3  x 6", {2, 5}}, {"1", {0}}};
    for (const auto& [text, steps] : cases) EXPECT_EQ(AdSteps(text), steps) << text;
    EXPECT_EQ(AdStepsSource(0)->second, "3 6 9");
    EXPECT_EQ(AdStepsSource(1)->first, "minigame_interstitial_ads_streak_2");
    EXPECT_FALSE(AdStepsSource(2));
    EXPECT_FALSE(AdStepsSource(-1));
    // Only the bought tiers' runs open the ladder after a purchase.
    const std::pair<int, bool> bought[] = {{-1, false}, {0, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& [tier, opens] : bought) EXPECT_EQ(BoughtRun(tier), opens) << tier;
}

TEST(TileMatchStreakRules, Threshold) {
    const std::vector<StreakPrizeData> ladder = Ladder("--S--S--S");
    const std::pair<int, int> cases[] = {{0, 0},    {1, 1000}, {2, 1000}, {3, 3000},
                                         {5, 3000}, {6, 6000}, {9, 9000}, {12, 9000}};
    for (const auto& [streak, money] : cases) {
        const StreakPrizeData* rung = Threshold(ladder, streak);
        EXPECT_EQ(rung ? rung->money : 0, money) << streak;
    }
    EXPECT_EQ(RungAt(ladder, 8)->money, 9000);
    EXPECT_EQ(RungAt(ladder, 9), nullptr);
    EXPECT_EQ(RungAt(ladder, -1), nullptr);
    EXPECT_EQ(Threshold({}, 3), nullptr);
}

TEST(TileMatchStreakRules, VoiceKeys) {
    const std::vector<StreakPrizeData> ladder = Ladder("--S--S--S--S");
    const std::vector<StreakPrizeData> three = Ladder("--S--S--S");
    EXPECT_EQ(RuleLine(-1), std::nullopt);
    const std::pair<int, const char*> rules[] = {
        {0, "rule_2"}, {1, "rule_3"}, {2, "rule_4"}, {3, "rule_4"}, {4, "rule_2"}};
    for (const auto& [tier, key] : rules) EXPECT_EQ(RuleLine(tier), key);
    EXPECT_EQ(PointLine(1), "point_1");
    EXPECT_EQ(PointLine(5), "point_3");

    const std::tuple<int, int, std::optional<std::string>> challenges[] = {
        {-1, 12, std::nullopt},   {0, 12, "challenge_1"},   {10, 12, "challenge_11"},
        {11, 12, "challenge_15"}, {19, 30, "challenge_15"}, {2, 3, "challenge_15"}};
    for (const auto& [streak, rungs, key] : challenges) EXPECT_EQ(EnterChallengeLine(streak, rungs), key);

    const std::pair<int, std::optional<std::string>> victories[] = {
        {0, "victory"}, {2, "victory_checkpoint"}, {8, "victory_checkpoint"}, {9, std::nullopt}};
    for (const auto& [streak, key] : victories) EXPECT_EQ(VictoryLine(three, streak), key);
    EXPECT_EQ(VictoryLine(Ladder("-S-"), 2), "victory_final");

    const std::pair<int, std::vector<int>> waits[] = {{0, {1, 2}}, {2, {3, 4}}, {4, {3, 4}}, {5, {5, 6}}, {8, {5, 6}}};
    for (const auto& [streak, pool] : waits) EXPECT_EQ(WaitPool(three, streak), pool);
    EXPECT_EQ(WaitPool(ladder, 11), (std::vector{1, 2}));

    const std::tuple<Fork, const char*, const char*> boosters[] = {{Fork::Pair, "Hint", "item_hint"},
                                                                   {Fork::Pair, "Freeze", "item_freeze"},
                                                                   {Fork::Pair, "Shuffle", "item_"},
                                                                   {Fork::Triple, "Shuffle", "item_shuffle"},
                                                                   {Fork::Triple, "ThrowOut", "item_throw_out"},
                                                                   {Fork::Triple, "Coin", "item_"}};
    for (const auto& [fork, name, key] : boosters) EXPECT_EQ(BoosterLine(fork, name), key);
    EXPECT_EQ(EncourageLine(2), "action_1_2");
}

TEST(TileMatchStreakRules, APickNeverRepeatsTheLastOne) {
    std::map<std::string, int> last;
    int previous = -1;
    for (int i = 0; i < 50; ++i) {
        const int pick = PickIndex(last, "encourage", {1, 2, 3}, Random::Rules());
        EXPECT_NE(pick, previous);
        previous = pick;
    }
    EXPECT_EQ(PickIndex(last, "wait", {4}, Random::Rules()), 4);
    EXPECT_FALSE(last.contains("wait"));
    EXPECT_EQ(PickIndex(last, "wait", {5, 6}, Random::Rules()) + PickIndex(last, "wait", {5, 6}, Random::Rules()), 11);
}

} // namespace
} // namespace tilematch::streak
