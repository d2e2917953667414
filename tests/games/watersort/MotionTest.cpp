// The tube's anchor set and its motions: the raise, the shake, and a pour that turns the tube about its lip over the
// target and brings it back; the stream that falls into the target.
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/tubes/TubeController.h"
#include "games/watersort/tubes/TubeModelHandler.h"
#include "games/watersort/tubes/TubeShaderConfig.h"
#include "games/watersort/tubes/WaterPourLine.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

// Places an authored tube at the given x with y and z at 0, so in the pour tests x alone decides
// on which side the target lies.
Ref<Node> BuildTube(float x, const std::string& kind = "tube") {
    const Ref<Node> tube = Build("use: games/watersort/tube/" + kind);
    tube->SetPosition({x, 0, 0});
    return tube;
}

// Compares by distance, so one tolerance of 0.001 covers all three axes, though the message prints
// x and y alone.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-3) << what << ": " << actual.x << ", " << actual.y;
}

TEST(WaterSortAnchors, FindChildPrefersADirectChildThenTheFirstBelow) {
    // The deeper Left stands before the direct child in the tree. A plain depth-first search would
    // reach it first and give x 9 instead of 1.
    const Ref<Node> node = Build(R"(
CoreKavo.TubeRootHandler: {}
name: Self
children:
  - name: Deep
    children: [{name: Left, at: [9, 9]}, {name: Hidden, active: false}]
  - {name: Left, at: [1, 0]}
)");
    const TubeRootHandler& handler = *node->Get<TubeRootHandler>();
    EXPECT_FALSE(handler.FindChild(""));
    EXPECT_EQ(handler.FindChild("Left")->LocalPosition().x, 1) << "the direct child wins over a deeper one";
    EXPECT_TRUE(handler.FindChild("Hidden")) << "inactive nodes count";
    EXPECT_EQ(handler.FindChild("Self").Get(), node.Get()) << "its own node first";
    EXPECT_FALSE(handler.FindChild("Nowhere"));
    EXPECT_EQ(handler.left->LocalPosition().x, 1) << "the anchors fill from their keys";
    // The tree has no node for this anchor, so it stays null; an anchor may be missing without the
    // others failing to fill.
    EXPECT_FALSE(handler.root);
}

TEST(WaterSortAnchors, TheTubeMakesItsWorkingSetAndPivotsAtTheAuthoredSides) {
    // The tube stands away from the origin, so world and local positions differ and the pivot
    // checks below can't pass by mixing them up.
    const Ref<Node> tube = BuildTube(2);
    const TubeModelHandler& handler = *tube->Get<TubeModelHandler>();
    const Ref<TubeRootHandler> working = handler.RuntimeHandler();
    ASSERT_TRUE(working);
    EXPECT_EQ(working->GetNode().Name(), "CloneTubeHandler");
    EXPECT_EQ(working->GetNode().Parent(), tube.Get());
    EXPECT_TRUE(working->topPour && working->topPour->IsWithin(working->GetNode()))
        << "its own anchors, not the authored";
    ASSERT_TRUE(handler.leftPivot && handler.rightPivot);
    EXPECT_EQ(handler.leftPivot->Name(), "LeftPivot");
    // The pivot hangs under the model and so moves with it, which lets a pour use it as the point
    // that stays over the target.
    EXPECT_EQ(handler.rightPivot->Parent(), handler.model.Get());
    ExpectNear(handler.leftPivot->Position(), handler.RootHandler()->left->Position(), "left pivot");
    ExpectNear(handler.rightPivot->Position(), handler.RootHandler()->right->Position(), "right pivot");
    TubeModelHandler& drawing = *tube->Get<TubeModelHandler>();
    // Each tube writes its fill and colours into this material. If it were the shared asset, one
    // tube's pour would show in the others.
    Material* own = drawing.MainMat();
    ASSERT_TRUE(own && drawing.SharedMat());
    EXPECT_NE(drawing.SharedMat().get(), own) << "the asset stays apart from the tube's copy";
}

