// Pair levels played on the game's own garden: placed segments sweep in and poured ones fall from its pipe, then a
// seeded bot taps pairs of tiles which the camera's ray meets first, as a finger would, against the running clock.
#include <map>

#include "app/shell/player/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/render/Camera.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/pile/PairItems.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/screens/PairInGameView.h"
#include "tests/support/Harness.h"

namespace Ziriz2 {
namespace {

struct Ends {
    int timeUp = 0;
    int goHome = 0;
};

class EndsShell : public Match3::ShellServices {
public:
    explicit EndsShell(std::shared_ptr<Ends> ends) : ends(std::move(ends)) {}
    void ShowTimeUp() override { ++ends->timeUp; }
    void GoHome() override { ++ends->goHome; }
    // The proof stops at the win.
    void DoStreakFlow(Callback<>) override {}

private:
    std::shared_ptr<Ends> ends;
};

// Through its middle, or a point towards one of its corners: a finger may touch any part of it that shows.
bool Reached(const ItemController& item, const Camera& camera) {
    const Node& node = item.GetNode();
    const Vec3 half = Vec3(0.48f, 0, 0.48f) * 0.35f * node.LocalScale();
    for (const Vec3& corner : {Vec3(0), Vec3(half.x, 0, half.z), Vec3(-half.x, 0, half.z), Vec3(half.x, 0, -half.z),
                               Vec3(-half.x, 0, -half.z)}) {
        const Vec3 point = node.Position() + node.Rotation() * corner;
        const Ray ray = camera.ScreenPointToRay(Vec2(camera.WorldToScreen(point)));
        const std::optional<RaycastHit3D> hit = PhysicsWorld3D::Raycast(ray, 100);
        if (hit && &hit->collider->GetNode() == &node) return true;
    }
    return false;
}

class PairScenePile : public ::testing::TestWithParam<int> {};

TEST_P(PairScenePile, TheSeededBotClearsTheLevelInTime) {
    const auto ends = std::make_shared<Ends>();
    Match3::ShellServices::Install(std::make_unique<EndsShell>(ends));
    const Ref<Node> root = Build(R"(
children:
  - {use: games/tilematch/pair/world}
  - {name: Root, Ziriz2.GameBroker: {}}
  - name: Screens
    Canvas: {mode: Camera, camera: "@Camera", planeDistance: 3}
    children:
      - {use: games/tilematch/pair/in-game}
)");
    RunFrames(2);
    const Ref<GameManager> manager = GameBroker::Ins()->GetGameManager();
    GameBroker::Ins()->GetInGameView()->GetNode().SetActive(true);
    UserProperty::MatchLevel.Set(GetParam());
    GameBroker::EnterLevel(false, false);
    RunUntil([&] { return manager->InGame(); }, 30);
    const Ref<Camera> camera = Camera::Main();
    RandomStream random(static_cast<uint64_t>(GetParam()));
    int pairs = 0;
    float stuck = 0;
    while (!manager->HasHandledLevelCompleted() && ends->timeUp == 0 && ends->goHome == 0 && stuck < 20) {
        if (!manager->InGame()) {
            RunSeconds(0.2f);
            continue;
        }
        // A pair whose two tiles a finger reaches.
        std::map<int, std::vector<Ref<ItemController>>> reached;
        for (const Ref<ItemController>& item : manager->items) {
            if (Reached(*item, *camera)) reached[item->Id].push_back(item);
        }
        std::vector<int> ready;
        for (const auto& [id, tiles] : reached) {
            if (tiles.size() >= 2) ready.push_back(id);
        }
        if (ready.empty()) {
            // Nothing in reach: let the pile settle a little.
            RunSeconds(0.3f);
            stuck += 0.3f;
            continue;
        }
        stuck = 0;
        const std::vector<Ref<ItemController>>& tiles = reached[ready[random.Index(ready.size())]];
        manager->SelectItem(tiles[0], false);
        RunSeconds(random.Range(0.3f, 0.6f));
        manager->SelectItem(tiles[1], false);
        ++pairs;
        RunSeconds(random.Range(0.3f, 0.6f));
    }
    RunUntil([&] { return manager->HasHandledLevelCompleted(); }, 10);
    EXPECT_TRUE(manager->HasHandledLevelCompleted())
        << manager->items.size() << " left in segment " << manager->SegmentIdx() + 1 << " after " << pairs << " pairs";
    EXPECT_EQ(ends->timeUp, 0);
    EXPECT_EQ(ends->goHome, 0);
    Match3::ShellServices::Install(nullptr);
}

// The first levels teach, with placed and poured segments; later ones stack layers and pour more.
INSTANTIATE_TEST_SUITE_P(Levels, PairScenePile, ::testing::Values(1, 2, 3, 7, 13, 25, 40, 60, 80, 100, 120));

} // namespace
} // namespace Ziriz2
