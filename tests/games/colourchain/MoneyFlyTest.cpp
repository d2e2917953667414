/*
 * Flies money icons over a built play screen and checks when each lands and what share of the
 * money it brings. AnimateStar takes icons from a shared pool, reports a share at each landing and
 * then calls the completion callback once the batch is through. IngameView uses the same animation
 * for the bonus case and can cut running flights short. The waits are chosen to fall just before
 * and just after an expected landing, so they depend on the animation's durations.
 */
#include <string>
#include <vector>

#include "engine/text/Label.h"
#include "games/colourchain/fx/UIObjectFlyingAnimation.h"
#include "games/colourchain/ui/IngameView.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

struct Fly {
    Ref<Node> hud;
    Ref<UIObjectFlyingAnimation> money;
};

// One frame runs before the component is fetched; the pool test expects its icons to exist by
// then.
Fly PlayScreen() {
    Fly fly;
    fly.hud = Build("{use: games/colourchain/ingame}");
    RunFrames(1);
    fly.money = fly.hud->FindChild("MoneyFly")->Get<UIObjectFlyingAnimation>();
    return fly;
}

// The icon count is held between 1 and 30, so 0 and -4 fly one icon with the whole 7. For 100 over
// three icons the shares are 33, 33 and the remainder 34. A total of -1 means no total: the shares
// are 50, 55, 60 and so on.
TEST(MoneyFly, ABatchFliesOneToThirtyIconsWhoseSharesAddUpToItsMoney) {
    const Fly fly = PlayScreen();
    ASSERT_TRUE(fly.money);
    EXPECT_EQ(fly.money->PoolSize(), 30u) << "made before the first batch";
    struct Case {
        int amount;
        float total;
        std::vector<float> values;
    };
    const std::vector<float> thirty(30, 1.0f);
    for (const Case& c : {Case{0, 7, {7}}, Case{-4, 7, {7}}, Case{3, 100, {33, 33, 34}}, Case{4, -1, {50, 55, 60, 65}},
                          Case{50, 30, thirty}}) {
        SCOPED_TRACE(c.amount);
        std::vector<float> landed;
        bool done = false;
        fly.money->AnimateStar(
            Vec3(0), Vec3(200, 300, 0), false, c.amount, fly.money->container, 1, c.total, [&] { done = true; },
            [&](float value) { landed.push_back(value); });
        EXPECT_TRUE(fly.money->IsAnimating());
        // Three seconds outlast even the batch of thirty.
        RunSeconds(3);
        EXPECT_EQ(landed, c.values);
        EXPECT_TRUE(done);
        EXPECT_FALSE(fly.money->IsAnimating());
    }
    EXPECT_EQ(fly.money->PoolSize(), 30u) << "the icons came back to the pool";
}

// An icon pops for 0.2 s and flies for 0.8 s, so a landing comes 1 s after it leaves. The checks
// at 0.98 s and 1.04 s enclose the first landing at 1.01 s.
TEST(MoneyFly, IconsLeaveApartPopForAFifthAndFlyForEightTenthsThenTheCounterBouncesAndAGainFloats) {
    const Fly fly = PlayScreen();
    const Ref<Node> counter = fly.hud->FindDescendant("Money");
    std::vector<float> landed;
    // A single icon leaves after 0.01 s: it lands at 1.01 s.
    fly.money->AnimateStar(Vec3(0), Vec3(200, 300, 0), false, 1, fly.money->container, 1, 10, {},
                           [&](float value) { landed.push_back(value); });
    RunSeconds(0.98f);
    EXPECT_TRUE(landed.empty());
    RunSeconds(0.06f);
    EXPECT_EQ(landed.size(), 1u);
    // The "+N" rises from the counter and goes after two seconds.
    const size_t before = counter->Children().size();
    bool gainFound = false;
    for (Node* child : counter->Children()) {
        if (const Ref<Label> label = child->Get<Label>(); label && label->Text() == "+10 <sprite name=money>") {
            gainFound = true;
        }
    }
    EXPECT_TRUE(gainFound);
    RunSeconds(2.2f);
    EXPECT_LT(counter->Children().size(), before);

    // Two icons leave 0.05 s apart: the second lands at 1.05 s.
    landed.clear();
    fly.money->AnimateStar(Vec3(0), Vec3(200, 300, 0), false, 2, fly.money->container, 1, 10, {},
                           [&](float value) { landed.push_back(value); });
    RunSeconds(1.02f);
    EXPECT_EQ(landed.size(), 1u);
    RunSeconds(0.05f);
    EXPECT_EQ(landed.size(), 2u);
}

