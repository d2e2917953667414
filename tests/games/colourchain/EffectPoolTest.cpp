/*
 * Checks pooled effects, from the bare pool up to the flights built on it, together with the curve
 * and jump formulas those flights use. A pool hands out active copies and takes them back
 * inactive, so the tests follow a flight through the active children of the pool's holder node and
 * through its Waiting and Made counts. Flights run on simulated time: a test starts one, runs to a
 * moment between two expected events, checks, and runs on. The small pool built here serves the
 * counting tests, while the flight tests load the whole in-game screen for its pools and targets.
 */
#include <algorithm>

#include "engine/render/Sprite.h"
#include "games/colourchain/fx/AnimExplodeConfig_Custom.h"
#include "games/colourchain/fx/AnimationExt.h"
#include "games/colourchain/fx/ObjectPool.h"
#include "games/colourchain/fx/VFXController.h"
#include "games/colourchain/ui/IngameView.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

// Both entries share one name but differ in size, 5 against 1, so the number of copies made tells
// which entry was used.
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
        // A count of one for each element shows that no copy was handed out twice while it was
        // still out.
        EXPECT_EQ(std::count(burst.begin(), burst.end(), burst[i]), 1);
    }
    EXPECT_EQ(drops->Made(), 20u);

    // Returned twice, kept once; the last returned is taken first.
    drops->ReturnObject(burst[3]);
    drops->ReturnObject(burst[3]);
    drops->ReturnObject(burst[7]);
    EXPECT_EQ(drops->Waiting(), 2u);
    EXPECT_FALSE(burst[3]->IsActiveSelf());
    // This leaves burst[3] as the only waiting copy, so the destruction below hits exactly the one
    // the next request would otherwise receive.
    EXPECT_EQ(drops->GetObject(true), burst[7]);

    // A waiting copy that someone destroyed is replaced by a fresh one.
    burst[3]->Destroy();
    RunFrames(1);
    const Ref<Node> fresh = drops->GetObject(true);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, burst[3]);
    EXPECT_TRUE(fresh->IsActiveSelf());

    // Compares the two counts instead of fixing a number, because the copy destroyed above may
    // change how many the pool counts as made.
    drops->ReturnAll();
    EXPECT_EQ(drops->Waiting(), drops->Made());
}

TEST(EffectPool, AWorldSplashComesBackAfterItsTimeAndADestroyedOneIsNeverReturned) {
    const Ref<Node> root = SmallPool();
    ObjectPool* pool = root->Get<ObjectPool>().Get();
    PooledObject* drops = pool->GetVFXPool("goal_drop");
    VFXController::PlayWorldVFX(pool, "goal_drop", Vec3(1, 2, 0), 0.25f, Vec3(0));
    VFXController::PlayWorldVFX(pool, "goal_drop", Vec3(3, 2, 0), 0.25f, Vec3(0));
    // Two splashes are out of a pool of five, which leaves 3.
    EXPECT_EQ(drops->Waiting(), 3u);
    // One splash's copy is destroyed while its delayed return still waits: the return finds nothing.
    const Ref<Node> holder(root->Children()[0]);
    for (Node* copy : holder->Children()) {
        if (copy->IsActiveSelf()) {
            // Only one copy is destroyed, and the loop is left at once, so the child list isn't
            // walked any further after the change.
            copy->Destroy();
            break;
        }
    }
    RunSeconds(1.6f);
    // The 3 that waited plus the surviving splash make 4. Made is 4 as well, so the destroyed copy
    // has dropped out of the pool's count and isn't replaced until someone asks.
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
    // The callback runs once for each key, so a full flight of the pair adds 2.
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
    // Only x and y are compared, so a difference in depth can't make up for keys that lie too
    // close together on the screen.
    EXPECT_GE(glm::distance(Vec2(rest[0]), Vec2(rest[1])), 220.0f);
    EXPECT_EQ(landed, 0);
    // This brings the flight to 2.35 s, by which time both keys have landed and gone back.
    RunSeconds(0.8f);
    EXPECT_EQ(landed, 2);
    EXPECT_TRUE(marker->IsActiveSelf());
    EXPECT_EQ(keys->Waiting(), keys->Made());

    // A reset in the middle of a flight: every copy back, nothing lands afterwards.
    ASSERT_TRUE(view->FlyKeys([&] { ++landed; }));
    // Half a second is well before the keys come to rest, so the reset finds both copies in the
    // air.
    RunSeconds(0.5f);
    view->ResetTransient();
    EXPECT_EQ(keys->Waiting(), keys->Made());
    // Three seconds outlast a whole flight. A callback that survived the reset would have run by
    // now and raised the count above the 2 left by the first flight.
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
    // The expected bends fit 0.35 of the run, capped by the 200 passed in: 300 gives 105, 1000
    // would give 350 and is held at 200, and a run of zero gives no bend. The control point stays
    // halfway along the run.
    for (const Case c : {Case{300, 105}, Case{1000, 200}, Case{0, 0}}) {
        const Vec2 control = BoosterDropControl(Vec2(0, 0), Vec2(c.distance, 0), 200);
        EXPECT_NEAR(control.y, c.bend, 1e-3f) << c.distance;
        EXPECT_NEAR(control.x, c.distance / 2, 1e-3f);
    }
    // Halfway, the weights are 1/4, 1/2 and 1/4: x is 25 + 25 = 50 and y is 50, so the curve
    // reaches only half the height of its control point.
    EXPECT_EQ(QuadraticBezier(Vec2(0), Vec2(50, 100), Vec2(100, 0), 0.5f), Vec2(50, 50));
    EXPECT_EQ(QuadraticBezier(Vec2(0), Vec2(50, 100), Vec2(100, 0), 1), Vec2(100, 0));
}