// The source pours into a target at each side; at equal x it pours from the right, turning clockwise.
TEST(WaterSortPourMotion, TheSourceTurnsAboutItsLipOverTheTargetAndComesBack) {
    const float timeMove = PourAnimationConfig::Ins()->timeMove;
    for (const auto& [targetX, left] : {std::pair{-3.0f, true}, std::pair{3.0f, false}, std::pair{0.0f, false}}) {
        SCOPED_TRACE(targetX);
        const Ref<Node> from = BuildTube(0);
        const Ref<Node> to = BuildTube(targetX);
        TubeModelHandler& out = *from->Get<TubeModelHandler>();
        TubeModelHandler& in = *to->Get<TubeModelHandler>();
        TubeModel after;
        after.PushColor(1);
        // The source is set up with the model as it will be after the pour, one layer, while the
        // pouring data carries the way there. The second numbers of pourStart and pourEnd are the
        // tilts in degrees that are checked below, 60 and then 80.
        out.Setup(after);
        PouringData& pour = from->Get<TubeController>()->pouringData;
        pour.to = &in;
        pour.colorId = 2;
        pour.height = 1;
        pour.pourStart = {2, 60};
        pour.pourEnd = {1, 80};
        pour.pourTime = 0.3f;
        pour.countAfter = 1;
        pour.toCountAfter = 1;
        pour.after = after;
        // Taken before the first motion, as the way back is measured against it at the end.
        const Vec3 rest = out.model->Position();

        int steps = 0;
        out.MoveAndRotateToPour([&] { ++steps; });
        // The library's own ease: out-quad has turned three quarters of the way by half the time.
        RunSeconds(timeMove / 2);
        // Out-quad at half time gives 1 - 0.5 x 0.5 = 0.75, and 0.75 of 60 degrees is 45. The 3
        // degrees of slack absorb the frame steps.
        EXPECT_NEAR(std::abs(glm::degrees(glm::eulerAngles(out.model->Rotation()).z)), 45, 3);
        RunSeconds(timeMove / 2 + 0.05f);
        // The shared counter rises by one for each of the three motions, so the exact value also
        // catches a callback that runs twice.
        ASSERT_EQ(steps, 1);
        const Ref<Node> lip = left ? out.leftPivot : out.rightPivot;
        ExpectNear(lip->Position(), in.RootHandler()->topPour->Position(), "the lip over the target's mouth");
        // The sign of the quaternion's z gives the direction of the turn: positive is
        // counterclockwise, for a target on the left. The angle checks use absolute values and
        // would miss a turn to the wrong side.
        EXPECT_NEAR(out.model->Rotation().z > 0 ? 1 : -1, left ? 1 : -1, 0) << "the side's turn";
        EXPECT_NEAR(std::abs(glm::degrees(glm::eulerAngles(out.model->Rotation()).z)), 60, 0.1);

        out.PourOut([&] { ++steps; });
        RunFrames(2);
        EXPECT_TRUE(in.pourline->sprite->GetNode().IsActiveSelf()) << "the stream falls into the target";
        RunSeconds(0.35f);
        ASSERT_EQ(steps, 2);
        EXPECT_NEAR(std::abs(glm::degrees(glm::eulerAngles(out.model->Rotation()).z)), 80, 0.1);
        ExpectNear(lip->Position(), in.RootHandler()->topPour->Position(), "the lip stays as it turns");
        // The target ends with toCountAfter = 1 layer of 4, which is a fill of 0.25.
        EXPECT_NEAR(in.MainMat()->GetFloat(TubeShaderConfig::SH_FILL), 0.25f, 1e-4);

        out.MoveBackFromPour([&] { ++steps; });
        RunSeconds(timeMove + 0.05f);
        ASSERT_EQ(steps, 3);
        // The model has to hang under its own tube again, or a later motion of the tube would
        // leave it behind.
        EXPECT_EQ(out.model->Parent(), from.Get()) << "back under the tube";
        ExpectNear(out.model->Position(), rest, "at rest");
        EXPECT_NEAR(out.model->LocalEulerAngles().z, 0, 1e-3);
        EXPECT_TRUE(out.objHiddenContainer->IsActiveSelf());
    }
}

