// Levels won one after another on the game's own scene leave nothing behind: the pools grow to what one level needs
// and no further.
#include "app/shell/player/UserProperty.h"
#include "engine/scene/World.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/screens/InGameView.h"
#include "tests/games/tilematch/LevelStage.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

TEST(TileMatchLevelGrowth, ReplayingAWonLevelKeepsTheNodeCountFlat) {
    ShellServices::Install(std::make_unique<ShellServices>());
    const Ref<Node> root = Build(kLevelStage);
    RunFrames(2);
    const Ref<GameManager> manager = GameBroker::Ins()->GetGameManager();
    const Ref<InGameView> view = GameBroker::Ins()->GetInGameView();
    view->GetNode().SetActive(true);
    constexpr int kLevel = 8;
    UserProperty::Match3Level.Set(kLevel);
    GameBroker::EnterLevel(false, true);
    std::vector<int> counts;
    for (int won = 0; won < 8; ++won) {
        RunUntil([&] { return manager->IsInGame(); }, 30);
        // The pile settles and turns its objects flat, each with its sparkle, before the win.
        RunSeconds(2);
        manager->ForceWinGame();
        RunUntil([&] { return view->winAnimation->TapReady(); }, 30);
        UserProperty::Match3Level.Set(kLevel);
        view->winAnimation->OnProgressClick();
        RunSeconds(0.5f);
        counts.push_back(World::NodeCount());
    }
    // The first wins fill the pools. After them a replay may add a sparkle or a butterfly, when chance puts one more on
    // screen at once than before, but nothing for each object of each level.
    EXPECT_LE(counts.back() - counts[2], 4) << ::testing::PrintToString(counts);
}

} // namespace
} // namespace Match3
