// The pair garden's butterflies: their flight rules, the flower hand-out, the tap, the match pool's reuse and the
// loading butterfly's timing.
#include <cmath>
#include <limits>

#include "app/shell/player/UserProperty.h"
#include "engine/motion/Animator.h"
#include "engine/render/particles/Particles.h"
#include "games/tilematch/garden/ButterflyGarden.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/shell/MatchLoadingPopup.h"
#include "games/tilematch/shell/ShellMode.h"
#include "tests/support/Harness.h"

namespace Ziriz2::Butterfly {
namespace {

TEST(PairGardenRules, FlightSpeedHeightsAndLandingFollowTheirFormulas) {
    // Rising speed: 0.5 to 0.7 a second; falling: 0.5 while far above, else 0.7, also when equal.
    struct Case {
        float speed, target, after;
    };
    for (const Case& c : {Case{1, 1.2f, 1.05f}, Case{1, 1.6f, 1.06f}, Case{1, 1.9f, 1.07f}, Case{1, 1.02f, 1.05f},
                          Case{2, 1, 1.95f}, Case{1.2f, 1, 1.13f}, Case{1, 1, 0.93f}}) {
        EXPECT_NEAR(SpeedStep(c.speed, c.target, 0.1f), c.after, 1e-5f) << c.speed << " to " << c.target;
    }
    // Heading across the screen beats faster; the beat never drops below 0.5.
    EXPECT_NEAR(WingBeat(1, {1, 0, 0}), 1, 1e-4f);
    EXPECT_NEAR(WingBeat(1, {0, 0, 1}), 2, 1e-4f);
    EXPECT_NEAR(WingBeat(0, {0, 0, -1}), 0.5f, 1e-4f);

    // A lifted point keeps its place on the camera's ray.
    const Vec3 camera{0, 8, -4}, ground{1, 0, 2};
    const Vec3 lifted = LiftToHeight(ground, 2, camera);
    EXPECT_NEAR(lifted.y, 2, 1e-5f);
    EXPECT_NEAR(glm::length(glm::cross(glm::normalize(camera - ground), glm::normalize(lifted - ground))), 0, 1e-5f);

    // The landing offset shrinks with the square of what remains and ends on the flower.
    EXPECT_EQ(LandingOffset({2, 0, 0}, 0, 0.6f), Vec3(2, 0, 0));
    EXPECT_NEAR(LandingOffset({2, 0, 0}, 0.3f, 0.6f).x, 0.5f, 1e-5f);
    EXPECT_EQ(LandingOffset({2, 0, 0}, 0.6f, 0.6f), Vec3(0));

    // A forward with x equal to z travels along z.
    EXPECT_FALSE(MovesOnXAxis(glm::normalize(Vec3(1, 0, 1))));
    EXPECT_TRUE(MovesOnXAxis({1, 0, 0.5f}));
}

TEST(PairGardenRules, ANearFlowerMustLieATenthInsideTheScreen) {
    struct Case {
        Vec3 at;
        bool inside;
    };
    for (const Case& c : {Case{{0, 0, 0}, true}, Case{{-1.89f, 0, 0}, true}, Case{{-1.95f, 0, 0}, false},
                          Case{{1.89f, 0, 3.89f}, true}, Case{{0, 0, 3.95f}, false}, Case{{0, 0, -3.95f}, false}}) {
        EXPECT_EQ(InsideScreen(c.at, -2, 2, -4, 4), c.inside) << c.at.x << ", " << c.at.z;
    }
}

// A loading time of 0 would divide by nothing; one not above 0 shows no butterfly at all.
TEST(PairGardenRules, TheLoadingButterflyFollowsTheLoadingTimeAndSkipsOneWithoutLength) {
    const std::optional<LoadingPlan> fast = PlanLoading(2);
    ASSERT_TRUE(fast);
    EXPECT_FLOAT_EQ(fast->animatorSpeed, 2);
    EXPECT_FLOAT_EQ(fast->landingDelay, 1);
    EXPECT_FLOAT_EQ(fast->crossSeconds, 1.6f);
    EXPECT_FLOAT_EQ(PlanLoading(8)->animatorSpeed, 1);
    for (const float bad :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(PlanLoading(bad)) << bad;
    }
}

TEST(PairGarden, AFreedFlowerGoesToTheButterflyThatAskedFirstAndOnlyARestingOneAnswersATap) {
    const Ref<Node> root = Build(R"(
Ziriz2.Butterfly.ButterflyForest: {}
children:
  - {name: First, Ziriz2.Butterfly.ButterflyController: {}}
  - {name: Second, Ziriz2.Butterfly.ButterflyController: {}}
  - {name: Flower, at: [1, 0, 1], Ziriz2.Butterfly.BFFlowerPoint: {}}
)");
    RunFrames(1);
    const Ref<ButterflyForest> forest = ButterflyForest::Ins();
    ASSERT_TRUE(forest);
    const Ref<ButterflyController> first = root->FindChild("First")->Get<ButterflyController>();
    const Ref<ButterflyController> second = root->FindChild("Second")->Get<ButterflyController>();
    const Ref<BFFlowerPoint> flower = root->FindChild("Flower")->Get<BFFlowerPoint>();
    first->SetStart(false);
    second->SetStart(false);
    RunSeconds(0.6f);
    ASSERT_EQ(first->state, ButterflyState::FLYING);
    forest->flowerPoints.clear();
    forest->waitFlowerQueue = {first, second};
    first->isWaitingFlower = second->isWaitingFlower = true;
    forest->flowerPoints.push_back(flower);
    RunFrames(1);
    EXPECT_EQ(first->fPoint, flower);
    EXPECT_NE(first->state, ButterflyState::FLYING);
    EXPECT_EQ(second->state, ButterflyState::FLYING);
    EXPECT_TRUE(second->isWaitingFlower);
    EXPECT_TRUE(forest->flowerPoints.empty());

    // Approaching or landing: a tap changes nothing.
    for (const ButterflyState busy : {ButterflyState::TOLANDING, ButterflyState::LANDING}) {
        first->state = busy;
        first->Scare();
        EXPECT_EQ(first->state, busy);
        EXPECT_EQ(first->fPoint, flower);
    }
    // Resting: it gives the flower back and flies; the next in the queue gets it.
    first->state = ButterflyState::IDLING;
    first->Scare();
    EXPECT_EQ(first->state, ButterflyState::FLYING);
    EXPECT_FALSE(first->fPoint);
    RunFrames(1);
    EXPECT_EQ(second->fPoint, flower);
}

TEST(PairGarden, AMatchSendsThreeButterfliesThatComeBackToThePoolWhenTheyLeave) {
    const Ref<Node> root = Build(R"(
Ziriz2.Butterfly.ButterflyMatchPool: {}
)");
    RunFrames(3);
    const Ref<ButterflyMatchPool> pool = root->Get<ButterflyMatchPool>();
    const size_t kinds = ButterflyManageConfig::Ins()->butterflyConfigs.size();
    ASSERT_GT(kinds, 0u);
    ASSERT_EQ(pool->butterflyLs.size(), kinds);
    // The draws that leave 3 or fewer refill the pool at once with the models loaded.
    GameEventController::OnTileMatchingEnd(Vec3(0, 1, 0));
    GameEventController::OnTileMatchingEnd(Vec3(0, 1, 0));
    RunFrames(1);
    int flying = 0;
    for (int i = 0; i < root->ChildCount(); ++i) flying += root->Child(i).IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(flying, 6);
    const size_t total = static_cast<size_t>(root->ChildCount());
    RunSeconds(12);
    for (int i = 0; i < root->ChildCount(); ++i) EXPECT_FALSE(root->Child(i).IsActiveSelf());
    EXPECT_EQ(pool->butterflyLs.size(), total);
}

TEST(PairGarden, TheLoadingButterflyIsMadeAnewForEachShowAndLeftOutWithoutALoadingTime) {
    const ButterflyManageConfig* config = ButterflyManageConfig::Ins();
    ASSERT_TRUE(config);
    for (const ButterflyConfig& kind : config->butterflyConfigs) kind.model.LoadAssetAsync();
    RunFrames(1);
    const Ref<Node> root = Build(R"(
active: false
Ziriz2.Butterfly.UILoadingButterfly: {}
)");
    UserProperty::LoadingDuration.Set(0);
    root->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(root->ChildCount(), 0);
    root->SetActive(false);

    UserProperty::LoadingDuration.Set(2);
    root->SetActive(true);
    RunFrames(1);
    ASSERT_EQ(root->ChildCount(), 1);
    const Ref<Animator> animator = root->Child(0).Get<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_FLOAT_EQ(animator->Speed(), 2);
    root->SetActive(false);
    RunFrames(1);
    root->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(root->ChildCount(), 1);
}

// The loading screen's butterfly leaves sparkles behind it as it crosses above the bar.
TEST(PairGarden, TheLoadingButterflyTrailsSparklesAcrossTheBar) {
    const ButterflyManageConfig* config = ButterflyManageConfig::Ins();
    ASSERT_TRUE(config);
    for (const ButterflyConfig& kind : config->butterflyConfigs) kind.model.LoadAssetAsync();
    RunFrames(1);
    UserProperty::LoadingDuration.Set(5);
    const Ref<tilematch::shell::MatchLoadingPopup> popup =
        tilematch::shell::MatchLoadingPopup::Show(tilematch::kZiriz2Shell, 5, {});
    ASSERT_TRUE(popup);
    RunSeconds(1);
    const Ref<Particles> sparkles = popup->GetNode().FindDescendant("ButterflySparkles")->Get<Particles>();
    ASSERT_TRUE(sparkles);
    EXPECT_TRUE(sparkles->IsEmitting());
    EXPECT_GT(sparkles->Live().size(), 5u);
    RunSeconds(5);
}

} // namespace
} // namespace Ziriz2::Butterfly
