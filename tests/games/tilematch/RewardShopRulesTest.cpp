// The plain rules of the matching modes' rewards and shops: the needle, the chests' draws and bars, the level
// milestones, the new tile packs, the day's shop and the offer.
#include <map>

#include "engine/core/Random.h"
#include "games/tilematch/rewards/RewardRules.h"
#include "games/tilematch/shop/ShopRules.h"
#include "tests/support/Harness.h"

namespace tilematch::rewards {
namespace {

// Seven segments 100 wide, centred at 50, 150, ... 650.
std::vector<Segment> Strip() {
    std::vector<Segment> segments;
    for (int i = 0; i < 7; ++i) segments.push_back({.x = 50.0f + 100.0f * static_cast<float>(i), .width = 100});
    return segments;
}

TEST(TileMatchRewardRules, NeedleMultiplier) {
    const std::vector<Segment> strip = Strip();
    const std::tuple<float, int, int> cases[] = {
        {0, 4, 2},     // the left edge of the first segment is in it
        {99.9f, 4, 2}, // still the first
        {100, 4, 3},   // its right edge is the next one's left edge
        {350, 2, 5},   // the centre
        {450, 2, 4},   // past the centre, down again
        {699, 2, 2},   // the last
        {700, 4, 4},   // past the strip: unchanged
        {-1, 3, 3},    // before it: unchanged
    };
    for (const auto& [x, current, coeff] : cases) EXPECT_EQ(NeedleMultiplier(x, strip, current), coeff) << x;

    // An eighth segment pays 1, which reads as 2; an unchanged 1 too.
    std::vector<Segment> long_strip = Strip();
    long_strip.push_back({.x = 750, .width = 100});
    EXPECT_EQ(NeedleMultiplier(760, long_strip, 5), 2);
    EXPECT_EQ(NeedleMultiplier(9999, {}, 1), 2);
}

TEST(TileMatchRewardRules, ChestBoostersDrawRoundedAndShareSlots) {
    const std::vector<std::string> table = {"Coin",    "Hint",   "Decor",  "ThrowOut", "Life",
                                            "Shuffle", "Magnet", "Freeze", "Clock",    "Rocket"};
    const std::vector<std::string> candidates = BoosterCandidates(table);
    EXPECT_EQ(candidates, (std::vector<std::string>{"Hint", "ThrowOut", "Shuffle", "Freeze", "Rocket"}));

    // A coin slot first, then the draws; one currency drawn again adds to its slot.
    RandomStream random(7);
    OrderedMap<std::string, int> rewards;
    rewards["Coin"] = 50;
    DrawBoosters(rewards, std::vector<std::string>{"Hint"}, 3, random);
    EXPECT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards.GetOr("Hint"), 3);
    EXPECT_EQ(rewards.begin()->first, "Coin");

    // A rounded real draw over five places: the ends come half as often as the middle.
    std::map<std::string, int> counts;
    OrderedMap<std::string, int> many;
    DrawBoosters(many, candidates, 40000, random);
    for (const auto& [name, count] : many) counts[name] = count;
    EXPECT_NEAR(counts["Hint"] / 40000.0, 0.125, 0.01);
    EXPECT_NEAR(counts["Rocket"] / 40000.0, 0.125, 0.01);
    EXPECT_NEAR(counts["Shuffle"] / 40000.0, 0.25, 0.015);

