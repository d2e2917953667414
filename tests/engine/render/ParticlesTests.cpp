#include "engine/render/particles/Particles.h"
#include "engine/scene/Template.h"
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

TEST(Particles, AnEmitterInWorldSpaceTiltedOutOfTheScreenEmitsAndDrawsInItsOwnPlane) {
    // Turned about x to face down: its "up" is the world's +z, and its quads lie flat in xz.
    const Ref<Node> node =
        Build("{rotation: [90, 0, 0], Particles: {worldSpace: true, speed: 2, direction: 90, size: 1, lifetime: 9}}");
    const Ref<Particles> effect = node->Get<Particles>();
    effect->Emit(1);
    RunSeconds(0.5f);
    ASSERT_EQ(effect->Live().size(), 1u);
    const Particle& particle = effect->Live()[0];
    EXPECT_NEAR(particle.velocity.z, 2, 1e-4f);
    EXPECT_NEAR(particle.velocity.y, 0, 1e-4f);
    EXPECT_GT(particle.position.z, 0.5f);
    const Bounds bounds = effect->WorldBounds();
    EXPECT_NEAR(bounds.Size().y, 0, 1e-4f);
    EXPECT_NEAR(bounds.Size().x, 1, 1e-4f);
    EXPECT_NEAR(bounds.Size().z, 1, 1e-4f);

    // Turned only about z, it draws upright in the xy plane as before.
    const Ref<Particles> flat =
        Build("{rotation: [0, 0, 30], Particles: {worldSpace: true, speed: 2, size: 1, lifetime: 9}}")
            ->Get<Particles>();
    flat->Emit(1);
    RunFrames(1);
    EXPECT_NEAR(flat->WorldBounds().Size().z, 0, 1e-4f);
    EXPECT_NEAR(flat->Live()[0].velocity.z, 0, 1e-4f);
}

TEST(Particles, AnEmitterThatFacesTheCameraHeadsWithItsNodeAndDrawsFlat) {
    // Turned about x as above, it sends its particles along +z, yet each quad stays in the screen's plane.
    const Ref<Node> node = Build(
        "{rotation: [90, 0, 0], Particles: {worldSpace: true, faceCamera: true, speed: 2, direction: 90, size: 1, "
        "lifetime: 9}}");
    const Ref<Particles> effect = node->Get<Particles>();
    effect->Emit(1);
    RunSeconds(0.5f);
    ASSERT_EQ(effect->Live().size(), 1u);
    EXPECT_NEAR(effect->Live()[0].velocity.z, 2, 1e-4f);
    EXPECT_NEAR(effect->Live()[0].velocity.y, 0, 1e-4f);
    const Bounds bounds = effect->WorldBounds();
    EXPECT_NEAR(bounds.Size().z, 0, 1e-4f);
    EXPECT_NEAR(bounds.Size().x, 1, 1e-4f);
    EXPECT_NEAR(bounds.Size().y, 1, 1e-4f);
}

TEST(Particles, ATurnedShapeEmitsInItsOwnPlane) {
    // A ring turned a quarter about y stands in the yz plane: its particles start at x 0 and leave it outwards.
    const Ref<Particles> ring =
        Build(
            "{Particles: {worldSpace: true, shape: Ring, shapeSize: [2, 2], shapeRotation: [0, 90, 0], speed: 1, "
            "lifetime: 9}}")
            ->Get<Particles>();
    ring->Emit(8);
    RunFrames(1);
    ASSERT_EQ(ring->Live().size(), 8u);
    float depth = 0;
    for (const Particle& particle : ring->Live()) {
        EXPECT_NEAR(particle.position.x, 0, 1e-4f);
        EXPECT_NEAR(particle.velocity.x, 0, 1e-4f);
        depth = std::max(depth, std::abs(particle.position.z));
    }
    EXPECT_GT(depth, 0.1f);
    // Turned about z only, it stays flat and its fixed heading turns with it.
    const Ref<Particles> flat =
        Build("{Particles: {worldSpace: true, speed: 1, direction: 0, shapeRotation: [0, 0, 90], lifetime: 9}}")
            ->Get<Particles>();
    flat->Emit(1);
    RunFrames(1);
    EXPECT_NEAR(flat->Live()[0].velocity.y, 1, 1e-4f);
    EXPECT_NEAR(flat->Live()[0].velocity.z, 0, 1e-4f);
}

// A pool copies an effect long before it first plays; its play must find its room already made, or each copy's first
// burst grows the heap in the middle of a game.
TEST(Particles, AnEffectAndItsCopiesHaveTheirRoomBeforeTheirFirstPlay) {
    for (const char* settings : {"{looping: false, bursts: [{count: 6}], lifetime: [0.3, 0.5]}",
                                 "{duration: 1, rate: 20, bursts: [{count: 3}], lifetime: 0.5}",
                                 "{looping: true, duration: 0.2, bursts: [{count: 4}], lifetime: 0.5}"}) {
        SCOPED_TRACE(settings);
        const Ref<Node> original = Build(std::string("{active: false, Particles: ") + settings + "}");
        for (const Ref<Node>& node : {original, Clone(*original, {}, Activation::Inactive)}) {
            const Ref<Particles> effect = node->Get<Particles>();
            const Particle* room = effect->Live().data();
            const Vertex* meshRoom = effect->CurrentMesh().Vertices().data();
            ASSERT_NE(room, nullptr);
            ASSERT_NE(meshRoom, nullptr);
            node->SetActive(true);
            std::size_t mostLive = 0;
            for (int frame = 0; frame < 40; ++frame) {
                RunFrames(1);
                mostLive = std::max(mostLive, effect->Live().size());
                EXPECT_EQ(effect->Live().data(), room);
                EXPECT_EQ(effect->CurrentMesh().Vertices().data(), meshRoom);
            }
            EXPECT_GT(mostLive, 3u);
        }
    }
}

} // namespace
