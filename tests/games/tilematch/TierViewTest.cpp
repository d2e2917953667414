// The rung at stake in a level: presented before it, flown into the ladder, and left out without a rung or, for the
// loss, without a threshold.
#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakMoneyTierView.h"
#include "engine/scene/World.h"
#include "games/tilematch/streak/StreakViewController.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

using Feature::Streak::StreakGameSession;

Ref<StreakViewController> View() {
    const Ref<Node> node = Build(R"(
Canvas: {}
Match3.StreakViewController: {moneyTier: "@MoneyTier", centerPoint: "@Center", inGamePoint: "@Rest"}
children:
  - {name: Center, at: [0, 0]}
  - {name: Rest, at: [-70, 300]}
  - {name: MoneyTier, use: app/features/streak/row, size: [440, 84]}
)");
    RunFrames(2);
    return StreakViewController::Ins();
}

TEST(TileMatchTierView, ThePreLevelPresentationEndsAtRestAndCallsBack) {
    const Ref<StreakViewController> view = View();
    StreakGameSession::selectedMode = 0;
    StreakGameSession::currentStreak = 2;
    int done = 0;
    view->DoShowStreakTierAnimation({App, [&] { ++done; }});
    RunSeconds(1);
    EXPECT_EQ(done, 0);
    RunSeconds(3);
    EXPECT_EQ(done, 1);
    const Vec3 at = World::FindNode("MoneyTier")->Position();
    const Vec3 rest = World::FindNode("Rest")->Position();
    EXPECT_NEAR(at.x, rest.x, 0.5f);
    EXPECT_NEAR(at.y, rest.y, 0.5f);
}

TEST(TileMatchTierView, NoRungAtStakeOrNoThresholdOnlyCallsBack) {
    const Ref<StreakViewController> view = View();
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
} // namespace Match3
