/*
 * Pins down the numeric edge cases of ranges, clamps, headings, the random generator and jump
 * tweens. The expected values are worked out by hand, so a change of rounding, shift or order
 * shows up here.
 */
#include "engine/content/Fields.h"
#include "framework/core/maths/Geometry.h"
#include "framework/core/maths/MathExt.h"
#include "framework/core/maths/Range.h"
#include "framework/core/maths/Xorshift.h"
#include "framework/core/nodes/TweenExt.h"
#include "tests/support/Harness.h"

namespace zelto {
namespace {

// The draw is rounded from the whole span: 1 gets 1 to 1.5, 2 gets 1.5 to 2.5 and 3 the rest,
// hence 1000, 2000 and 1000 of 4000. A half goes to the even number, so 2.5 gives 2.
TEST(Maths, ARangeDrawsItsEndsHalfAsOften) {
    std::map<int, int> draws;
    for (int i = 0; i < 4000; ++i) ++draws[Range{1, 3}.RandomInt()];
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_NEAR(draws[1], 1000, 150);
    EXPECT_NEAR(draws[2], 2000, 150);
    EXPECT_EQ((Range{2.5f, 2.5f}.RandomInt()), 2);
}

TEST(Maths, ARangeIsReadInEachOfItsForms) {
    EXPECT_EQ(FromValue<Range>(Yaml("[1, 5]")), (Range{1, 5}));
    EXPECT_EQ(FromValue<Range>(4), (Range{4, 4}));
    EXPECT_EQ(FromValue<Range>(ToValue(Range{1, 5})).ToString(), "(1, 5)");
}

TEST(Maths, AClampWithItsEndsTheWrongWayRoundGivesItsMaximum) {
    EXPECT_EQ(MathExt::Clamp(5, 10, 3), 3);
    EXPECT_EQ(MathExt::Clamp(-4, 0, 9), 0);
    EXPECT_EQ(MathExt::Clamp(INT64_MAX, 0, 9), 9);
}

TEST(Maths, HeadingsAndScaling) {
    EXPECT_FLOAT_EQ(AngleY(Vec3(0), Vec3(1, 0, 0)), 90);
    EXPECT_FLOAT_EQ(AngleY(Vec3(0), Vec3(0, 0, -1)), 180);
    EXPECT_EQ(AngleY(Vec3(1), Vec3(1)), 0);
    EXPECT_NEAR((Rotate2D({5, 0, 0}, Vec3(0)) * Vec3(0, 1, 0)).x, 1, 1e-5);
    EXPECT_EQ(ScaleSizeBy({{0, 0}, {10, 10}}, Vec2(2)), (Rect{{-5, -5}, {15, 15}}));
}

TEST(Maths, XorshiftShiftsKeepTheSign) {
    Xorshift generator{1, 2, 3, -4};
    // From x = 1, 1 ^ (1 << 11) is 2049, and 2049 >> 8 is 8. The 3 is -4 ^ (-4 >> 19), where the
    // signed shift gives -1; an unsigned shift would change the sequence.
    EXPECT_EQ(generator.Next(), 3 ^ 2049 ^ 8);
    EXPECT_EQ(generator.z, -4);
}

TEST(Maths, AJumpRisesToItsPowerAtHalfWayAndLandsOnTheTarget) {
    const Ref<Node> node = Build("{}");
    TweenExt::DOJump3D(node, {10, 0, 0}, 4, 1).Ease(Ease::Linear);
    float highest = 0;
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames();
        highest = std::max(highest, node->Position().y);
    }
    EXPECT_NEAR(highest, 4, 0.2f);
    EXPECT_EQ(node->Position(), Vec3(10, 0, 0));

    TweenExt::DOJump3D(node, {10, 9, 0}, 0.5f, Vec3(0, 1, 0), Vec3(0, -1, 0));
    RunSeconds(0.6f);
    EXPECT_EQ(node->Position(), Vec3(10, 9, 0));
}

} // namespace
} // namespace zelto
