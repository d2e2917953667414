// Levels won one after another on the game's own scene leave nothing behind: the pools are made for the largest level
// and grow no further.
#include <algorithm>

#include "app/shell/player/UserProperty.h"
#include "engine/scene/World.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/effects/MatchAnimation.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/pile/ItemController.h"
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

TEST(TileMatchLevelGrowth, ThePoolsAreMadeForTheLargestLevelSoItsWinAddsNoNodes) {
    ShellServices::Install(std::make_unique<ShellServices>());
    const Ref<Node> root = Build(kLevelStage);
    const Ref<GameManager> manager = GameBroker::Ins()->GetGameManager();
    const Ref<InGameView> view = GameBroker::Ins()->GetInGameView();
    const Match3GameConfig& config = *Match3GameConfig::Ins();
    const auto most = static_cast<std::size_t>(config.MostObjectsOfALevel());
    const auto largest = std::ranges::max_element(config.levelConfigs, {}, &LevelConfig::GetTotalTile);
    ASSERT_EQ(static_cast<std::size_t>(largest->GetTotalTile()), most);
    // A few copies a frame, before any level.
    RunFrames(2);
    EXPECT_LT(manager->itemPool->Size(), most);
    RunFrames(static_cast<int>(most) / ItemPool::kMadePerFrame + 2);
    EXPECT_EQ(manager->itemPool->Size(), most);
    EXPECT_EQ(manager->glowPool->LsGlowStar().size(), most);

    view->GetNode().SetActive(true);
    const auto win = [&](int level) {
        UserProperty::Match3Level.Set(level);
        GameBroker::EnterLevel(false, true);
        RunUntil([&] { return manager->IsInGame(); }, 60);
        // The pile settles and turns its objects flat, each with its glow, before the win.
        RunSeconds(2);
        manager->ForceWinGame();
        RunUntil([&] { return view->winAnimation->TapReady(); }, 30);
        view->winAnimation->OnProgressClick();
        RunSeconds(0.5f);
    };
    // A small level first, which builds what any win shows.
    win(8);
    const int before = World::NodeCount();
    win(largest->level);
    EXPECT_EQ(manager->itemPool->Size(), most);
    // The win's sparkles and butterflies, and a glow or two more where a wave overlaps a tap's, may add a few, as
    // chance puts them, but not one for each object: a pool that grew with the level would add hundreds.
    EXPECT_LE(World::NodeCount() - before, 8);
}

} // namespace
} // namespace Match3
