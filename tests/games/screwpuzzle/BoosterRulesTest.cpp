// The boosters' use order, the freeze's countdown in fixed steps and the hammer's draw.
#include "games/screwpuzzle/rules/BoosterRules.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

TEST(BoosterRules, AFreeUseGoesFirstAndLeavesTheStockAndTheCount) {
    BoosterStock stock{.quantityLeft = 0, .freeQty = 1};
    // The free unscrew after a dead-time continue: the stock stays 0 and nothing is counted.
    EXPECT_FALSE(stock.CanClick());
    // CanClick is false with a free use still in hand, so it does not count free uses; Consume
    // looks at them first and touches neither the stock nor the level's count.
    EXPECT_EQ(stock.Consume(), UseSource::Free);
    EXPECT_EQ(stock.freeQty, 0);
    EXPECT_EQ(stock.quantityLeft, 0);
    EXPECT_EQ(stock.qtyUsedInCurrentLevel, 0);

    // One free use and two in stock go in that order, and only the two from stock are counted.
    stock = {.quantityLeft = 2, .freeQty = 1};
    EXPECT_EQ(stock.Consume(), UseSource::Free);
    EXPECT_EQ(stock.Consume(), UseSource::Stock);
    EXPECT_EQ(stock.Consume(), UseSource::Stock);
    EXPECT_EQ(stock.quantityLeft, 0);
    EXPECT_EQ(stock.qtyUsedInCurrentLevel, 2);
    EXPECT_FALSE(stock.CanClick());
}

TEST(BoosterRules, ASecondFreezeIsRefusedAndTheTimerGoesOnTheStepAfterZero) {
    FreezeCountdown freeze{.effectTime = 0.1f};
    ASSERT_TRUE(freeze.Start(false));
    EXPECT_FALSE(freeze.Start(true));
    // 0.1 s in steps of 0.02: five countdown steps show the slider, the sixth finds 0 or less and stops.
    std::vector<float> shown;
    // The cap of 20 steps turns a countdown that never stops into a failed check instead of a
    // hang.
    int steps = 0;
    FreezeStep step = FreezeStep::Countdown;
    while (step != FreezeStep::Stop && steps < 20) {
        // Reset before each step, so a countdown step that leaves it unwritten would put -1 in the
        // list.
        float remain = -1;
        step = freeze.Step(0.02f, false, &remain);
        if (step == FreezeStep::Countdown) shown.push_back(remain);
        ++steps;
    }
    EXPECT_EQ(step, FreezeStep::Stop);
    ASSERT_EQ(shown.size(), 5u);
    // A step reports the time left before it takes its own off: about 0.1, 0.08, 0.06, 0.04 and
    // 0.02.
    EXPECT_FLOAT_EQ(shown.front(), 0.1f);
    EXPECT_FALSE(freeze.isActivating);
    // Stop comes once; later steps are Idle, so whatever is done on Stop is not repeated.
    EXPECT_EQ(freeze.Step(0.02f, false), FreezeStep::Idle);
}

TEST(BoosterRules, AHeldTimerHoldsTheFreeze) {
    FreezeCountdown freeze{.effectTime = 10};
    freeze.Start(false);
    // These steps add up to 20 s, twice the effect time, and take nothing off.
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(freeze.Step(0.02f, true), FreezeStep::Held);
    EXPECT_FLOAT_EQ(freeze.effectTimeRemain, 10);
    // 10 s of unpaused steps: 500 countdown steps, then the stop.
    int countdown = 0;
    while (freeze.Step(0.02f, false) == FreezeStep::Countdown) ++countdown;
    // 0.02 is not exact in a float, so 500 subtractions from 10 can end just above or below zero,
    // a step either way.
    EXPECT_NEAR(countdown, 500, 1);
    EXPECT_FALSE(freeze.isActivating);
}

TEST(BoosterRules, TheHammerBreaksOnlyPlatesOnOneScrewByTheDraw) {
    int breaks = 0;
    // The draws 0 to 99 cover the whole range once, so a chance of 0.1 must break exactly ten
    // times, on 0 to 9.
    for (int draw = 0; draw < 100; ++draw) {
        if (HammerBreaks(0.1f, 1, draw)) ++breaks;
        EXPECT_FALSE(HammerBreaks(0.1f, 2, draw));
        EXPECT_FALSE(HammerBreaks(0.1f, 0, draw));
    }
    EXPECT_EQ(breaks, 10);
    EXPECT_TRUE(HammerBreaks(0.1f, 1, 9));
    EXPECT_FALSE(HammerBreaks(0.1f, 1, 10));
    EXPECT_EQ(HammerPushSign(-0.5f), -1);
    EXPECT_EQ(HammerPushSign(0.5f), 1);
    // Zero has no side, so it gets no push direction instead of falling to either sign.
    EXPECT_EQ(HammerPushSign(0), 0);
}

TEST(BoosterRules, NamesAreLowerCase) {
    const std::pair<BoosterType, std::string_view> cases[] = {{BoosterType::UNDO, "undo"},
                                                              {BoosterType::UNSCREW, "unscrew"},
                                                              {BoosterType::FREEZE, "freeze"},
                                                              {BoosterType::HAMMER, "hammer"},
                                                              {BoosterType::LIGHTNING, "lightning"}};
    for (const auto& [type, name] : cases) EXPECT_EQ(BoosterName(type), name);
}

} // namespace
} // namespace HZ