// The copies of a pool that are out at the moment.
std::vector<Ref<Node>> Out(const Ref<Node>& holder) {
    std::vector<Ref<Node>> out;
    for (Node* copy : holder->Children()) {
        if (copy->IsActiveSelf()) out.emplace_back(copy);
    }
    return out;
}

TEST(EffectPool, AMiniWaveSkipsAGonePieceYetReachesTheNextOnItsOwnBeat) {
    const Ref<Node> hud = Build("{use: games/colourchain/ingame}");
    RunFrames(1);
    ObjectPool* pool = hud->FindDescendant("Tokens")->Get<ObjectPool>().Get();
    PooledObject* drops = pool->GetVFXPool("booster_drop");
    const Ref<Node> holder = hud->FindDescendant("booster_drop_pool");
    ASSERT_TRUE(holder);
    const Ref<Node> centre = Build("{at: [0, 0, 0]}", hud);
    std::vector<Ref<Node>> pieces;
    for (float x : {1.0f, 2.0f, 3.0f}) pieces.push_back(Build("{at: [" + std::to_string(x) + ", 0, 0]}", hud));
    // Destroyed before the wave is sent, yet its entry stays in the list, so the wave has to step
    // over it and still count its beat.
    pieces[1]->Destroy();
    // One list, and an empty one that sends no wave.
    VFXController::SpawnMiniWaves(pool, "booster_drop", centre, {pieces, {}}, 0.2f, 0.1f, 0.85f, Sprite(),
                                  Color(1, 1, 1, 1));
    // Two lists were passed but a single copy is out, because the empty list doesn't take one from
    // the pool.
    ASSERT_EQ(Out(holder).size(), 1u);
    const Ref<Node> wave = Out(holder)[0];
    EXPECT_EQ(wave->LocalScale(), Vec3(0.85f));
    const Vec3 centrePoint = wave->LocalPosition();
    // Hop n starts at n x 0.2 s and lasts 0.1 s. At 0.35 s the first hop is over and the second
    // beat, at 0.4 s, hasn't come.
    RunSeconds(0.35f);
    const Vec3 first = wave->LocalPosition();
    EXPECT_NE(first, centrePoint) << "the first hop lands at 0.2 + 0.1 s";
    // The gone second piece costs no hop, but the third still waits for its own time, 3 x 0.2 s.
    RunSeconds(0.2f);
    // The time is now 0.55 s: the second beat has passed without a move, and the third starts at
    // 0.6 s.
    EXPECT_EQ(wave->LocalPosition(), first);
    EXPECT_TRUE(wave->IsActiveSelf());
    // This reaches 0.75 s, just after the third hop ends at 0.6 + 0.1 s.
    RunSeconds(0.2f);
    EXPECT_FALSE(wave->IsActiveSelf()) << "returned after its last hop";
    EXPECT_EQ(drops->Waiting(), drops->Made());
    // A missing centre or an unknown name sends nothing.
    VFXController::SpawnMiniWaves(pool, "booster_drop", nullptr, {pieces}, 0.2f, 0.1f, 1, Sprite(), Color());
    VFXController::SpawnMiniWaves(pool, "nothing", centre, {pieces}, 0.2f, 0.1f, 1, Sprite(), Color());
    EXPECT_TRUE(Out(holder).empty());
}

