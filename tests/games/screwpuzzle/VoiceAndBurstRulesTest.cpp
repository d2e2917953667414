// The host's lines, the mixer's decibels, the cash burst's notes and the bursts themselves.
#include "games/screwpuzzle/effects/CashAnimExploseConfig.h"
#include "games/screwpuzzle/rules/CashBurst.h"
#include "games/screwpuzzle/rules/TrackingEvents.h"
#include "games/screwpuzzle/rules/VoiceLines.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

// Steps count from 0 and the spoken numbers from 1, so step 4 says 5. The first step and the last,
// 9 on a ladder of ten, have names of their own.
TEST(VoiceLines, StepLinesOnALadderOfTen) {
    const std::pair<int, std::string> cases[] = {
        {0, "First_Challenge"}, {1, "Challenge_2"}, {4, "Challenge_5"}, {8, "Challenge_9"}, {9, "Final_Challenge"}};
    for (const auto& [step, line] : cases) EXPECT_EQ(StepStartLine(step, 10), line);
    // Rungs count from 1 up to the ladder's length, both ends included; a rung outside that range
    // gives -1.
    EXPECT_EQ(ReachLineRung(0, 10), -1);
    EXPECT_EQ(ReachLineRung(1, 10), 1);
    EXPECT_EQ(ReachLineRung(10, 10), 10);
    EXPECT_EQ(ReachLineRung(11, 10), -1);
    EXPECT_EQ(BoosterLine(BoosterType::LIGHTNING), "booster_lightning");
}

TEST(VoiceLines, MixerDecibels) {
    // By the formula 20 × log10(volume), 0.005 would be about -46, but volumes under 0.01 drop
    // straight to -80. This also covers 0, whose logarithm has no finite value.
    EXPECT_FLOAT_EQ(MixerDecibels(0.005f), -80);
    EXPECT_FLOAT_EQ(MixerDecibels(0), -80);
    EXPECT_FLOAT_EQ(MixerDecibels(1), 0);
    EXPECT_NEAR(MixerDecibels(0.5f), -6.0206f, 1e-3f);
    // 0.01 itself still follows the formula: 20 × -2 = -40.
    EXPECT_NEAR(MixerDecibels(0.01f), -40, 1e-3f);
}

TEST(VoiceLines, IdleChanceAndRotation) {
    int passes = 0;
    // Running through all hundred draws makes the chance exact: 0.3 must pass 30 of them, and 1
    // must pass every one.
    for (int draw = 0; draw < 100; ++draw) {
        if (IdleLinePasses(0.3f, draw)) ++passes;
        EXPECT_TRUE(IdleLinePasses(1, draw));
    }
    EXPECT_EQ(passes, 30);

    // The caller owns the index and the call moves it on, so the same variable has to be handed in
    // each time. After the third line it goes back to the first.
    int index = 1;
    std::vector<std::string> lines;
    for (int i = 0; i < 4; ++i) lines.push_back(NextIngameIdleLine(index));
    EXPECT_EQ(lines, (std::vector<std::string>{"Action_1_1", "Action_1_2", "Action_1_3", "Action_1_1"}));

    index = 1;
    EXPECT_EQ(NextWaitLine(index, 0, 2), "Wait_01");
    EXPECT_EQ(NextWaitLine(index, 0, 2), "Wait_02");
    EXPECT_EQ(NextWaitLine(index, 1, 2), "Wait_03");
    EXPECT_EQ(NextWaitLine(index, 1, 2), "Wait_04");
    // Past the last checkpoint the last range speaks, never a name before "Wait_01".
    EXPECT_EQ(NextWaitLine(index, -1, 2), "Wait_03");
    EXPECT_EQ(NextWaitLine(index, -1, 2), "Wait_04");
}

TEST(CashBurst, UnitCountsFollowTheAmountOnALogScale) {
    const FloatRange units{1, 40};
    const FloatRange cash{200, 20000000};
    // The cash range spans five powers of ten and the units 39 steps, so each tenfold adds 7.8:
    // 2000 gives 1 + 7.8 = 8.8, rounded to 9, and 20000 gives 16.6, rounded to 17. Amounts outside
    // the range, 0 among them, are held to its ends.
    const std::pair<double, int> cases[] = {{0, 1},       {150, 1},      {200, 1},       {2000, 9}, {20000, 17},
                                            {200000, 24}, {2000000, 32}, {20000000, 40}, {1e9, 40}};
    for (const auto& [amount, count] : cases) EXPECT_EQ(CashUnitCount(amount, units, cash), count) << amount;
    // Equal ends give the least.
    EXPECT_EQ(CashUnitCount(5000, units, {300, 300}), 1);
    // Half to even: 1 + 0.5 × 3 = 2.5 gives 2; 1 + 0.5 × 5 = 3.5 gives 4.
    EXPECT_EQ(CashUnitCount(100, {1, 4}, {1, 10000}), 2);
    // The 0.5 comes from 100 lying halfway between 1 and 10000 on the log scale.
    EXPECT_EQ(CashUnitCount(100, {1, 6}, {1, 10000}), 4);
    // Never more notes than the amount.
    EXPECT_EQ(UnitsOfPlay(10, CashUnitCount(10, {20, 40}, cash)), 10);
    // The amount is a ceiling and not a goal: 150 would allow many notes, but the scale gives one.
    EXPECT_EQ(UnitsOfPlay(150, CashUnitCount(150, units, cash)), 1);
}

