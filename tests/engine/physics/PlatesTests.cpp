#include <fstream>

#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/loop/Loop.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/Plates.h"
#include "tests/support/Harness.h"

namespace {

using Pose = PlatesWorkbench::Pose;

// Runs the same script with frames of another length each time, as a window gives them.
std::vector<Pose> Scripted(uint32_t seed, bool uneven) {
    const Ref<PlatesWorkbench> board = Board();
    board->Script(seed, 14, 25);
    RandomStream frames(99);
    // Ends on the same fixed step either way: 8 s of game time.
    constexpr int Steps = 400;
    while (board->Steps() < Steps) {
        const int left = Steps - board->Steps();
        const float seconds = left <= 3 ? 0.005f : uneven ? frames.Range(0.004f, 0.05f) : 1.0f / 60;
        Loop::RunFrame(seconds);
    }
    return board->Poses();
}

TEST(Plates, TheSameScriptGivesTheSamePosesHoweverTheFramesFall) {
    // Even frames in a process of their own, as the driver has them; then frames as uneven as a window's.
    EarlierRun([] {
        std::ofstream out(TestFolder() / "even.txt");
        out.precision(9);
        for (const Pose& pose : Scripted(7, false))
            out << pose.position.x << " " << pose.position.y << " " << pose.rotation << " " << pose.fallen << "\n";
    });
    std::vector<Pose> even;
    std::ifstream in(TestFolder() / "even.txt");
    for (Pose pose; in >> pose.position.x >> pose.position.y >> pose.rotation >> pose.fallen;) even.push_back(pose);
    const std::vector<Pose> uneven = Scripted(7, true);
    ASSERT_EQ(even.size(), uneven.size());
    int moved = 0;
    for (size_t i = 0; i < even.size(); ++i) {
        EXPECT_EQ(even[i].position, uneven[i].position) << i;
        EXPECT_EQ(even[i].rotation, uneven[i].rotation) << i;
        EXPECT_EQ(even[i].fallen, uneven[i].fallen) << i;
        moved += even[i].fallen || std::abs(even[i].rotation) > 1;
    }
    EXPECT_GT(moved, 2);
}

TEST(Plates, OnTwoScrewsAPlateStandsOnOneItSwingsOnNoneItFalls) {
    for (const auto hang : {PlatesWorkbench::Hang::Contact, PlatesWorkbench::Hang::Hinge}) {
        const Ref<PlatesWorkbench> board = Board(hang);
        // A plate of the bottom row, with nothing under it, on screws 19 and 20.
        constexpr int Plate = 9;
        const Ref<Node> plate = board->PlateNode(Plate);
        ASSERT_EQ(board->PinsOf(Plate), 2);
        const Vec3 start = plate->Position();
        RunSeconds(1);
        EXPECT_EQ(plate->Position(), start);
        board->Unscrew(20);
        float least = 0, most = 0;
        for (int frame = 0; frame < 180; ++frame) {
            RunFrames();
            least = std::min(least, plate->LocalEulerAngles().z);
            most = std::max(most, plate->LocalEulerAngles().z);
            // It hangs on the screw left: that stays in its hole.
            const Vec2 pin(board->ScrewNode(19)->Position());
            EXPECT_FALSE(plate->Get<PolygonCollider2D>()->OverlapPoint(pin));
            EXPECT_LT(glm::distance(Vec2(plate->LocalToWorld(Vec3(-1.1f, 0.6f, 0))), pin), 0.12f);
        }
        EXPECT_GT(most - least, 20) << "swings";
        board->Unscrew(19);
        RunSeconds(4);
        EXPECT_TRUE(board->Poses()[Plate].fallen);
        EXPECT_FALSE(plate->IsActive());
        board->GetNode().Destroy();
        RunFrames();
    }
}

} // namespace
