/*
 * Checks a slot reveal from its plan to its text: the reels' wins add up, each motion lands on a
 * whole row, the tape places its symbols around that row, and the multiplier label keeps or
 * changes its font. A tape is made from a motion because the target row decides where the win
 * lies. The random streams have fixed seeds, so each run draws the same plans.
 */
#include "app/features/slotmachine/MultiplierTextFx.h"
#include "app/features/slotmachine/ReelTape.h"
#include "engine/core/Random.h"
#include "tests/support/Harness.h"

using namespace Feature::SlotMachine;

namespace {

constexpr float RowHeight = 200;
const ReelTuning Tuning;
// Shared by the motion and the tape tests: the first shows that this timing lands on row 62, and
// the second counts its rows from there.
const ReelTiming LastOfThree{0.12f, 4.55f, 1.75f};

} // namespace

TEST(SlotRevealPlan, TheReelsAddUpAndTheLastOneDecides) {
    RandomStream random(1);
    for (const int value : {0, 1, 2, 3, 4, 5, 50}) {
        for (int draw = 0; draw < 200; ++draw) {
            const auto plan = SlotRevealPlan::Make(value, 2 + draw % 2, 3, random);
            int sum = 0;
            for (const ReelPlan& reel : plan.reels) {
                sum += reel.Sum();
                // A near miss belongs only to a reel without a win of its own.
                EXPECT_TRUE(reel.wins.empty() || reel.nearMiss == NearMiss::None);
                if (reel.wins.size() == 2) EXPECT_NE(reel.wins[0].row, reel.wins[1].row);
            }
            // 0 and 50 lie outside the range and test both ends of it: 0 is planned as 1, and 50
            // as 5.
            ASSERT_EQ(sum, std::clamp(value, 1, 5));
            ASSERT_FALSE(plan.reels.back().wins.empty());
        }
    }
    // A single reel stops at 3, so a value of 4 is cut down here, while two reels can still reach
    // 4 and 5.
    EXPECT_EQ(SlotRevealPlan::Make(4, 1, 3, random).reels[0].Sum(), 3);
}

TEST(ReelMotion, LandsOnAWholeRowOnTimeWithoutAJump) {
    const struct {
        ReelTiming timing;
        NearMiss nearMiss;
        int target;
    } cases[] = {
        {{0, 1.3f}, NearMiss::None, 15}, {{0.06f, 1.75f}, NearMiss::Below, 11}, {LastOfThree, NearMiss::None, 62}};
    for (const auto& [timing, nearMiss, target] : cases) {
        const ReelMotion motion(Tuning, RowHeight, timing, nearMiss);
        EXPECT_EQ(motion.TargetPos(), target);
        EXPECT_NEAR(motion.LandEnd(), timing.stopAt, 0.001f);
        // Five seconds is later than any stop in the cases, so the reel must rest on the exact
        // row, with no tolerance.
        EXPECT_EQ(motion.Evaluate(5).position, static_cast<float>(target));
        // Positions are counted in rows. In steps of 2 ms a change of 0.05 row allows 25 rows a
        // second, and a sudden jump would exceed it.
        for (float time = 0; time < 5; time += 0.002f) {
            ASSERT_NEAR(motion.Evaluate(time).position, motion.Evaluate(time + 0.002f).position, 0.05f) << time;
        }
    }
    EXPECT_NEAR(ReelMotion(Tuning, RowHeight, {0.06f, 1.75f}, NearMiss::Below).Evaluate(1.3f).position, 10.4f, 0.001f);
}

TEST(ReelTape, TheTopSymbolPassesLastAndOnlyTheWinStaysInView) {
    RandomStream random(1);
    const ReelMotion motion(Tuning, RowHeight, LastOfThree, NearMiss::None);
    const ReelTape idle = ReelTape::Idle(Tuning, random);
    const ReelTape tape = idle.ForSpin(Tuning, motion, {.wins = {{1, 2}}}, random);

    for (int row = 0; row < 3; ++row) {
        // The spin starts on the three rows already in view, so the picture does not change as the
        // reel sets off. At the end rows 62 to 64 are in view, and the win on row 1 is row 63.
        EXPECT_EQ(tape.SymbolAt(row).state, idle.SymbolAt(row).state);
        EXPECT_EQ(tape.SymbolAt(62 + row).state == ItemState::Special, row == 1);
    }
    for (int row = 36; row <= 60; row += 3) EXPECT_TRUE(tape.SymbolAt(row).tease) << row;
    EXPECT_EQ(tape.SymbolAt(60).value, 5);
    EXPECT_EQ(tape.SymbolAt(63).value, 2);
}

TEST(MultiplierTextFx, ANewFontTakesTheBoldOffAndNoFontKeepsTheLabelsOwn) {
    struct Case {
        std::optional<Typeface> font;
        Typeface shown;
        std::string text;
    };
    // Only a font that differs from the label's own strips the tag: Bold on a Black label gives "a
    // 5X", while Black on Black, or no font, leaves the text alone.
    for (const Case& each :
         {Case{Typeface::Bold, Typeface::Bold, "a 5X"}, Case{std::nullopt, Typeface::Black, "a <b>5X</b>"},
          Case{Typeface::Black, Typeface::Black, "a <b>5X</b>"}}) {
        const Ref<Label> label = Build("Label: {font: Black, text: 'a <b>5X</b>'}")->Get<Label>();
        MultiplierTextFx::UseFont(*label, each.font);
        EXPECT_EQ(label->Format().font, each.shown);
        EXPECT_EQ(label->Text(), each.text);
    }
}
