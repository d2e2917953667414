// The merge as the objects live it, the glow pool's reuse, the hint's bolt, and the highlight outline.
#include "engine/core/time/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Line.h"
#include "engine/render/Outline.h"
#include "engine/render/particles/Particles.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/effects/Butterfly.h"
#include "games/tilematch/effects/LightningManager.h"
#include "games/tilematch/effects/MatchAnimation.h"
#include "games/tilematch/pile/ItemOutline.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

TEST(TileMatchMergeAnimation, ThreeGatherOnTheCentreAndVanishThenTheCallerHears) {
    const Ref<Node> root = Build(R"(
Match3.MatchAnimation: {}
children:
  - {name: Right, at: [2, 0, 0]}
  - {name: Left, at: [-2, 0, 0]}
  - {name: Centre, at: [0, 0, 0]}
)");
    const std::vector<Ref<Node>> items{root->FindChild("Right"), root->FindChild("Left"), root->FindChild("Centre")};
    int heard = 0;
    root->Get<MatchAnimation>()->AnimateMatch(items, Vec3(0), [&] { ++heard; });
    // Risen, and spread out by the side offset: the objects are ordered by x, not by the list.
    RunSeconds(0.95f);
    EXPECT_NEAR(items[1]->Position().x, -2.5f, 0.05f);
    EXPECT_NEAR(items[1]->Position().y, 1, 0.05f);
    RunSeconds(0.35f);
    // Gathered at the centre's raised point, not yet shrunk.
    EXPECT_NEAR(items[1]->Position().x, 0, 0.05f);
    EXPECT_NEAR(items[1]->Position().y, 0.9f, 0.05f);
    EXPECT_EQ(heard, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(heard, 1);
    for (const Ref<Node>& item : items) EXPECT_NEAR(item->LocalScale().x, 0, 1e-4f);
}

TEST(TileMatchGlowPool, AFreeBurstIsReusedAndABusyPoolGrowsByOne) {
    const Ref<Node> root = Build(R"(
Match3.GlowStarEffectPool: {glowTemplate: "@Template"}
children:
  - {name: Template, active: false, Particles: {}}
  - {name: First, active: false, Particles: {}}
)");
    RunFrames(1);
    const Ref<GlowStarEffectPool> pool = GlowStarEffectPool::Ins();
    ASSERT_TRUE(pool);
    ASSERT_EQ(pool->LsGlowStar().size(), 2u);
    pool->PlayEffect({1, 2, 3});
    pool->PlayEffect({4, 5, 6});
    // Both that were there now play; the next one is new.
    pool->PlayEffect({7, 8, 9});
    ASSERT_EQ(pool->LsGlowStar().size(), 3u);
    EXPECT_EQ(pool->LsGlowStar()[2]->Position(), Vec3(7, 8, 9));
    pool->LsGlowStar()[1]->SetActive(false);
    pool->PlayEffect({0, 1, 0});
    EXPECT_EQ(pool->LsGlowStar().size(), 3u);
    EXPECT_EQ(pool->LsGlowStar()[1]->Position(), Vec3(0, 1, 0));
}

TEST(TileMatchBolt, RunsOutFromWhereTheButtonWasFlickersAtItsTargetAndHidesOnRealTime) {
    const Ref<Node> root = Build(R"(
Canvas: {}
children:
  - {name: Hint, at: [-300, -500], size: 100}
  - name: Bolts
    anchor: fill
    Match3.LightningManager: {hintButton: "@Hint", lightningTemplate: "@Template", randomnessOffset: 10}
    children:
      - {name: Template, active: false, Line: {width: 4, worldSpace: false}}
)");
    RunFrames(1);
    const Ref<LightningManager> bolts = LightningManager::Ins();
    ASSERT_TRUE(bolts);
    ASSERT_EQ(bolts->LsLightning().size(), 1u);
    const Ref<Line> bolt = bolts->LsLightning()[0];
    const Vec3 start = bolt->GetNode().WorldToLocal(root->FindChild("Hint")->Position());
    const Vec3 des(700, 1400, 10);
    const Vec3 target = bolt->GetNode().WorldToLocal(Canvas::ScreenToWorld(bolts->GetNode(), Vec2(des)));
    bolts->PerformLightning(des, 0.5f, 1);
    EXPECT_TRUE(bolt->GetNode().IsActiveSelf());
    EXPECT_EQ(bolt->WidthMultiplier(), 3);
    // The button moves away; the bolt still starts where it was asked from, and its head is under way.
    root->FindChild("Hint")->SetPosition(start + Vec3(200, 0, 0));
    RunSeconds(0.25f);
    ASSERT_EQ(bolt->Points().size(), 5u);
    EXPECT_EQ(bolt->Points()[0], start);
    EXPECT_GT(glm::length(bolt->Points()[4] - start), 1);
    EXPECT_GT(glm::length(bolt->Points()[4] - target), 1);
    // A second bolt while the first runs takes a new one.
    bolts->PerformLightning(des, 0.5f, 1);
    EXPECT_EQ(bolts->LsLightning().size(), 2u);
    RunSeconds(0.3f);
    EXPECT_NEAR(glm::length(bolt->Points()[4] - target), 0, 1e-3f);
    // Frozen game time: the finished bolt still flickers at its target and goes on real time.
    Time::SetScale(0);
    const std::vector<Vec3> before = bolt->Points();
    RunSeconds(0.3f);
    EXPECT_EQ(bolt->Points()[4], before[4]);
    EXPECT_NE(bolt->Points()[2], before[2]);
    RunSeconds(1);
    EXPECT_FALSE(bolt->GetNode().IsActiveSelf());
    // The second bolt's head stopped with the game's time.
    const Ref<Line> second = bolts->LsLightning()[1];
    EXPECT_TRUE(second->GetNode().IsActiveSelf());
    EXPECT_GT(glm::length(second->Points()[4] - target), 1);
    Time::SetScale(1);
    RunSeconds(1.5f);
    EXPECT_FALSE(second->GetNode().IsActiveSelf());
    // A free bolt is taken again before any new one.
    bolts->PerformLightning(des, 0.5f, 1);
    EXPECT_EQ(bolts->LsLightning().size(), 2u);
}

TEST(TileMatchButterflies, WingsRunThroughTheirFramesAndTurnsGrowWithAge) {
    using Butterfly::SteerHeading;
    using Butterfly::WingFrame;
    // p = |0.15 - (t mod 0.3)|: the frames run out and back every 0.3 s.
    struct Frame {
        float lifeTime;
        int burst;
        int sun;
    };
    for (const Frame& c : {Frame{0.15f, 0, 0}, Frame{0.2f, 1, 0}, Frame{0.25f, 2, 1}, Frame{0.28f, 3, 2},
                           Frame{0.3f, 4, 2}, Frame{0.45f, 0, 0}}) {
        EXPECT_EQ(WingFrame(c.lifeTime, false), c.burst) << c.lifeTime;
        EXPECT_EQ(WingFrame(c.lifeTime, true), c.sun) << c.lifeTime;
    }
    // A target to the left turns the heading counter-clockwise, limited by age, twice (four times) a frame.
    EXPECT_FLOAT_EQ(SteerHeading(0, {0, 0}, {-100, 0}, 0.5f, 0.1f, false), 22.5f * 2 * 0.1f);
    EXPECT_FLOAT_EQ(SteerHeading(0, {0, 0}, {-100, 0}, 3, 0.1f, false), 45 * 2 * 0.1f);
    EXPECT_FLOAT_EQ(SteerHeading(0, {0, 0}, {-100, 0}, 0.625f, 0.1f, true), 45 * 4 * 0.1f);
    // The shortest way round: from 170 to a target at -170 is 20 degrees on.
    EXPECT_FLOAT_EQ(SteerHeading(170, {0, 0}, {std::sin(170 * 3.14159265f / 180), std::cos(190 * 3.14159265f / 180)}, 3,
                                 0.1f, false) -
                        170,
                    2.0f * 20 * 0.1f);
    // At its destination it heads straight up.
    EXPECT_FLOAT_EQ(SteerHeading(10, {5, 5}, {5, 5}, 3, 0.1f, false), 10 - 2 * 10 * 0.1f);
}

} // namespace
} // namespace Match3