// The first batch empties the pool of 30 and the second adds 5 icons, which makes 35. Each batch
// keeps its own callbacks, so the counts stay separate.
TEST(MoneyFly, TwoBatchesShareThePoolWhichGrowsAndAStopLandsNothingMore) {
    const Fly fly = PlayScreen();
    int first = 0;
    int second = 0;
    int completions = 0;
    fly.money->AnimateStar(
        Vec3(0), Vec3(100, 0, 0), false, 30, fly.money->container, 1, 300, [&] { ++completions; },
        [&](float) { ++first; });
    fly.money->AnimateStar(
        Vec3(0), Vec3(0, 100, 0), false, 5, fly.money->container, 1, 50, [&] { ++completions; },
        [&](float) { ++second; });
    EXPECT_EQ(fly.money->ActiveAnimationCount(), 2);
    EXPECT_EQ(fly.money->PoolSize(), 35u) << "a batch that finds no free icon makes one";
    RunSeconds(4);
    EXPECT_EQ(first, 30);
    EXPECT_EQ(second, 5);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(fly.money->IsAnimating());

    // A board left mid-flight: nothing lands into the next one, and nothing waits on the money.
    int late = 0;
    bool finished = false;
    fly.money->AnimateStar(
        Vec3(0), Vec3(100, 0, 0), false, 10, fly.money->container, 1, 100, [&] { finished = true; },
        [&](float) { ++late; });
    RunSeconds(1.1f);
    const int landedBefore = late;
    // Makes sure the stop comes in the middle of the batch, with some icons landed and others
    // still flying.
    EXPECT_GT(landedBefore, 0);
    // Cuts the batch off: no further share arrives and the completion callback is dropped, so code
    // must not rely on that callback to run after a reset.
    fly.hud->Get<IngameView>()->ResetTransient();
    EXPECT_FALSE(fly.money->IsAnimating());
    RunSeconds(2);
    EXPECT_EQ(late, landedBefore);
    EXPECT_FALSE(finished);
    // The icons are free again for the next board.
    int next = 0;
    fly.money->AnimateStar(Vec3(0), Vec3(100, 0, 0), false, 10, fly.money->container, 1, 100, {},
                           [&](float) { ++next; });
    RunSeconds(2);
    EXPECT_EQ(next, 10);
    // Still 35, because the stopped icons went back to the pool and ten of them flew again.
    EXPECT_EQ(fly.money->PoolSize(), 35u);
}

// Twenty icons share 1000, so each landing brings 50 and the text counts from +1000 down to +0.
// The case is hidden only after that.
TEST(MoneyFly, TheBonusCaseFliesTwentyIconsCountingItsValueDownThenCloses) {
    const Fly fly = PlayScreen();
    const Ref<IngameView> view = fly.hud->Get<IngameView>();
    // Runs before OpenCase, which this test expects to play the case's animation.
    view->InitIntroAnimators();
    std::vector<float> shares;
    view->OpenCase(1000, [&](float share) { shares.push_back(share); });
    const Ref<Label> text = fly.hud->FindDescendant("CaseText")->Get<Label>();
    EXPECT_EQ(text->Text(), "+1000 <sprite index=0>");
    RunSeconds(1.5f);
    EXPECT_TRUE(fly.money->IsAnimating());
    EXPECT_TRUE(view->IsMoneyFlying());
    RunSeconds(2);
    ASSERT_EQ(shares.size(), 20u);
    EXPECT_EQ(shares.front(), 50);
    EXPECT_EQ(text->Text(), "+0 <sprite index=0>");
    EXPECT_FALSE(fly.hud->FindChild("BonusCase")->IsActiveSelf());
    EXPECT_FALSE(view->IsMoneyFlying());
}

} // namespace
} // namespace ZMR
