// The won level's celebration: hidden from the start, fireworks going off inside the area while shown.
#include "games/watersort/widgets/EndGameHandler.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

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

} // namespace
} // namespace CoreKavo
