#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody3D.h"
#include "tests/support/Harness.h"

namespace {

// A bowl of tilted walls as the pile workbench has it, and 150 tiles poured into it as the games pour: one every
// (150 × 0.02 + 0.5) / 150 seconds, from a spout, with a push down.
struct Pile {
    Pile() {
        Build(R"(
children:
  - {at: [0, -0.25, 0], BoxCollider3D: {size: [7, 0.5, 9], friction: 1}}
  - {at: [-4.15, 1.1, 0], rotation: [0, 0, 20], BoxCollider3D: {size: [0.4, 2.6, 9.8], friction: 1}}
  - {at: [4.15, 1.1, 0], rotation: [0, 0, -20], BoxCollider3D: {size: [0.4, 2.6, 9.8], friction: 1}}
  - {at: [0, 1.1, 5.15], rotation: [20, 0, 0], BoxCollider3D: {size: [8.8, 2.6, 0.4], friction: 1}}
  - {at: [0, 0.75, -5], rotation: [-20, 0, 0], BoxCollider3D: {size: [8.8, 1.8, 0.4], friction: 1}}
)");
        RandomStream random(7);
        const float pourSeconds = 150 * 0.02f + 0.5f;
        for (int i = 0; i < 150; ++i) {
            const Ref<Node> tile =
                Build("{BoxCollider3D: {size: [0.72, 0.3, 0.94], friction: 1}, Rigidbody3D: {angularDrag: 0.9}}");
            tile->SetLocalEulerAngles({random.Range(-15.0f, 15.0f), random.Range(0.0f, 360.0f), 0});
            const Vec2 aside(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
            tile->SetPosition(Vec3(aside.x * 2.2f, 3.5f, aside.y * 3.2f));
            tile->Get<Rigidbody3D>()->AddForce({aside.x, -3, aside.y}, ForceMode3D::VelocityChange);
            tiles.push_back(tile);
            tile->SetActive(false);
            releases.push_back(pourSeconds * static_cast<float>(i) / 150);
        }
    }

    float Energy() const {
        float energy = 0;
        for (const Ref<Node>& tile : tiles) energy += tile->Get<Rigidbody3D>()->KineticEnergy();
        return energy;
    }

    // Runs the pour to its end.
    void Pour() {
        float time = 0;
        for (std::size_t next = 0; next < tiles.size(); time += 1.0f / 60) {
            while (next < tiles.size() && releases[next] <= time) tiles[next++]->SetActive(true);
            RunFrames();
        }
    }

    std::vector<Ref<Node>> tiles;
    std::vector<float> releases;
};

// The benchmark holds the workbench's pile to 2 s: of sixteen pours, ten make that and all of them make 3 s.
TEST(Pile, OneHundredAndFiftyTilesPouredIntoTheBowlSettleAndLieStill) {
    Pile pile;
    pile.Pour();
    // From the last release. In the bowl means above its floor, which none passes through, and within its walls.
    float settled = -1;
    float peak = 0;
    for (float time = 0; time < 6; time += 1.0f / 60) {
        RunFrames();
        const float energy = pile.Energy();
        if (settled < 0 && energy < 0.01f) settled = time;
        if (settled >= 0) peak = std::max(peak, energy);
    }
    ASSERT_GE(settled, 0);
    EXPECT_LE(settled, 3);
    EXPECT_LT(peak, 0.05f);
    int asleep = 0;
    for (const Ref<Node>& tile : pile.tiles) {
        const Vec3 at = tile->Position();
        EXPECT_TRUE(at.y > 0 && at.y < 4 && std::abs(at.x) < 4 && std::abs(at.z) < 5)
            << at.x << ", " << at.y << ", " << at.z;
        asleep += tile->Get<Rigidbody3D>()->IsSleeping();
    }
    EXPECT_EQ(asleep, 150);
}

} // namespace