    OrderedMap<std::string, int> none;
    DrawBoosters(none, candidates, 0, random);
    DrawBoosters(none, {}, 5, random);
    EXPECT_EQ(none.size(), 0u);
}

TEST(TileMatchRewardRules, ChestBars) {
    const std::tuple<float, float, float> cases[] = {
        {0, 10, -200}, {4, 10, -120}, {10, 10, 0}, {14, 10, 0}, {5, 0, 0},
    };
    for (const auto& [done, needed, x] : cases) EXPECT_FLOAT_EQ(ChestMaskX(200, done, needed), x) << done;
    // The pair's star bar comes in from the right.
    const std::tuple<float, float, float> pairStars[] = {
        {0, 10, 200}, {4, 10, 120}, {10, 10, 0}, {14, 10, 0}, {5, 0, 0}};
    for (const auto& [stars, threshold, x] : pairStars)
        EXPECT_FLOAT_EQ(PairStarMaskX(200, stars, threshold), x) << stars;
    EXPECT_EQ(ChestText(4, 10), "4/10");
    EXPECT_TRUE(StarChestReady(30, 30));
    EXPECT_FALSE(StarChestReady(29, 30));
    EXPECT_FALSE(LevelChestReady(5, 5));
    EXPECT_TRUE(LevelChestReady(6, 5));
}

TEST(TileMatchRewardRules, LevelMilestonesAndDoubling) {
    const std::pair<int, const char*> cases[] = {{10, "level_10"}, {15, "level_15"}, {30, "level_30"},
                                                 {11, nullptr},    {35, nullptr},    {0, nullptr}};
    for (const auto& [level, event] : cases) {
        const std::optional<std::string> sent = MilestoneEvent(level);
        EXPECT_EQ(sent.has_value(), event != nullptr) << level;
        if (event) EXPECT_EQ(*sent, event);
    }
    EXPECT_EQ(Doubled(2'000'000'000), 4'000'000'000LL);
}

TEST(TileMatchRewardRules, NewPackProgress) {
    const std::vector<Pack> packs = {{.level = 20}, {.level = 10}, {.level = 30}, {.level = 20}};
    const std::tuple<int, int, int> cases[] = {
        // level, next pack's level, previous pack's level (0 for none)
        {1, 10, 0}, {9, 10, 0}, {10, 20, 10}, {19, 20, 10}, {25, 30, 20},
    };
    for (const auto& [level, next, previous] : cases) {
        const Pack* up = NextPack(packs, level);
        ASSERT_NE(up, nullptr) << level;
        EXPECT_EQ(up->level, next) << level;
        const Pack* down = PreviousPack(packs, up);
        EXPECT_EQ(down ? down->level : 0, previous) << level;
    }
    // The first of equal levels answers.
    EXPECT_EQ(NextPack(packs, 15), &packs[0]);
    EXPECT_EQ(NextPack(packs, 30), nullptr);
    EXPECT_EQ(PreviousPack(packs, nullptr), nullptr);

    // From the start to level 10: nine steps of 1/9, full at level 9.
    PackProgress first = NewPackProgress(1, 0, 10);
    EXPECT_FLOAT_EQ(first.last, 0);
    EXPECT_FLOAT_EQ(first.next, 1.0f / 9);
    EXPECT_FLOAT_EQ(NewPackProgress(9, 0, 10).next, 1);
    // From the pack at 10 to 20: the bar counts from level 9.
    PackProgress later = NewPackProgress(15, 10, 20);
    EXPECT_FLOAT_EQ(later.last, 5.0f / 10);
    EXPECT_FLOAT_EQ(later.next, 6.0f / 10);
    EXPECT_FLOAT_EQ(NewPackProgress(19, 10, 20).next, 1);
    // Packs on adjacent levels leave nothing to count.
    EXPECT_FLOAT_EQ(NewPackProgress(5, 5, 6).next, 1);
    EXPECT_EQ(PercentText(0.579f), "57%");
    EXPECT_EQ(PercentText(1), "100%");
}

} // namespace
} // namespace tilematch::rewards

namespace tilematch::shop {
namespace {

TEST(TileMatchShopRules, TodayShopByUtcWeekday) {
    // 2026-12-27 is a Sunday.
    const std::pair<int, const char*> cases[] = {{27, "sunday"},  {28, "monday"}, {29, "tuesday"}, {30, "wednesday"},
                                                 {31, "thurday"}, {25, "friday"}, {26, "saturday"}};
    for (const auto& [day, name] : cases) EXPECT_EQ(TodayShopName(DateTime(2026, 12, day, 23, 59), false), name);
    EXPECT_EQ(TodayShopName(DateTime(2026, 12, 31), true), "all");
}

TEST(TileMatchShopRules, BoughtPackagesLeaveTheList) {
    const std::vector<std::string> products = {"pack_a", "pack_b", "pack_c", "pack_d", "pack_e"};
    const std::tuple<std::vector<std::string>, std::vector<size_t>> cases[] = {
        {{}, {0, 1, 2, 3, 4}},
        {{"pack_b", "pack_d"}, {0, 2, 4}},
        {{"pack_x"}, {0, 1, 2, 3, 4}},
        {{"pack_a", "pack_b", "pack_c", "pack_d", "pack_e"}, {}},
    };
    for (const auto& [bought, shown] : cases) EXPECT_EQ(ShownPackages(products, bought), shown);
    // A package that names no product has the empty id and stays.
    EXPECT_EQ(ShownPackages(std::vector<std::string>{""}, std::vector<std::string>{"pack_a"}),
              (std::vector<size_t>{0}));
}

TEST(TileMatchShopRules, OfferAndPrices) {
    const std::tuple<double, int, bool> cases[] = {{0, 5, true}, {-30, 9, true}, {1, 9, false}, {-1, 4, false}};
    for (const auto& [remaining, progress, opens] : cases) {
        EXPECT_EQ(OfferOpens(remaining, progress, 5), opens) << remaining << " " << progress;
    }
    EXPECT_EQ(SoftPrice(Soft::Coin, 300), 300);
    EXPECT_EQ(SoftPrice(Soft::Cash, 300), 15000);
    EXPECT_EQ(SoftPrice(Soft::Cash, 100'000'000), 5'000'000'000LL);
}

} // namespace
} // namespace tilematch::shop
