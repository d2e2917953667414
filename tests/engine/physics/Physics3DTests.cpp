/*
 * Drops, pushes and casts at boxes in the 3D physics and checks the outcome against simple sums.
 * Most scenes come from Floor and Box, whose sizes make a resting box sit with its centre at y =
 * 0.2. Tests usually let frames run and then read the node or its body; the one on forces calls
 * PhysicsWorld3D::Step itself, to have exactly one step. Moves made through a node are meant to
 * reach the bodies and the queries with no call to sync them.
 */
#include "engine/core/time/Time.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/MeshCollider3D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/render/meshes/Mesh3D.h"
#include "tests/support/Harness.h"

namespace {

// A floor whose top is at y = 0.
Ref<Node> Floor() {
    return Build("{name: Floor, at: [0, -0.5, 0], BoxCollider3D: {size: [40, 1, 40]}}");
}

// The text in body becomes the Rigidbody3D's fields, so it needs braces of its own; doubled braces
// in the format stand for single ones. The box is 0.4 high, hence the 0.2 at which it rests on the
// floor.
Ref<Node> Box(Vec3 at, const std::string& body = "{}") {
    return Build(fmt::format("{{at: [{}, {}, {}], BoxCollider3D: {{size: [1, 0.4, 1]}}, Rigidbody3D: {}}}", at.x, at.y,
                             at.z, body));
}

TEST(Physics3D, ABoxFallsOntoTheFloorAndRestsThere) {
    Floor();
    const Ref<Node> box = Box({0, 3, 0});
    const Ref<Rigidbody3D> body = box->Get<Rigidbody3D>();
    RunSeconds(0.3f);
    // In 0.3 s it falls about 0.44, from 3 to some 2.56, and reaches a speed near 2.9.
    EXPECT_LT(box->Position().y, 2.6f);
    EXPECT_LT(body->Velocity().y, -1);
    RunSeconds(3);
    EXPECT_NEAR(box->Position().y, 0.2f, 0.02f);
    EXPECT_LT(body->KineticEnergy(), 1e-4f);
    EXPECT_TRUE(body->IsSleeping());
}

TEST(Physics3D, ThePilesRoomInTheSolverIsGivenBackOnceItIsGone) {
    Floor();
    std::vector<Ref<Node>> pile;
    // The 0.45 between heights leaves 0.05 between boxes 0.4 high, so none overlap at the start.
    // Across x they take 0, 0.5 and 1 in turn.
    for (int i = 0; i < 24; ++i) pile.push_back(Box({static_cast<float>(i % 3) * 0.5f, 0.5f + 0.45f * i, 0}));
    RunSeconds(1);
    EXPECT_GT(PhysicsWorld3D::SolverRoom(), 24);
    for (const Ref<Node>& box : pile) box->Destroy();
    RunSeconds(0.1f);
    // With the boxes gone only the floor is left, and it needs no room by itself.
    EXPECT_EQ(PhysicsWorld3D::SolverRoom(), 0);
    // And a new pile takes room again.
    Box({0, 0.5f, 0});
    RunSeconds(0.5f);
    EXPECT_GT(PhysicsWorld3D::SolverRoom(), 0);
}

TEST(Physics3D, AKinematicBodyFollowsItsNodeAndPushesAndComesBackToRest) {
    Floor();
    const Ref<Node> pusher = Box({-3, 0.2f, 0}, "{isKinematic: true}");
    const Ref<Node> box = Box({0, 0.2f, 0});
    RunSeconds(0.5f);
    for (int frame = 0; frame < 60; ++frame) {
        // Small moves frame by frame, 60 × 0.08 = 4.8 in all, let the pusher shove the box along.
        // From -3 it ends at 1.8, exactly where code put it, whatever it met.
        pusher->SetPosition(pusher->Position() + Vec3(0.08f, 0, 0));
        RunFrames();
    }
    EXPECT_NEAR(pusher->Position().x, 1.8f, 1e-4f);
    EXPECT_GT(box->Position().x, 2.2f);

    // Held in the air, it stays; let go, it falls from rest whatever it was doing as a kinematic body.
    const Ref<Rigidbody3D> body = pusher->Get<Rigidbody3D>();
    pusher->SetPosition({-5, 4, 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(pusher->Position().y, 4, 1e-4f);
    body->SetKinematic(false);
    // Read before any step: the speed of the moves it made as a kinematic body must not carry over
    // into the fall.
    EXPECT_EQ(body->Velocity(), Vec3(0));
    RunSeconds(2);
    EXPECT_NEAR(pusher->Position().y, 0.2f, 0.02f);
    body->SetKinematic(true);
    pusher->SetPosition({-5, 3, 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(pusher->Position().y, 3, 1e-4f);
}

TEST(Physics3D, ForcesChangeTheVelocityByTheirMode) {
    struct Case {
        ForceMode3D mode;
        Vec3 expected;
    };
    // A mass of 2, pushed by (4, 0, 0) with gravity off, for one step of 0.02 s.
    const Case cases[] = {
        {ForceMode3D::VelocityChange, {4, 0, 0}},
        {ForceMode3D::Impulse, {2, 0, 0}},
        {ForceMode3D::Force, {0.04f, 0, 0}},
        {ForceMode3D::Acceleration, {0.08f, 0, 0}},
    };
    for (const auto& [mode, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        const Ref<Node> node = Box({0, 50, 0}, "{mass: 2, useGravity: false}");
        const Ref<Rigidbody3D> body = node->Get<Rigidbody3D>();
        body->AddForce({4, 0, 0}, mode);
        // One step turns the push into these speeds: 4 as it is, 4 / 2 = 2 by mass, 4 / 2 × 0.02 =
        // 0.04 by mass and time, 4 × 0.02 = 0.08 by time alone.
        PhysicsWorld3D::Step(Time::FixedDelta);
        EXPECT_NEAR(body->Velocity().x, expected.x, 1e-4f);
        node->Destroy();
        // Lets the box go before the next case puts another in the same place.
        RunFrames();
    }
}

TEST(Physics3D, TheKineticEnergyCountsTheMotionAndTheTurning) {
    // A mass of 2, with gravity off and no step taken.
    const Ref<Node> node = Box({0, 50, 0}, "{mass: 2, useGravity: false}");
    const Ref<Rigidbody3D> body = node->Get<Rigidbody3D>();
    EXPECT_EQ(body->KineticEnergy(), 0);
    body->SetVelocity({3, 0, 0});
    // Half of 2 × 3² is 9.
    EXPECT_FLOAT_EQ(body->KineticEnergy(), 9);
    // About its short axis, across a 1 x 1 square: its moment is 2 × (1 + 1) / 12.
    body->SetAngularVelocity({0, 2, 0});
    // The moment is 1/3, so the turning adds half of 1/3 × 2², or 2/3, on top of the 9. It stays
    // when the velocity is cleared below.
    EXPECT_NEAR(body->KineticEnergy(), 9 + 0.5f * 4 / 3, 1e-3f);
    body->SetVelocity(Vec3(0));
    EXPECT_NEAR(body->KineticEnergy(), 0.5f * 4 / 3, 1e-3f);
}

TEST(Physics3D, ABodyWithItsColliderOffLeavesTheWorldAndTheQueries) {
    Floor();
    const Ref<Node> box = Box({0, 0.2f, 0});
    RunSeconds(0.2f);
    const Ray down{{0, 5, 0}, {0, -1, 0}};
    EXPECT_EQ(PhysicsWorld3D::Raycast(down)->collider->GetNode().Name(), box->Name());

    box->Get<BoxCollider3D>()->SetEnabled(false);
    const Ref<Rigidbody3D> body = box->Get<Rigidbody3D>();
    // True at once, with no frame run in between, and the ray goes through to the floor.
    EXPECT_FALSE(body->InWorld());
    EXPECT_EQ(PhysicsWorld3D::Raycast(down)->collider->GetNode().Name(), "Floor");
    // Code moves it as it likes, and nothing falls.
    box->SetPosition({0, 3, 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(box->Position().y, 3, 1e-4f);

    // The body comes back where its node is now, at a height of 3, and falls from there.
    box->Get<BoxCollider3D>()->SetEnabled(true);
    RunSeconds(2);
    EXPECT_NEAR(box->Position().y, 0.2f, 0.02f);
}

TEST(Physics3D, ABodyThatCodeMovesWakesAndFallsFromWhereItWasPut) {
    Floor();
    const Ref<Node> box = Box({0, 0.2f, 0});
    RunSeconds(3);
    const Ref<Rigidbody3D> body = box->Get<Rigidbody3D>();
    // The rest only tells something if the body was asleep when code moved it.
    ASSERT_TRUE(body->IsSleeping());
    box->SetPosition({4, 3, 0});
    // Asked before any frame runs: the ray already finds the box at its new place.
    EXPECT_EQ(PhysicsWorld3D::Raycast({{4, 10, 0}, {0, -1, 0}})->collider->GetNode().Name(), box->Name());
    RunSeconds(0.2f);
    EXPECT_NEAR(box->Position().x, 4, 1e-4f);
    EXPECT_LT(box->Position().y, 2.9f);
    EXPECT_FALSE(body->IsSleeping());
    RunSeconds(3);
    EXPECT_NEAR(box->Position().y, 0.2f, 0.02f);
    EXPECT_NEAR(box->Position().x, 4, 1e-3f);
}

TEST(Physics3D, AWallThatCodeTiltsTipsWhatRestsOnIt) {
    const Ref<Node> floor = Floor();
    const Ref<Node> box = Box({0, 0.2f, 0});
    RunSeconds(3);
    ASSERT_TRUE(box->Get<Rigidbody3D>()->IsSleeping());
    // The floor has no body of its own, and the box on it is asleep. Unless the tilt wakes it, it
    // would hang where it was at x = 0.
    floor->SetLocalEulerAngles({0, 0, 30});
    RunSeconds(1.5f);
    // Tilted about z, the floor falls away towards -x.
    EXPECT_LT(box->Position().x, -1);
    EXPECT_LT(box->Position().y, -0.5f);
}

TEST(Physics3D, RaysAndSpheresFindTheNearestColliderOnTheirLayers) {
    Build("{name: Low, at: [0, 0, 0], BoxCollider3D: {size: [2, 1, 2]}}");
    Build("{name: High, layer: 3, at: [0, 3, 0], BoxCollider3D: {size: [2, 1, 2]}}");
    Build("{name: Aside, at: [0.6, 6, 0], BoxCollider3D: {size: [1, 1, 1]}}");
    struct Case {
        std::string name;
        std::optional<RaycastHit3D> hit;
        std::string expected;
        float distance;
    };
    // The direction has a length of 2, yet the distances are in world units: from 10 down to the
    // top of High at 3.5 is 6.5, not half of that.
    const Ray down{{0, 10, 0}, {0, -2, 0}};
    const Case cases[] = {
        {"ray", PhysicsWorld3D::Raycast(down), "High", 6.5f},
        {"ray on other layers", PhysicsWorld3D::Raycast(down, 100, ~LayerMask::Only(3)), "Low", 9.5f},
        {"ray too short", PhysicsWorld3D::Raycast(down, 6), "", 0},
        // The sphere meets the edge of the box aside, which the ray misses by 0.1.
        {"sphere", PhysicsWorld3D::SphereCast(down, 0.2f, 100), "Aside", 3.5f - std::sqrt(0.2f * 0.2f - 0.01f)},
        {"thin sphere", PhysicsWorld3D::SphereCast(down, 0.05f, 100), "High", 6.45f},
    };
    for (const auto& [name, hit, expected, distance] : cases) {
        SCOPED_TRACE(name);
        // An empty name stands for a miss. The test must stop on a mismatch, as the hit is read
        // below.
        ASSERT_EQ(hit.has_value(), !expected.empty());
        if (!hit) continue;
        EXPECT_EQ(hit->collider->GetNode().Name(), expected);
        EXPECT_NEAR(hit->distance, distance, 0.05f);
    }
    const std::optional<RaycastHit3D> top = PhysicsWorld3D::Raycast(down);
    // The hit point lies on the surface, at 3 + 0.5, and the normal faces back against the ray.
    EXPECT_NEAR(top->point.y, 3.5f, 1e-3f);
    EXPECT_NEAR(top->normal.y, 1, 1e-3f);
}

TEST(Physics3D, AConvexMeshRestsOnItsHullAndTheLayersSayWhatMeets) {
    Floor();
    const Ref<Node> drum = Build("{at: [0, 3, 0], MeshCollider3D: {}, Rigidbody3D: {}}");
    // The mesh arrives after the node is built with its body. At a height of 1.2 the drum rests
    // with its centre at 0.6.
    drum->Get<MeshCollider3D>()->SetMesh(Mesh3D::Cylinder(0.5f, 1.2f, 12));
    const Ref<Node> ghost =
        Build("{layer: 9, at: [3, 3, 0], scale: 2, BoxCollider3D: {size: [1, 0.4, 1]}, Rigidbody3D: {}}");
    // Switched off once both are built but before the first frame, while the ghost is still above
    // the floor. The floor names no layer and so is on 0.
    PhysicsLayers::SetCollide(9, 0, false);
    RunSeconds(3);
    EXPECT_NEAR(drum->Position().y, 0.6f, 0.03f);
    // Layer 9 doesn't meet the floor's layer and falls through it.
    EXPECT_LT(ghost->Position().y, -5);
}

} // namespace
