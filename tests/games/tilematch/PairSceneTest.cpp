// The pair mode's own scene, as the hub loads it: its level's play time is measured by the scene's counter, so a level
// reports the seconds it was played, the seconds under a popup left out.
#include "app/features/tracking/MatchTracking.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/Scenes.h"
#include "engine/views/Popups.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/play/PairGameManager.h"
#include "tests/support/Harness.h"

namespace Ziriz2 {
namespace {

TEST(TileMatchPairScene, ALevelReportsTheSecondsItWasPlayedLeavingOutThoseUnderAPopup) {
    Finish(Scenes::Load("Match"));
    RunSeconds(1);
    const Ref<GameBroker> broker = GameBroker::Ins();
    ASSERT_TRUE(broker);
    const Ref<GameManager> manager = broker->GetGameManager();
    ASSERT_TRUE(manager);
    UserProperty::MatchLevel.Set(3);
    GameBroker::EnterLevel(false, false);
    RunUntil([&] { return manager->InGame(); }, 30);
    ASSERT_TRUE(manager->InGame());
    RunSeconds(8);
    // The settings over the level hold the count.
    Match3::ShellServices::Ins().ShowSettings(true);
    RunSeconds(1);
    ASSERT_TRUE(Match3::ShellServices::Ins().AnyPopupVisible());
    RunSeconds(6);
    Popups::HideAll();
    RunUntil([] { return !Match3::ShellServices::Ins().AnyPopupVisible(); }, 5);
    GameBroker::ResumeGame();
    RunSeconds(4);
    manager->TimeUp();
    EXPECT_NEAR(Tracking::GameTrackingManager::counters.playSeconds, 13, 1.5);
}

} // namespace
} // namespace Ziriz2