namespace Match3 {
namespace {

TEST(TileMatchOutline, GrowsToTheWidthAndShrinksAwayOrGoesAtOnce) {
    const Ref<Node> node = Build("{Outline: {enabled: false}, Match3.ItemOutline: {}}");
    const Ref<ItemOutline> item = node->Get<ItemOutline>();
    const Ref<Outline> outline = node->Get<Outline>();
    const Match3GameConfig& config = *Match3GameConfig::Ins();
    item->SetOutline(true);
    EXPECT_TRUE(item->Enabled());
    RunSeconds(config.hideLineDuration + 0.05f);
    EXPECT_FLOAT_EQ(outline->width, config.outLineWidth);
    item->SetOutline(false);
    RunSeconds(config.hideLineDuration / 2);
    EXPECT_TRUE(item->Enabled());
    EXPECT_GT(outline->width, 0);
    RunSeconds(config.hideLineDuration);
    EXPECT_FALSE(item->Enabled());
    EXPECT_FLOAT_EQ(outline->width, 0);
    // Into the tray: gone at once, and a running tween doesn't bring it back.
    item->SetOutline(true);
    RunFrames(2);
    item->DisableOutlineWhenAddBox();
    RunSeconds(config.hideLineDuration);
    EXPECT_FALSE(item->Enabled());
    EXPECT_FLOAT_EQ(outline->width, 0);
}

} // namespace
} // namespace Match3
