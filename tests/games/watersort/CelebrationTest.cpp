// The won level's celebration: hidden from the start, fireworks going off inside the area while shown; the mode's
// scene shows it as a level is won and hides it as the next board is built or the menu comes back.
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/views/GameEventBus.h"
#include "games/watersort/play/WSEvent.h"
#include "games/watersort/widgets/EndGameHandler.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

// The area is centred on x = 10 with size 4 by 2, so shots must land at x from 8 to 12 and y from
// -1 to 1. Depth is not drawn from the area: the firework keeps its own z of 3.
TEST(WaterSortCelebration, FireworksGoOffInsideTheAreaUntilHidden) {
    const Ref<Node> root = Build(R"(
CoreKavo.EndGameHandler:
  {parentConfettis: "@Confettis", parentFireworks: "@Fireworks", boxCollider: "@Area", confettiEffects: ["@Confetti"],
   fireworkEffects: ["@Firework"], timeEffectFireworkInterval: 0.5}
children:
  - {name: Area, at: [10, 0, 0], BoxCollider: {size: [4, 2, 1]}}
  - {name: Confettis, children: [{name: Confetti, Particles: {bursts: [{count: 5}]}}]}
  - {name: Fireworks, children: [{name: Firework, at: [0, 0, 3], Particles: {bursts: [{count: 5}]}}]}
)");
    EndGameHandler& celebration = *root->Get<EndGameHandler>();
    const Ref<Node> fireworks = root->FindChild("Fireworks");
    const Ref<Node> firework = fireworks->FindChild("Firework");
    EXPECT_FALSE(fireworks->IsActiveSelf());
    EXPECT_FALSE(root->FindChild("Area")->IsActiveSelf());
    celebration.Show();
    EXPECT_TRUE(fireworks->IsActiveSelf());
    EXPECT_TRUE(root->FindChild("Confettis")->IsActiveSelf());
    // Each round runs one interval of 0.5 s, so the four looks fall on successive shots and not on
    // one place read four times.
    for (int shot = 0; shot < 4; ++shot) {
        const Vec3 at = firework->Position();
        EXPECT_GE(at.x, 8);
        EXPECT_LE(at.x, 12);
        EXPECT_GE(at.y, -1);
        EXPECT_LE(at.y, 1);
        EXPECT_FLOAT_EQ(at.z, 3);
        RunSeconds(0.5f);
    }
    celebration.Hide();
    EXPECT_FALSE(fireworks->IsActiveSelf());
    EXPECT_FALSE(root->FindChild("Area")->IsActiveSelf());
}

// The events are sent by hand and no level is played, so this covers the scene's wiring alone. The
// win is sent twice because both ways of hiding, the next board and the menu, must start from a
// celebration that is shown.
TEST(WaterSortCelebration, TheModesSceneShowsItAtAWinAndHidesItAtTheNextBoardOrTheMenu) {
    Finish(Scenes::Load("WaterSort"));
    Instantiate("app/shell/services");
    // The scene is told its mode by a controller built here; the frames after it let the scene's
    // components start before any event is sent.
    Build("GameModeController: {mode: WaterSort}");
    RunFrames(2);
    const Ref<Node> celebration = World::FindNode("Celebration");
    ASSERT_TRUE(celebration);
    const Ref<Node> fireworks = celebration->FindDescendant("Fireworks");
    ASSERT_TRUE(fireworks);
    EXPECT_FALSE(fireworks->IsActiveSelf());
    WSEvent::OnLevelComplete();
    EXPECT_TRUE(fireworks->IsActiveSelf());
    WSEvent::OnPreStartGame(false);
    EXPECT_FALSE(fireworks->IsActiveSelf());
    WSEvent::OnLevelComplete();
    GameEventBus::Send("BackToMain");
    EXPECT_FALSE(fireworks->IsActiveSelf());
}

} // namespace
} // namespace CoreKavo