TEST(WaterSortPourMotion, PouringTheLastLayerLeavesNoSurfaceAndNoLeanOnTheWayBack) {
    const Ref<Node> from = BuildTube(0);
    const Ref<Node> to = BuildTube(-2);
    TubeModelHandler& out = *from->Get<TubeModelHandler>();
    TubeModel full;
    full.PushColor(1);
    out.Setup(full);
    PouringData& pour = from->Get<TubeController>()->pouringData;
    // The whole struct is replaced, so a field that isn't named here falls back to its default.
    pour = {.to = to->Get<TubeModelHandler>(),
            .colorId = 1,
            .height = 1,
            .pourStart = {1, 60},
            .pourEnd = {0, 90},
            .pourTime = 0.2f,
            .countAfter = 0,
            .toCountAfter = 1,
            .after = TubeModel{}};
    bool poured = false;
    // The second motion starts from inside the first one's callback, so a motion must have
    // finished its own bookkeeping before it reports.
    out.MoveAndRotateToPour([&] { out.PourOut([&] { poured = true; }); });
    RunUntil([&] { return poured; }, 2);
    Material& material = *out.MainMat();
    EXPECT_EQ(material.GetFloat(TubeShaderConfig::SH_ELIPSE), 0);
    EXPECT_EQ(material.GetFloat(TubeShaderConfig::SH_FILL), 0);
    bool back = false;
    out.MoveBackFromPour([&] { back = true; });
    // The scale is read on each frame because a lean would show on the way and be gone at the end.
    // The limit of sixty frames stops a hang, and the check after the loop tells the two exits
    // apart.
    for (int frame = 0; frame < 60 && !back; ++frame) {
        RunFrames(1);
        EXPECT_EQ(material.GetFloat(TubeShaderConfig::SH_SCALE), 1) << frame;
    }
    EXPECT_TRUE(back);
}

// The extra tube is halved in its model: tilted, it is still a turned half tube, not a skewed one.
TEST(WaterSortPourMotion, AHalvedTubeTiltsWithoutSkew) {
    const Ref<Node> from = BuildTube(0, "tube-small");
    const Ref<Node> to = BuildTube(3);
    TubeModelHandler& out = *from->Get<TubeModelHandler>();
    PouringData& pour = from->Get<TubeController>()->pouringData;
    pour.to = to->Get<TubeModelHandler>();
    pour.pourStart = {1, 60};
    out.MoveAndRotateToPour(nullptr);
    RunSeconds(PourAnimationConfig::Ins()->timeMove + 0.05f);
    // Subtracting the transformed origin leaves the model's axis in world space, with its scale
    // and turn but without its position.
    const Vec3 up = out.model->LocalToWorld({0, 1, 0}) - out.model->LocalToWorld({0, 0, 0});
    const Vec3 across = out.model->LocalToWorld({1, 0, 0}) - out.model->LocalToWorld({0, 0, 0});
    EXPECT_NEAR(glm::length(up), 0.5f, 1e-3);
    EXPECT_NEAR(glm::length(across), 1, 1e-3);
    // Had the halving been applied after the 60 degree turn, up would be about (-0.87, 0.25) and
    // across (0.5, 0.43). Their product is about -0.33 instead of 0, and the tube would look
    // sheared.
    EXPECT_NEAR(glm::dot(up, across), 0, 1e-3);
    ExpectNear(out.rightPivot->Position(), pour.to->RootHandler()->topPour->Position(), "its lip over the target");
}