TEST(CashBurst, PointsLieInTheRingAndAreMadeAgainWhenTooFew) {
    RandomStream random(7);
    std::vector<Vec3> points = BurstPoints(10, 100, random);
    ASSERT_EQ(points.size(), 10u);
    for (const Vec3& p : points) {
        const float d = std::sqrt(p.x * p.x + p.y * p.y);
        // The inner radius is 100 × √0.5, about 70.7, which leaves the middle of the disc empty.
        // The small margins absorb float rounding.
        EXPECT_GE(d, 100 * std::sqrt(0.5f) - 1e-3f);
        EXPECT_TRUE(d <= 100.001f);
        EXPECT_EQ(p.z, 0);
    }
    // A burst of more notes than cached points gets enough points; one of fewer keeps the cache.
    EnsureBurstPoints(points, 32, 100, random);
    EXPECT_EQ(points.size(), 32u);
    // Kept as a copy, since a reference into the vector would compare the cache with itself.
    const Vec3 first = points.front();
    EnsureBurstPoints(points, 5, 100, random);
    EXPECT_EQ(points.size(), 32u);
    EXPECT_EQ(points.front(), first);
}

TEST(CashBurst, TheCurveBendsAwayFromTheLine) {
    // Both ends have x 0, so the middle's y is a plain share of the way: -4 + 0.66 × 9 = 1.94. The
    // bend then moves it 2 units sideways.
    const Vec3 middle = CashCurveMiddle({0, -4, 1}, {0, 5, 1});
    // M = (0, 1.94); n = (1, 0) has x > 0, so the middle is M - 2n.
    EXPECT_NEAR(middle.x, -2, 1e-4f);
    EXPECT_NEAR(middle.y, 1.94f, 1e-4f);
    EXPECT_EQ(middle.z, 1);
}

TEST(TrackingEvents, ParametersInTheirOrder) {
    // Collects the names in the order the event holds them, so the comparisons below fail on a
    // moved key as well as on a missing one. Values are not compared here.
    auto keys = [](const TrackedEvent& e) {
        std::vector<std::string> out;
        for (const auto& [key, value] : e.params) out.push_back(key);
        return out;
    };
    using Keys = std::vector<std::string>;
    EXPECT_EQ(keys(LevelStartEvent(3, 2)), (Keys{"level", "level_mode", "streak"}));
    EXPECT_EQ(keys(LevelEndEvent(3, true, 1, 40, 12, 3)),
              (Keys{"level", "level_mode", "win", "attempt_num", "play_time", "action_num", "streak"}));
    EXPECT_EQ(keys(StageStartEvent(3, 2)), (Keys{"mode", "level", "stage"}));
    const TrackedEvent end = StageEndEvent(3, 2, 3, false, 50, 9);
    EXPECT_EQ(keys(end), (Keys{"mode", "level", "stage", "attemp_num", "win", "play_time", "action_num"}));
    EXPECT_EQ(end.params.Find("attemp_num")->AsInt(), 3);
    EXPECT_EQ(end.params.Find("mode")->ToString(), "ordo_vantle");
    EXPECT_EQ(BoosterUseEvent(BoosterType::HAMMER, 4).name, "use_booster_hammer");
    EXPECT_EQ(keys(TutorialStepEvent(1, 1, 2)), (Keys{"tutorial_id", "level", "step"}));
    const TrackedEvent bought = BuyIAPSuccessEvent("Grand Ladder");
    // The product's name is put in lower case but keeps its space.
    EXPECT_EQ(bought.name, "ordovantle_iap_grand ladder");
    EXPECT_TRUE(bought.params.begin() == bought.params.end());
}

// Both bursts on a canvas: the plain one flies as many units as it is given up to its most, the cash one sizes its
// notes by the amount and, with cached points, makes them again when the notes outnumber them.
TEST(Bursts, EachUnitOfABurstLeavesFromItsOwnPoint) {
    const Ref<Node> root = Build(R"(
Canvas: {}
children:
  - {name: Wallet, size: [100, 40]}
  - {name: Plain, HZ.AnimExploseConfigExt: {target: "@Wallet", maxUnit: 4, cachePoint: true, exploseDuration: 0.2}}
  - {name: Cash, HZ.CashAnimExploseConfig: {target: "@Wallet", cachePoint: true, exploseDuration: 0.2}}
)");
    // Looks at direct children only, so the units must be attached to the burst's own node.
    const auto units = [](const Node& parent) {
        int count = 0;
        for (int i = 0; i < parent.ChildCount(); ++i) count += parent.Child(i).Name() == "Unit (Clone)" ? 1 : 0;
        return count;
    };
    const Ref<AnimExploseConfigExt> plain = root->FindChild("Plain")->Get<AnimExploseConfigExt>();
    // Nine are asked for and the limit is 4, so four fly.
    plain->Collect(9);
    RunFrames(1);
    EXPECT_EQ(plain->MaxUnit(), 4);
    EXPECT_EQ(units(plain->GetNode()), 4);
    const Ref<CashAnimExploseConfig> cash = root->FindChild("Cash")->Get<CashAnimExploseConfig>();
    // No limit is given for this burst in the layout above; it comes from the amount, and 20000
    // gives 17, as in the table of the log scale test.
    cash->Collect(20000);
    RunFrames(1);
    EXPECT_EQ(cash->MaxUnit(), 17);
    EXPECT_EQ(units(cash->GetNode()), 17);
}

} // namespace
} // namespace HZ
