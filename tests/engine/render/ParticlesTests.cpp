#include "engine/render/particles/Particles.h"
#include "tests/support/Harness.h"

namespace {

TEST(Particles, EmitsItsBurstsAndItsRateInEveryRound) {
    const Ref<Particles> effect =
        Build("Particles: {looping: true, rate: 10, bursts: [{count: 5}], lifetime: 9}")->Get<Particles>();
    RunSeconds(2.55f);
    EXPECT_EQ(effect->Live().size(), 25u + 3 * 5);

    effect->FadeOut(0.2f);
    RunSeconds(0.25f);
    EXPECT_FALSE(effect->IsAlive());
}

TEST(Particles, TheStopActionWaitsForTheEffectsBelowAndTheNodeCanBeUsedAgain) {
    const Ref<Node> node = Build(R"(
Particles: {duration: 0.1, bursts: [{count: 1}], lifetime: 0.2, stopAction: Deactivate}
children: [{Particles: {duration: 0.1, bursts: [{count: 1}], lifetime: 1}}]
)");
    for (int use = 0; use < 2; ++use) {
        node->SetActive(true);
        RunSeconds(0.8f);
        EXPECT_TRUE(node->IsActive());
        RunSeconds(0.4f);
        EXPECT_FALSE(node->IsActive());
    }
}

TEST(Particles, OnlyParticlesInWorldSpaceStayBehind) {
    for (const bool worldSpace : {false, true}) {
        const Ref<Node> node = Build("{scale: 2, Particles: {size: 3}}");
        const Ref<Particles> effect = node->Get<Particles>();
        effect->settings.worldSpace = worldSpace;
        effect->Emit(1);
        node->SetPosition({10, 0, 0});
        EXPECT_FLOAT_EQ(effect->WorldBounds().Centre().x, worldSpace ? 0 : 10);
        EXPECT_FLOAT_EQ(effect->WorldBounds().Size().x, 6);
    }
}

} // namespace
