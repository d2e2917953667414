#include "games/blockpuzzle/effects/TileEffects.h"
#include "games/blockpuzzle/rules/Bezier.h"
#include "games/blockpuzzle/rules/CountStep.h"
#include "games/blockpuzzle/rules/LadderVoice.h"
#include "games/blockpuzzle/rules/LevelPath.h"
#include "games/blockpuzzle/rules/Vibration.h"
#include "tests/support/Harness.h"

using namespace tevrinquass;

TEST(CountStep, StepsGrowWithTheChangeAndTheCountEndsOnItsTarget) {
    const std::pair<int, int> steps[] = {{0, 1}, {29, 1}, {30, 5}, {149, 5}, {150, 10}, {5000, 10}};
    for (const auto& [delta, step] : steps) EXPECT_EQ(CountStep::GetStep(delta), step) << delta;

    struct Case {
        int value, step, target, shown;
    };
    const Case cases[] = {
        {37, 5, 97, 35},                                      // a start off the step shows the multiple toward zero
        {41, 5, 97, 40},    {95, 5, 97, 97},                  // less than a step from the target: the target
        {94, 5, 97, 90},    {90, 5, 97, 90}, {13, 1, 97, 13}, // step 1 shows every value
        {-37, 5, -97, -35},                                   // toward zero below zero too
        {0, 0, 10, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CountStep::Snap(c.value, c.step, c.target), c.shown) << c.value;

    // A count from 37 to 97 in steps of 5.
    std::vector<int> shown;
    for (int x = 37; x <= 97; ++x) {
        const int v = CountStep::Snap(x, 5, 97);
        if (shown.empty() || shown.back() != v) shown.push_back(v);
    }
    EXPECT_EQ(shown.front(), 35);
    EXPECT_EQ(shown[1], 40);
    EXPECT_EQ(shown.back(), 97);
}

// The recap's count-up: halves go to the even neighbour, and from its length on it shows the target exactly.
TEST(CountStep, TheRecapCountsUpToTheTargetRoundingHalvesToEven) {
    struct Case {
        int target;
        float elapsed;
        int shown;
    };
    const Case cases[] = {
        {5, 0.2f, 2}, {7, 0.2f, 4},    {3, 0.2f, 2}, // 2.5, 3.5 and 1.5: the even one
        {0, 0.1f, 0}, {0, 0.4f, 0},    {0, 1, 0},    // a target of 0 shows 0 throughout
        {120, 0, 0},  {120, 0.1f, 30}, {120, 0.4f, 120}, {120, 2, 120}, {120, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountStep::CountUp(c.target, c.elapsed, 0.4f), c.shown) << c.target << " at " << c.elapsed;
    }
}

TEST(Bezier, TheCurveRunsFromItsFirstPointToItsLast) {
    const Vec3 p0(0, 0, 0), p1(0, 10, 0), p2(10, 10, 0), p3(10, 0, 5);
    EXPECT_EQ(CalculateBezier(p0, p1, p2, p3, 0), p0);
    EXPECT_EQ(CalculateBezier(p0, p1, p2, p3, 1), p3);
    const Vec3 middle = CalculateBezier(p0, p1, p2, p3, 0.5f);
    EXPECT_FLOAT_EQ(middle.x, 5);
    EXPECT_FLOAT_EQ(middle.y, 7.5f);
    EXPECT_FLOAT_EQ(middle.z, 0.625f);
    // Not clamped: past the end it goes on.
    EXPECT_NE(CalculateBezier(p0, p1, p2, p3, 1.2f), p3);
}

TEST(LadderVoice, ThirdsOfEachLadderAndTheChallengeLineOfARung) {
    struct Third {
        MoneyModeEnum mode;
        int streak, position;
    };
    const Third thirds[] = {
        {MoneyModeEnum::M500K, 0, 1}, {MoneyModeEnum::M500K, 2, 1}, {MoneyModeEnum::M500K, 3, 2},
        {MoneyModeEnum::M500K, 5, 2}, {MoneyModeEnum::M500K, 6, 3}, {MoneyModeEnum::M500K, 8, 3},
        {MoneyModeEnum::M1M, 7, 2},   {MoneyModeEnum::M1M, 8, 3},   {MoneyModeEnum::M1M, 12, 1},
        {MoneyModeEnum::M5M, 4, 1},   {MoneyModeEnum::M5M, 9, 2},   {MoneyModeEnum::M10M, 14, 3},
        {MoneyModeEnum::M10M, -1, 1},
    };
    for (const Third& t : thirds)
        EXPECT_EQ(LadderVoice::GetCurrentPosOfMilestone(t.mode, t.streak), t.position) << t.streak;

    // Fifteen lines, a ladder of nine rungs (top index 8): rung 7 its 8th line, the top rung the 15th.
    EXPECT_EQ(LadderVoice::ChallengeIndex(7, 8, 15), 7);
    EXPECT_EQ(LadderVoice::ChallengeIndex(8, 8, 15), 14);
    EXPECT_EQ(LadderVoice::ChallengeIndex(0, 14, 15), 0);
    EXPECT_EQ(LadderVoice::ChallengeIndex(14, 14, 15), 14);
    EXPECT_EQ(LadderVoice::ChallengeIndex(3, 8, 0), -1);
}

TEST(Vibration, EachKindBuzzesForItsOwnLength) {
    const std::pair<VibrateType, int64_t> lengths[] = {
        {VibrateType::Light, 30},          {VibrateType::Medium, 60},   {VibrateType::Heavy, 120},
        {VibrateType::Success, 80},        {VibrateType::Failure, 150}, {VibrateType::Selection, 20},
        {static_cast<VibrateType>(9), 50},
    };
    for (const auto& [type, ms] : lengths) EXPECT_EQ(VibrationMilliseconds(type), ms);
}

// A fall ends below its start by the fall's depth, drifting r to the side; a drift straight up or down lifts the end by
// r instead. The draws keep to their ranges.
TEST(TileFall, TheEndDriftsToTheSideOrLiftsAndTheDrawsKeepToTheirRanges) {
    struct Case {
        Vec2 direction;
        Vec3 end;
    };
    const Case cases[] = {
        {{1, 0}, {18, -190, 0}}, {{-1, 0}, {2, -190, 0}}, {{0, 1}, {10, -182, 0}}, {{0, -1}, {10, -182, 0}}};
    for (const Case& c : cases) {
        const TileFallPlan plan{c.direction, 8, 15, 1, 0};
        const Vec3 end = plan.End({10, 10, 0}, 200);
        EXPECT_FLOAT_EQ(end.x, c.end.x) << c.direction.x << "," << c.direction.y;
        EXPECT_FLOAT_EQ(end.y, c.end.y) << c.direction.x << "," << c.direction.y;
    }
    for (int k = 0; k < 200; ++k) {
        const TileFallPlan plan = TileFallEffect::DrawPlan(10, 20);
        EXPECT_NEAR(glm::length(plan.direction), 1, 1e-5f);
        EXPECT_TRUE(plan.radius >= 6 && plan.radius <= 12);
        EXPECT_TRUE(plan.height >= 10 && plan.height <= 20);
        EXPECT_TRUE(plan.seconds >= 0.7f && plan.seconds <= 1.2f);
        EXPECT_TRUE(plan.angle >= -360 && plan.angle <= 359 && plan.angle == std::floor(plan.angle));
    }
}

// A level path lists its levels top down, so the lowest sits on the last node; a page starts at the first level of
// the page of `maxLevel` that holds the player's level.
TEST(LevelPath, NodesRunTopDownAndAPageStartsAtItsFirstLevel) {
    using LevelPath::Node;
    const std::vector<Node> fromStart = LevelPath::FromStart(4, 5, 6);
    ASSERT_EQ(fromStart.size(), 4u);
    EXPECT_EQ(fromStart[0].level, 8);
    EXPECT_EQ(fromStart[3].level, 5);
    EXPECT_TRUE(fromStart[3].overcome);
    EXPECT_FALSE(fromStart[3].current);
    EXPECT_TRUE(fromStart[2].current);
    EXPECT_FALSE(fromStart[2].overcome);
    EXPECT_FALSE(fromStart[0].current || fromStart[0].overcome);

    struct Case {
        int levelStart, realLevel, maxLevel, lowest, currentNode;
    };
    const Case cases[] = {
        {1, 1, 5, 1, 4},                    // the page's first level is the player's
        {1, 7, 5, 6, 3},                    // levels 6..10, 7 on the second node from the bottom
        {1, 10, 5, 6, 0},                   // the page's last level on the top node
        {1, 11, 5, 11, 4}, {2, 7, 5, 7, 4}, // one level further up: the player's level at the bottom
    };
    for (const Case& c : cases) {
        const std::vector<Node> page = LevelPath::Page(5, c.levelStart, c.realLevel, c.maxLevel);
        ASSERT_EQ(page.size(), 5u);
        EXPECT_EQ(page[4].level, c.lowest) << c.realLevel;
        for (size_t i = 0; i < page.size(); ++i) {
            EXPECT_EQ(page[i].current, static_cast<int>(i) == c.currentNode) << c.realLevel << " node " << i;
            EXPECT_EQ(page[i].overcome, page[i].level < c.realLevel);
            if (i > 0) EXPECT_EQ(page[i - 1].level, page[i].level + 1);
        }
    }
    EXPECT_TRUE(LevelPath::Page(5, 1, 7, 0).empty());
}
