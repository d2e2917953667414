// The rung at stake in a level, in both matching modes: presented before it, presented again after a win, flown into
// the ladder, and left out without a rung or, for the loss, without a threshold.
#include <fmt/format.h>

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakMoneyTierView.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "games/tilematch/streak/StreakAudioController.h"
#include "games/tilematch/streak/StreakViewController.h"
#include "tests/support/Harness.h"

namespace tilematch::streak {
namespace {

using Feature::Streak::StreakGameSession;

struct Mode {
    const ShellMode& shell;
    std::string_view component;
    // The scene's sounds, through which the host speaks.
    std::string_view sounds;
};
const Mode kModes[] = {{kMatch3Shell, "Match3.StreakViewController", "Match3.SoundManager"},
                       {kZiriz2Shell, "Ziriz2.StreakViewController", "Ziriz2.SoundManager"}};

// The scenes keep the row asleep until a level first presents it.
StreakTierView* View(const Mode& mode, bool rowAwake = true) {
    Build(fmt::format(R"(
Canvas: {{}}
{}: {{}}
{}: {{moneyTier: "@MoneyTier", centerPoint: "@Center", inGamePoint: "@Rest", completePoint: "@Complete"}}
children:
  - {{name: Center, at: [0, 0]}}
  - {{name: Rest, at: [-70, 300]}}
  - {{name: Complete, at: [0, 200]}}
  - {{name: MoneyTier, use: app/features/streak/row, size: [440, 84], active: {}}}
)",
                      mode.sounds, mode.component, rowAwake));
    RunFrames(2);
    return TierViewOf(mode.shell);
}

void ExpectAt(std::string_view point, const Mode& mode) {
    const Vec3 at = World::FindNode("MoneyTier")->Position();
    const Vec3 expected = World::FindNode(point)->Position();
    EXPECT_NEAR(at.x, expected.x, 0.5f) << mode.component << " at " << point;
    EXPECT_NEAR(at.y, expected.y, 0.5f) << mode.component << " at " << point;
}

TEST(TileMatchTierView, EachModePresentsTheRungBeforeTheLevelAndAfterItsWin) {
    for (const Mode& mode : kModes) {
        StreakTierView* view = View(mode);
        ASSERT_TRUE(view) << mode.component;
        StreakGameSession::selectedMode = 0;
        // The free ladder's third rung is its first safe one: the host says so as the tier is shown.
        StreakGameSession::currentStreak = 2;
        int done = 0;
        view->DoShowStreakTierAnimation({App, [&] { ++done; }});
        // The second pulse ends half a second into the timeline, which runs eased in: at about 1.2 s.
        RunSeconds(1.5f);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(std::ranges::count(AudioOf(mode.shell).Sounding(), "play_checkpoint"), 1) << mode.component;
        RunSeconds(2.5f);
        EXPECT_EQ(done, 1);
        ExpectAt("Rest", mode);

        // After the win: 1 s to the complete point, 0.2 s, two 0.15 s pulses and 1 s held.
        view->DoCompleteStreakTierAnimation({App, [&] { ++done; }});
        RunSeconds(2.4f);
        EXPECT_EQ(done, 1) << mode.component;
        RunSeconds(0.2f);
        EXPECT_EQ(done, 2) << mode.component;
        ExpectAt("Complete", mode);
        AudioOf(mode.shell).StopSfx();
        World::FindNode("MoneyTier")->Parent()->Destroy();
        RunFrames(1);
    }
}

TEST(TileMatchTierView, ASafeRungAtStakeWearsTheSafeRungsSprites) {
    for (const Mode& mode : kModes) {
        StreakTierView* view = View(mode);
        ASSERT_TRUE(view) << mode.component;
        StreakGameSession::selectedMode = 0;
        const Image& claimed = *World::FindNode("Claimed")->Get<Image>();
        // The free ladder's third rung is safe, its second plain: the sprites follow the rung each time.
        for (const auto& [rung, sprite] : {std::pair{2, "rung-teal"}, std::pair{1, "rung-green"}}) {
            StreakGameSession::currentStreak = rung;
            ASSERT_TRUE(view->UpdateCurrentTierUI(true));
            EXPECT_TRUE(claimed.GetSprite().Name().ends_with(sprite)) << mode.component << " rung " << rung;
        }
        World::FindNode("MoneyTier")->Parent()->Destroy();
        RunFrames(1);
    }
}

// The rung at stake wears the current look as it is presented, the first time too, when the row wakes for it.
TEST(TileMatchTierView, TheFirstPresentationWearsTheCurrentLook) {
    for (const Mode& mode : kModes) {
        StreakTierView* view = View(mode, false);
        ASSERT_TRUE(view) << mode.component;
        StreakGameSession::selectedMode = 0;
        StreakGameSession::currentStreak = 1;
        view->DoShowStreakTierAnimation({});
        RunSeconds(0.5f);
        EXPECT_FLOAT_EQ(World::FindNode("Current")->Get<Image>()->GetColor().a, 1) << mode.component;
        EXPECT_FLOAT_EQ(World::FindNode("Idle")->Get<Image>()->GetColor().a, 0) << mode.component;
        RunSeconds(3);
        World::FindNode("MoneyTier")->Parent()->Destroy();
        RunFrames(1);
    }
}

TEST(TileMatchTierView, APlainRungSpeaksNoCheckpoint) {
    StreakTierView* view = View(kModes[1]);
    StreakGameSession::selectedMode = 0;
    StreakGameSession::currentStreak = 1;
    view->DoShowStreakTierAnimation({});
    RunSeconds(3);
    EXPECT_TRUE(AudioOf(kZiriz2Shell).Sounding().empty());
}

TEST(TileMatchTierView, NoRungAtStakeOrNoThresholdOnlyCallsBack) {
    StreakTierView* view = View(kModes[0]);
    int done = 0;
    const Callback<> count{App, [&] { ++done; }};
    // Past the top of the free ladder's nine rungs, and no run at all.
    const std::pair<int, int> runs[] = {{0, 9}, {0, 40}, {-1, 0}};
    for (const auto& [tier, streak] : runs) {
        StreakGameSession::selectedMode = tier;
        StreakGameSession::currentStreak = streak;
        view->DoShowStreakTierAnimation(count);
        view->DoCompleteStreakTierAnimation(count);
        EXPECT_FALSE(view->UpdateCurrentTierUI(true));
    }
    EXPECT_EQ(done, 6);
    // The loss of a run that won nothing has no threshold to show.
    StreakGameSession::selectedMode = 0;
    StreakGameSession::currentStreak = 0;
    view->DoFailStreakTierAnimation(Vec3(0), count);
    EXPECT_EQ(done, 7);
    RunSeconds(1);
}

} // namespace
} // namespace tilematch::streak
