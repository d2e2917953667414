// Levels played on the game's own scene: poured from its pipe onto its basket, then cleared by a seeded bot that taps
// only objects which the camera's ray meets first, as a finger would, against the level's running clock.
#include <algorithm>
#include <map>

#include "app/shell/player/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/render/Camera.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/pile/ItemController.h"
#include "games/tilematch/pile/Tray.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/screens/InGameView.h"
#include "tests/games/tilematch/LevelStage.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

struct Ends {
    int timeUp = 0;
    int outOfBox = 0;
};

class EndsShell : public ShellServices {
public:
    explicit EndsShell(std::shared_ptr<Ends> ends) : ends(std::move(ends)) {}
    void ShowOutOfBox() override { ++ends->outOfBox; }
    void ShowTimeUp() override { ++ends->timeUp; }
    // The proof stops at the win.
    void DoStreakFlow(Callback<>) override {}

private:
    std::shared_ptr<Ends> ends;
};

// Through its middle, or a point towards one of its corners: a finger may touch any part of it that shows.
bool Reached(const ItemController& item, const Camera& camera) {
    const Node& node = item.GetNode();
    const Vec3 half = Vec3(1.0f, 0, 1.25f) * 0.35f * node.LocalScale();
    for (const Vec3& corner : {Vec3(0), Vec3(half.x, 0, half.z), Vec3(-half.x, 0, half.z), Vec3(half.x, 0, -half.z),
                               Vec3(-half.x, 0, -half.z)}) {
        const Vec3 point = node.Position() + node.Rotation() * corner;
        const Ray ray = camera.ScreenPointToRay(Vec2(camera.WorldToScreen(point)));
        const std::optional<RaycastHit3D> hit = PhysicsWorld3D::SphereCast(ray, 0.1f, 100);
        if (hit && &hit->collider->GetNode() == &node) return true;
    }
    return false;
}

class TileMatchScenePile : public ::testing::TestWithParam<int> {};

TEST_P(TileMatchScenePile, TheSeededBotClearsTheLevelInTime) {
    const auto ends = std::make_shared<Ends>();
    ShellServices::Install(std::make_unique<EndsShell>(ends));
    const Ref<Node> root = Build(kLevelStage);
    RunFrames(2);
    const Ref<GameManager> manager = GameBroker::Ins()->GetGameManager();
    GameBroker::Ins()->GetInGameView()->GetNode().SetActive(true);
    UserProperty::Match3Level.Set(GetParam());
    GameBroker::EnterLevel(false, true);
    RunUntil([&] { return manager->IsInGame(); }, 30);
    // The pile comes to rest before the first tap.
    RunSeconds(1.5f);
    const Ref<Camera> camera = Camera::Main();
    const int matchAmount = Match3GameConfig::Ins()->matchAmount;
    RandomStream random(static_cast<uint64_t>(GetParam()));
    int taps = 0;
    while (!manager->items.empty() && manager->IsInGame()) {
        std::map<int, int> inTray;
        for (const Ref<ItemController>& item : manager->itemBox) ++inTray[item->id];
        const int count = static_cast<int>(manager->itemBox.size());
        const int slots = manager->box->SlotAmount();
        // First a tile whose missing objects are all in reach and fit the tray, the one nearest done: it leaves at
        // once. Else a tile already in the tray before a new one, and a new one only while the tray keeps room to
        // finish every tile in it, so that the tray never fills with singles.
        std::map<int, std::vector<Ref<ItemController>>> reachable;
        for (const Ref<ItemController>& item : manager->items) {
            if (!item->inBox && Reached(*item, *camera)) reachable[item->id].push_back(item);
        }
        std::vector<Ref<ItemController>> completing;
        int fewest = matchAmount + 1;
        for (const auto& [tile, items] : reachable) {
            const auto held = inTray.find(tile);
            const int need = matchAmount - (held == inTray.end() ? 0 : held->second);
            if (static_cast<int>(items.size()) < need || count + need > slots || need > fewest) continue;
            if (need < fewest) completing.clear();
            fewest = need;
            completing.insert(completing.end(), items.begin(), items.end());
        }
        int missing = 0;
        for (const auto& [tile, n] : inTray) missing += matchAmount - n;
        std::vector<Ref<ItemController>> finishing, pairing, opening;
        for (const auto& [tile, items] : reachable) {
            const int have = inTray[tile];
            for (const Ref<ItemController>& item : items) {
                if (have + 1 == matchAmount) {
                    finishing.push_back(item);
                } else if (have > 0) {
                    if (count + 1 < slots) pairing.push_back(item);
                } else if (count + missing + matchAmount <= slots + 1) {
                    opening.push_back(item);
                }
            }
        }
        const auto& choices = !completing.empty()  ? completing
                              : !finishing.empty() ? finishing
                              : !pairing.empty()   ? pairing
                                                   : opening;
        if (choices.empty()) {
            // Nothing safe in reach: let the pile move a little.
            RunSeconds(0.3f);
            continue;
        }
        // Among them, a tile with more of its objects in reach, and then one lying higher, which uncovers more; a
        // seeded draw breaks the ties of a flat pile.
        const auto score = [&](const Ref<ItemController>& item) {
            return static_cast<float>(reachable[item->id].size()) * 10 + item->GetNode().Position().y +
                   random.Range(0.0f, 0.5f);
        };
        Ref<ItemController> best;
        float bestScore = -1e9f;
        for (const Ref<ItemController>& item : choices) {
            const float value = score(item);
            if (value > bestScore) {
                bestScore = value;
                best = item;
            }
        }
        best->OnPointerClick(false);
        ++taps;
        RunSeconds(random.Range(0.5f, 0.9f));
    }
    RunUntil([&] { return manager->IsEndGame() || !manager->items.empty(); }, 10);
    int reach = 0;
    for (const Ref<ItemController>& item : manager->items) reach += !item->inBox && Reached(*item, *camera);
    EXPECT_TRUE(manager->items.empty()) << manager->items.size() << " left after " << taps << " taps; reachable "
                                        << reach << " tray " << manager->itemBox.size() << " time "
                                        << manager->PlayTime() << " of " << manager->time;
    EXPECT_TRUE(manager->IsEndGame());
    EXPECT_EQ(ends->timeUp, 0);
    EXPECT_EQ(ends->outOfBox, 0);
    ShellServices::Install(nullptr);
}

// The first levels teach; later ones bite.
INSTANTIATE_TEST_SUITE_P(Levels, TileMatchScenePile,
                         ::testing::Values(1, 2, 3, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90, 100, 110, 120));

} // namespace
} // namespace Match3
