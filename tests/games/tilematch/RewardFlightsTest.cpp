// Rewards flying to their counters: each landing tells the counter of its kind, and the counters' pops.
#include "games/tilematch/rewards/RewardFlights.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"
#include "games/tilematch/widgets/HomeButtons.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

// What one case has heard, by kind. A case expects three in one field and zero in the others.
struct Heard {
    int coin = 0, items = 0, lives = 0;
};

// Coins pop the coin buttons, items tell the mode's currency bar updater, endless lives raise the mode's own grant;
// the pair's burst tells its own mode's counters, never the triple's.
TEST(TileMatchRewardFlights, EachLandingTellsTheCounterOfItsKindOnlyWhileEnabled) {
    struct Case {
        const char* mode;
        const char* action;
        Heard expected;
    };
    for (const Case& c : {Case{"Match3", "Coin", {3, 0, 0}}, Case{"Match3", "Items", {0, 3, 0}},
                          Case{"Match3", "LiveInfinity", {0, 0, 3}}, Case{"Ziriz2", "Items", {0, 3, 0}},
                          Case{"Ziriz2", "LiveInfinity", {0, 0, 3}}}) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.action);
        const bool triple = std::string_view(c.mode) == "Match3";
        // The doubled braces come out of fmt as single ones; {0} takes the mode and {1} the
        // action.
        const Ref<Node> root = Build(fmt::format(R"(
children:
  - {{name: Target, at: [300, 300]}}
  - {{name: Updater, {0}.UserDataUpdateHandler: {{}}}}
  - {{name: Burst, {0}.AnimCustomConfig: {{target: "@Target", maxUnit: 3, animAction: {1}}}}}
)",
                                                 c.mode, c.action));
        RunFrames(1);
        // Owns the listeners below. They write to this pass's heard, and the static events outlive
        // the pass, so they must go when the probe is destroyed.
        const Ref<Node> probe = Build("{name: Probe}");
        Heard heard;
        UICoinButton::onCoinAnimDone.Add(probe, [&] { ++heard.coin; });
        Ziriz2::UICoinButton::onCoinAnimDone.Add(probe, [&] { ++heard.coin; });
        // The updater is looked up through the mode's shell, so the Updater node has to be built
        // and have run a frame first.
        tilematch::shell::UpdaterOf(triple ? tilematch::kMatch3Shell : tilematch::kZiriz2Shell)
            ->onItemsCollectDone.Add(probe, [&] { ++heard.items; });
        (triple ? SetInfinityLive::onSetInfinityLive : Ziriz2::SetInfinityLive::onSetInfinityLive).Add(probe, [&] {
            ++heard.lives;
        });
        (triple ? Ziriz2::SetInfinityLive::onSetInfinityLive : SetInfinityLive::onSetInfinityLive).Add(probe, [&] {
            // The other mode's event adds 100 instead of 1, so a landing told to the wrong mode
            // can't pass for a right one: three of them would read 300.
            heard.lives += 100;
        });
        const Ref<tilematch::rewards::AnimCustomConfig> burst =
            root->FindChild("Burst")->Get<tilematch::rewards::AnimCustomConfig>();
        // More than the units: three fly.
        burst->Collect(8);
        RunSeconds(2);
        EXPECT_EQ(heard.coin, c.expected.coin);
        EXPECT_EQ(heard.items, c.expected.items);
        EXPECT_EQ(heard.lives, c.expected.lives);
        // Switched off, its landings tell nobody.
        burst->SetEnabled(false);
        burst->Collect(3);
        RunSeconds(2);
        // Still the three landings of the first burst; a fourth would mean the disabled burst had
        // told someone.
        EXPECT_EQ(heard.coin + heard.items + heard.lives, 3);
        // Both go before the next case, so that neither its lookups nor its counts meet anything
        // from this one.
        probe->Destroy();
        root->Destroy();
        RunFrames(1);
    }
}

TEST(TileMatchRewardFlights, OverlappingPopsEndAtFullSizeAndTheLastOneEndsThemAll) {
    const Ref<Node> root = Build(R"(
children:
  - {name: A}
  - {name: B}
)");
    const Ref<Node> a = root->FindChild("A");
    const Ref<Node> b = root->FindChild("B");
    int done = 0;
    std::vector<char> allDone;
    // The first callback is for the end of all running pops, the second for the end of this one.
    tilematch::rewards::AnimCustomConfig::ButtonAnimHandler(a, [&] { allDone.push_back('a'); }, [&] { ++done; });
    RunSeconds(0.1f);
    tilematch::rewards::AnimCustomConfig::ButtonAnimHandler(b, [&] { allDone.push_back('b'); }, [&] { ++done; });
    // The count is shared by all pops, whichever node they run on.
    EXPECT_EQ(tilematch::rewards::AnimCustomConfig::AnimCount(), 2);
    RunSeconds(0.12f);
    // At the top of its swell, from a flat start.
    EXPECT_NEAR(a->LocalScale().x, 1.2f, 0.05f);
    // A is now 0.52 s old and finished, B 0.42 s old and still swelling or shrinking, so one pop
    // is done but the common end has not come.
    RunSeconds(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(allDone.empty());
    RunSeconds(0.2f);
    EXPECT_EQ(done, 2);
    // Only the pop that brings the count to zero calls its first callback, so A's is dropped for
    // good.
    EXPECT_EQ(allDone, std::vector<char>{'b'});
    EXPECT_EQ(tilematch::rewards::AnimCustomConfig::AnimCount(), 0);
    EXPECT_NEAR(a->LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(b->LocalScale().z, 1, 1e-4f);
}

// The event is raised by hand here, without a burst, and the shared count shows whether the button
// answered with a pop.
TEST(TileMatchRewardFlights, ACoinCounterPopsOnEachCoinWhileItIsOn) {
    const Ref<Node> root = Build("{name: Pill, Match3.UICoinButton: {}}");
    RunFrames(1);
    UICoinButton::onCoinAnimDone();
    EXPECT_EQ(tilematch::rewards::AnimCustomConfig::AnimCount(), 1);
    // Long enough for the pop to end, so that a count of zero below means no new pop started.
    RunSeconds(0.6f);
    root->Get<UICoinButton>()->SetEnabled(false);
    UICoinButton::onCoinAnimDone();
    EXPECT_EQ(tilematch::rewards::AnimCustomConfig::AnimCount(), 0);
}

} // namespace
} // namespace Match3