TEST(EffectPool, GoalTokensJumpThenCurveInEachReturnedOnceAndTextGoesBackByItself) {
    const Ref<Node> hud = Build("{use: games/colourchain/ingame}");
    RunFrames(1);
    ObjectPool* pool = hud->FindDescendant("Tokens")->Get<ObjectPool>().Get();
    PooledObject* drops = pool->GetVFXPool("goal_drop");
    const Ref<Node> target = Build("{at: [0, 0, 0]}", hud);
    // Taken as a baseline because the screen's own prefab sets the pool size. Coming back to the
    // same number later shows that each copy was returned once, neither lost nor counted double.
    const size_t waiting = drops->Waiting();

    // The ice token: the caller takes it, then flies it; the arrival runs at nine tenths of the flight.
    const Ref<Node> ice = VFXController::SpawnObjectJump(pool, "goal_drop", Vec3(1, 1, 0), Vec3(0), 0.6f, 0.2f, 1);
    ASSERT_TRUE(ice);
    EXPECT_EQ(ice->LocalScale(), Vec3(0.6f));
    int starred = 0;
    VFXController::MoveObjectJumpToTarget(pool, "goal_drop", ice, target, 1, [&] { ++starred; });
    RunSeconds(0.85f);
    EXPECT_EQ(starred, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(starred, 1);
    // At 0.95 s the arrival has already run, but the copy stays out until the flight of 1 s is
    // over.
    EXPECT_TRUE(ice->IsActiveSelf());
    RunSeconds(0.1f);
    EXPECT_FALSE(ice->IsActiveSelf());
    // The copy started at 0.6, so the flight shrank it to about a third. Its size can still be
    // read here because going back to the pool doesn't restore the scale.
    EXPECT_LT(ice->LocalScale().x, 0.21f);

    // A popped piece: jump 0.2 s, fly 0.5 s, then the arrival.
    int arrived = 0;
    VFXController::SpawnJumpAndFlyToTarget(pool, "goal_drop", Vec3(2, 1, 0), target, Sprite(), Color(1, 1, 1, 1), 0.2f,
                                           0.5f, [&] { ++arrived; });
    // Jump and flight take 0.2 + 0.5 = 0.7 s together, so the checks at 0.6 s and 0.8 s stand on
    // either side of the landing.
    RunSeconds(0.6f);
    EXPECT_EQ(arrived, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(drops->Waiting(), waiting);

    const Ref<Node> text = VFXController::PlayTextVFX(pool, "goal_drop", Vec3(0), 1.5f, Vec3(0, 0, 10));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->LocalScale(), Vec3(1.5f));
    // The text's return falls between 2.2 s and 2.3 s.
    RunSeconds(2.2f);
    EXPECT_TRUE(text->IsActiveSelf());
    RunSeconds(0.1f);
    EXPECT_FALSE(text->IsActiveSelf());
    EXPECT_EQ(drops->Waiting(), waiting);
    // An unknown pool name gives an empty reference, so a caller has to test the result before
    // flying it.
    EXPECT_FALSE(VFXController::SpawnObjectJump(pool, "nothing", Vec3(0), Vec3(0), 1, 0.2f, 1));
}

TEST(EffectPool, BrokenIcesTokenHopsAtHalfSizeAndWaitsAtTheTopBeforeItFlies) {
    const Ref<Node> hud = Build("{use: games/colourchain/ingame}");
    RunFrames(1);
    const Ref<IngameView> view = hud->Get<IngameView>();
    GameGoal ice;
    ice.chessType = ChessType::ICE;
    ice.objectSprite = "games/colourchain/ice/ice-1";
    ice.count = ice.countRemaining = ice.countRemainingUI = 3;
    // The goal is shown first, so that the bar holds an ice item before a token is sent towards
    // it.
    view->UpdateGoalUI({ice});
    view->FlyToken(Vec3(0), ChessType::ICE, ChessColorEnum::NONE, ice.objectSprite, 1);
    const Ref<Node> holder = hud->FindDescendant("goal_drop_pool");
    const std::vector<Ref<Node>> out = Out(holder);
    ASSERT_EQ(out.size(), 1u);
    const Ref<Node> token = out[0];
    EXPECT_EQ(token->LocalScale(), Vec3(0.5f));
    // Without a game: a hop of 0.6 s to 120 up, 0.8 s at the top, then a flight of 1 s.
    RunSeconds(0.7f);
    const Vec3 top = token->LocalPosition();
    // The two looks at 0.7 s and 1.3 s both fall in the pause, which lasts from 0.6 s to 1.4 s.
    RunSeconds(0.6f);
    EXPECT_EQ(token->LocalPosition(), top) << "it waits at the top of its hop";
    // The total is now 2.7 s, past the end of the flight at 0.6 + 0.8 + 1 = 2.4 s.
    RunSeconds(1.4f);
    EXPECT_TRUE(Out(holder).empty()) << "landed and returned";
}

TEST(EffectPool, TokenPathsBendOffTheMidpointAndWavesFaceTheirTarget) {
    const std::vector<Vec3> path = TokenFlightPath(Vec3(0, 0, 4), Vec3(100, 0, 3), Vec2(0.3f, 0.2f));
    ASSERT_EQ(path.size(), 2u);
    // The sideways shift is a share of the full distance, depth included: about 50 + 0.3 x 100.005
    // = 80.
    EXPECT_NEAR(path[0].x, 50 + 0.3f * glm::distance(Vec3(0, 0, 4), Vec3(100, 0, 3)), 1e-3f);
    // The end point is flattened to depth 0, so the middle lies at (4 + 0) / 2 = 2 and the
    // target's own depth of 3 plays no part.
    EXPECT_NEAR(path[0].z, 2, 1e-6f);
    EXPECT_EQ(path[1], Vec3(100, 0, 0));
    struct Case {
        Vec2 to;
        float degrees;
    };
    // Zero degrees points up and turning left is positive. Straight down comes out as -180, not
    // 180, which fits the usual atan2 angle less 90.
    for (const Case& c : {Case{{0, 1}, 0}, Case{{1, 0}, -90}, Case{{-1, 0}, 90}, Case{{0, -1}, -180}}) {
        EXPECT_NEAR(MiniWaveFacing(Vec2(0), c.to), c.degrees, 1e-3f) << c.to.x << "," << c.to.y;
    }
}

TEST(SmallEffects, ABurstOfFiftyFliesTenUnitsAndRingsFiveTimes) {
    const Ref<Node> root = Build(R"({Canvas: {mode: Overlay}, children: [
        {name: Counter, at: [300, 700], size: [80, 80], Image: {sprite: icon/cash}},
        {name: Burst, at: [0, -300], ZMR.AnimExplodeConfig_Custom: {target: "@Counter", sfxName: sfx_moneycountdone,
                                                                    bumpTarget: true}}]})");
    RunFrames(1);
    const Ref<AnimExplodeConfig_Custom> burst = root->FindChild("Burst")->Get<AnimExplodeConfig_Custom>();
    burst->SetIcon(Sprite::Find("icon/cash"));
    std::vector<std::pair<int, float>> done;
    burst->onAnimDone.Add(App, [&](int count, float share) { done.emplace_back(count, share); });
    // The second round shows that the sound count starts over with each burst; a count carried
    // over would leave no rings for it.
    for (int round = 0; round < 2; ++round) {
        done.clear();
        burst->Collect(50);
        EXPECT_EQ(burst->MaxUnit(), 10);
        RunSeconds(2);
        // The 50 collected are flown as 10 units with one callback each, and the last callback
        // carries the full count and a share of 1.
        ASSERT_EQ(done.size(), 10u) << round;
        EXPECT_EQ(done.back(), std::make_pair(10, 1.0f));
        EXPECT_EQ(burst->SoundPlayCount(), AnimExplodeConfig_Custom::MAX_SOUND_PLAYS) << "each burst rings afresh";
    }
}