TEST(WaterSortPourMotion, APourStepEndsOnTimeEvenWhenAnotherMotionKillsIt) {
    const Ref<Node> from = BuildTube(0);
    const Ref<Node> to = BuildTube(2);
    TubeModelHandler& out = *from->Get<TubeModelHandler>();
    from->Get<TubeController>()->pouringData.to = to->Get<TubeModelHandler>();
    int ended = 0;
    out.MoveAndRotateToPour([&] { ++ended; });
    RunFrames(3);
    bool raised = false;
    // The raise takes the model over three frames into the turn. The pour step still has to
    // report, exactly once and by its planned time, because whatever follows a pour waits for that
    // callback.
    out.MoveUp([&] { raised = true; });
    RunSeconds(PourAnimationConfig::Ins()->timeMove);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(raised);
}

// A raise killed by a shake never reports; the shake does, after its 2 x shakeLoop swings.
TEST(WaterSortShake, EightSwingsThenStill) {
    const Ref<Node> node = BuildTube(0);
    TubeModelHandler& handler = *node->Get<TubeModelHandler>();
    bool raised = false;
    handler.MoveUp([&] { raised = true; });
    RunFrames(2);
    bool shaken = false;
    handler.Shake([&] { shaken = true; });
    const PourAnimationConfig& settings = *PourAnimationConfig::Ins();
    // One swing takes a quarter of timeShake, and there are two for each loop. The checks 0.05 s
    // before and after this length pin the end of the shake.
    const float whole = settings.timeShake / 4 * 2 * static_cast<float>(settings.shakeLoop);
    RunSeconds(whole - 0.05f);
    EXPECT_FALSE(shaken);
    EXPECT_NE(handler.model->Parent(), node.Get()) << "it swings under the shake anchor";
    RunSeconds(0.1f);
    EXPECT_TRUE(shaken);
    EXPECT_FALSE(raised);
    EXPECT_EQ(handler.model->Parent(), node.Get());
    EXPECT_NEAR(handler.model->LocalEulerAngles().z, 0, 1e-3);
    ExpectNear(handler.model->LocalPosition(), {0, 0, 0}, "at rest");

    TubeController& tube = *node->Get<TubeController>();
    tube.Shake();
    EXPECT_TRUE(tube.IsShaking());
    RunSeconds(0.1f);
    tube.Shake();
    RunSeconds(0.2f);
    EXPECT_TRUE(tube.IsShaking()) << "a second tap doesn't restart it";
    RunSeconds(0.15f);
    // Counted from the first tap, the shake still runs at 0.3 s and is over at 0.45 s, so other
    // values of timeShake or shakeLoop can break these checks without any change in the code.
    EXPECT_FALSE(tube.IsShaking());
}

TEST(WaterSortPourLine, ColourAndWidth) {
    const Ref<Node> tube = BuildTube(0);
    WaterPourLine& line = *tube->Get<TubeModelHandler>()->pourline;
    const WaterSortConfig* config = WaterSortConfig::Ins();
    line.SetPalette(config, 0);
    line.SetColor(1);
    EXPECT_EQ(line.sprite->GetColor(), config->FindColor(0, 1)->color);
    line.SetColor(9999);
    // An id that the palette lacks gives a clear colour; keeping the last one would let the stream
    // fall in the colour of an earlier pour.
    EXPECT_EQ(line.sprite->GetColor(), Color::Clear());
    const Vec3 before = line.sprite->GetNode().LocalScale();
    line.SetScale(0.05f);
    // Only x changes, as the scale sets the width of the stream; its length has to stay as it was.
    EXPECT_EQ(line.sprite->GetNode().LocalScale(), Vec3(0.05f, before.y, before.z));
    line.Show(true);
    EXPECT_TRUE(line.sprite->GetNode().IsActiveSelf());
}

} // namespace
} // namespace CoreKavo
