#include <algorithm>

#include "games/colourchain/fx/ObjectPool.h"
#include "games/colourchain/fx/VFXController.h"
#include "games/colourchain/ui/IngameView.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

Ref<Node> SmallPool() {
    return Build(R"({ZMR.ObjectPool: {Effects: [
        {Name: goal_drop, Pool: {Prefab: games/colourchain/goal-drop, InitialSize: 5}},
        {Name: goal_drop, Pool: {Prefab: games/colourchain/key-drop, InitialSize: 1}}]}})");
}

TEST(EffectPool, FillsBeforePlayGrowsOnDemandAndKeepsEachReturnOnce) {
    const Ref<Node> root = SmallPool();
    PooledObject* drops = root->Get<ObjectPool>()->GetVFXPool("goal_drop");
    ASSERT_NE(drops, nullptr);
    EXPECT_EQ(root->Get<ObjectPool>()->GetVFXPool("nothing"), nullptr);
    EXPECT_EQ(drops->Made(), 5u) << "made before play; the first entry of a name wins";
    EXPECT_EQ(drops->Waiting(), 5u);

    // A burst of 20 from a pool of 5: every one shows, each a copy of its own.
    std::vector<Ref<Node>> burst;
    for (int i = 0; i < 20; ++i) burst.push_back(drops->GetObject(true));
    for (size_t i = 0; i < burst.size(); ++i) {
        EXPECT_TRUE(burst[i]->IsActiveSelf());
        EXPECT_EQ(std::count(burst.begin(), burst.end(), burst[i]), 1);
    }
    EXPECT_EQ(drops->Made(), 20u);

    // Returned twice, kept once; the last returned is taken first.
    drops->ReturnObject(burst[3]);
    drops->ReturnObject(burst[3]);
    drops->ReturnObject(burst[7]);
    EXPECT_EQ(drops->Waiting(), 2u);
    EXPECT_FALSE(burst[3]->IsActiveSelf());
    EXPECT_EQ(drops->GetObject(true), burst[7]);

    // A waiting copy that someone destroyed is replaced by a fresh one.
    burst[3]->Destroy();
    RunFrames(1);
    const Ref<Node> fresh = drops->GetObject(true);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, burst[3]);
    EXPECT_TRUE(fresh->IsActiveSelf());

    drops->ReturnAll();
    EXPECT_EQ(drops->Waiting(), drops->Made());
}

TEST(EffectPool, AWorldSplashComesBackAfterItsTimeAndADestroyedOneIsNeverReturned) {
    const Ref<Node> root = SmallPool();
    ObjectPool* pool = root->Get<ObjectPool>().Get();
    PooledObject* drops = pool->GetVFXPool("goal_drop");
    VFXController::PlayWorldVFX(pool, "goal_drop", Vec3(1, 2, 0), 0.25f, Vec3(0));
    VFXController::PlayWorldVFX(pool, "goal_drop", Vec3(3, 2, 0), 0.25f, Vec3(0));
    EXPECT_EQ(drops->Waiting(), 3u);
    // One splash's copy is destroyed while its delayed return still waits: the return finds nothing.
    const Ref<Node> holder(root->Children()[0]);
    for (Node* copy : holder->Children()) {
        if (copy->IsActiveSelf()) {
            copy->Destroy();
            break;
        }
    }
    RunSeconds(1.6f);
    EXPECT_EQ(drops->Waiting(), 4u);
    EXPECT_EQ(drops->Made(), 4u);
    // An unknown name shows nothing and takes nothing.
    VFXController::PlayWorldVFX(pool, "water_burst_nothing", Vec3(0), 1, Vec3(0));
    EXPECT_EQ(drops->Waiting(), 4u);
}

TEST(EffectPool, TwoKeysLandApartFlyIntoTheBarAndAResetTakesEveryCopyBack) {
    const Ref<Node> hud = Build("{use: games/colourchain/ingame}");
    RunFrames(1);
    const Ref<IngameView> view = hud->Get<IngameView>();
    PooledObject* keys = hud->FindDescendant("Tokens")->Get<ObjectPool>()->GetVFXPool("key_drop");
    ASSERT_NE(keys, nullptr);
    int landed = 0;
    ASSERT_TRUE(view->FlyKeys([&] { ++landed; }));
    const Ref<Node> marker = hud->FindDescendant("ChainGaugeLeft")->FindChild("KeyMark");
    EXPECT_FALSE(marker->IsActiveSelf()) << "the marker hides while its key flies";
    // At the end of the drop both keys rest on their landing points.
    RunSeconds(1.55f);
    std::vector<Vec3> rest;
    for (Node* copy : hud->FindDescendant("key_drop_pool")->Children()) {
        if (copy->IsActiveSelf()) rest.push_back(copy->LocalPosition());
    }
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_GE(glm::distance(Vec2(rest[0]), Vec2(rest[1])), 220.0f);
    EXPECT_EQ(landed, 0);
    RunSeconds(0.8f);
    EXPECT_EQ(landed, 2);
    EXPECT_TRUE(marker->IsActiveSelf());
    EXPECT_EQ(keys->Waiting(), keys->Made());

    // A reset in the middle of a flight: every copy back, nothing lands afterwards.
    ASSERT_TRUE(view->FlyKeys([&] { ++landed; }));
    RunSeconds(0.5f);
    view->ResetTransient();
    EXPECT_EQ(keys->Waiting(), keys->Made());
    RunSeconds(3);
    EXPECT_EQ(landed, 2);
    EXPECT_TRUE(marker->IsActiveSelf());
    EXPECT_EQ(marker->LocalScale(), Vec3(1));
}

TEST(EffectPool, ABoosterDropBendsByAtMostAThirdOfItsRunAndTheCurveIsQuadratic) {
    struct Case {
        float distance;
        float bend;
    };
    for (const Case c : {Case{300, 105}, Case{1000, 200}, Case{0, 0}}) {
        const Vec2 control = BoosterDropControl(Vec2(0, 0), Vec2(c.distance, 0), 200);
        EXPECT_NEAR(control.y, c.bend, 1e-3f) << c.distance;
        EXPECT_NEAR(control.x, c.distance / 2, 1e-3f);
    }
    EXPECT_EQ(QuadraticBezier(Vec2(0), Vec2(50, 100), Vec2(100, 0), 0.5f), Vec2(50, 50));
    EXPECT_EQ(QuadraticBezier(Vec2(0), Vec2(50, 100), Vec2(100, 0), 1), Vec2(100, 0));
}

} // namespace
} // namespace ZMR