TEST(SmallEffects, AJumpAlongTheDepthHopsOnceAtLeastAndEndsOnItsTarget) {
    using AnimationExt::JumpZAt;
    const Vec3 from(0, 0, 0);
    const Vec3 to(4, 2, 0);
    struct Case {
        int jumps;
        float progress;
        float z;
    };
    // No jumps asked for make one: up to the power halfway; the rise and the fall are each out-quad.
    for (const Case c : {Case{0, 0.25f, 0.75f}, Case{0, 0.5f, 1}, Case{0, 0.75f, 0.25f}, Case{0, 1, 0},
                         Case{2, 0.125f, 0.75f}, Case{2, 0.25f, 1}, Case{2, 0.5f, 0}, Case{2, 0.75f, 1}}) {
        // With 2 jumps, progress 0.125 is a quarter of the first hop and halfway up its rise: 1 -
        // 0.5 x 0.5 = 0.75. With one jump, 0.75 is halfway down the fall: 1 - 0.75 = 0.25.
        EXPECT_NEAR(JumpZAt(from, to, 1, c.jumps, c.progress).z, c.z, 1e-5f) << c.jumps << " " << c.progress;
    }
    EXPECT_NEAR(JumpZAt(from, to, 1, 1, 0.5f).x, 2, 1e-5f) << "across the board in a straight line";
    EXPECT_NEAR(JumpZAt(Vec3(0), Vec3(0, 0, 2), 0, 1, 0.5f).z, 1.5f, 1e-5f) << "the depth shifts out-quad";

    const Ref<Node> piece = Build("{at: [1, 1, 0]}");
    AnimationExt::DOJumpZ(piece, Vec3(3, 1, 2), 1, 0, 0.5f);
    RunSeconds(0.25f);
    // Halfway, the depth has shifted by 2 x 0.75 = 1.5 and the hop adds its full power of 1, so z
    // is about 2.5 against an end of 2.
    EXPECT_GT(piece->Position().z, 2.0f) << "mid-jump it stands above its end";
    RunSeconds(0.5f);
    EXPECT_EQ(piece->Position(), Vec3(3, 1, 2));
}

} // namespace
} // namespace ZMR
