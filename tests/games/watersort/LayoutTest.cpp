// Row splits, the places of the tubes, the camera fits and the liquid's layer boundaries.
#include <fmt/format.h>

#include "app/shell/player/UserProperty.h"
#include "engine/render/Screen.h"
#include "games/watersort/board/Backgrounds.h"
#include "games/watersort/board/TubeLayout.h"
#include "games/watersort/rules/ArcLayout.h"
#include "games/watersort/rules/TubeRows.h"
#include "games/watersort/tubes/ShaderTubeControl.h"
#include "games/watersort/tubes/TubeController.h"
#include "games/watersort/tubes/TubeShaderConfig.h"
#include "games/watersort/widgets/SimpleHorizontalLayout.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

// The second argument is the most tubes a row may hold, and the row count is the total divided by
// it, rounded up: 12 tubes need three rows and 16 need four. Totals of zero or less give no rows
// at all.
TEST(WaterSortLayout, DistributeEvensTheRows) {
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {}}, {-3, {}}, {4, {4}}, {7, {3, 4}}, {10, {5, 5}}, {12, {3, 5, 4}}, {14, {5, 4, 5}}, {16, {3, 5, 5, 3}},
    };
    for (const auto& [total, rows] : cases) EXPECT_EQ(Distribute(total, 5), rows) << total;
}

// Compares x and y within a small tolerance; z is not looked at. The assertions guard the indexing
// and the reading of an empty optional, but they leave just this helper, so the calling test goes
// on after a failure.
void ExpectPlaces(const std::vector<std::optional<Vec3>>& places, const std::vector<Vec2>& expected) {
    ASSERT_EQ(places.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        ASSERT_TRUE(places[k]) << k;
        EXPECT_NEAR(places[k]->x, expected[k].x, 1e-5) << k;
        EXPECT_NEAR(places[k]->y, expected[k].y, 1e-5) << k;
    }
}

TEST(WaterSortLayout, RowsAreCentred) {
    RowDistributionDetail split;
    split.rows = {3, 4};
    // Each row is centred on its own. With a step of 2.1, three tubes run from -2.1 to 2.1 and
    // four from -3.15 to 3.15; two rows 5.8 apart stand at 2.9 and -2.9.
    ExpectPlaces(
        PlaceTubes(split, {2.1f, 5.8f}, 7),
        {{-2.1f, 2.9f}, {0, 2.9f}, {2.1f, 2.9f}, {-3.15f, -2.9f}, {-1.05f, -2.9f}, {1.05f, -2.9f}, {3.15f, -2.9f}});
    split.rows = {5};
    ExpectPlaces(PlaceTubes(split, {2.1f, 5.8f}, 5), {{-4.2f, 0}, {-2.1f, 0}, {0, 0}, {2.1f, 0}, {4.2f, 0}});
    // An empty row is skipped; tubes past the split keep their places.
    split.rows = {0, 2};
    // The empty row places no tube but still takes its share of the height: the two tubes stand at
    // y -2, the lower of two rows 4 apart, and not at 0. The split covers two tubes, so the third
    // gets no place.
    const std::vector<std::optional<Vec3>> places = PlaceTubes(split, {2, 4}, 3);
    EXPECT_NEAR(places[0]->x, -1, 1e-5);
    EXPECT_NEAR(places[0]->y, -2, 1e-5);
    EXPECT_FALSE(places[2]);
}

TEST(WaterSortLayout, CameraFits) {
    RowDistributionAsset config;
    RowDistributionDetail split;
    // With no override in the split the size comes from the config's default. The flag picks the
    // vertical offset, 0.75 here and 0 when it is false below, and the last argument is passed on
    // as the camera's z.
    const CameraFit fixed = FitFixed(config, &split, true, -10);
    EXPECT_FLOAT_EQ(fixed.size, 11.25f);
    EXPECT_FLOAT_EQ(fixed.position.y, 0.75f);
    EXPECT_FLOAT_EQ(fixed.position.z, -10);
    split.overrideOrthoSize = 14;
    EXPECT_FLOAT_EQ(FitFixed(config, &split, false, 0).size, 14);
    EXPECT_FLOAT_EQ(FitFixed(config, &split, false, 0).position.y, 0);
    // A board 11 by 9 grows by the padding to 12 by 10.
    const CameraFit measured = FitMeasured(config, {1, 2}, {11, 9}, false, {1080, 1920}, -10);
    // The orthographic size is half the view's height. Half the padded width is 6, which on a 1080
    // by 1920 screen needs 6 * 1920 / 1080, about 10.67, and that outweighs half the padded
    // height, 5.
    EXPECT_NEAR(measured.size, 6.0f * 1920 / 1080, 1e-4);
    EXPECT_FLOAT_EQ(measured.position.x, 1);
    EXPECT_FLOAT_EQ(measured.position.y, 2);
    // Padded, the board is 4 by 30. The width needs about 3.56 and the height 15, so the height
    // decides.
    EXPECT_FLOAT_EQ(FitMeasured(config, {0, 0}, {3, 29}, false, {1080, 1920}, 0).size, 15)
        << "tall boards fit by height";
    EXPECT_FLOAT_EQ(FitMeasured(config, {0, 0}, {1, 1}, false, {1080, 1920}, 0).size, 9) << "never below the least";
}

TEST(WaterSortLayout, LayerBoundariesAreARunningSum) {
    TubeShaderConfig shader;
    // Four layers need five boundaries. The span from -1.68 to 1.4 is 3.08, so one layer is 0.77
    // high and the second boundary lies at -0.91.
    shader.GenerateHeights(4);
    const std::vector<float> expected{-1.68f, -0.91f, -0.14f, 0.63f, 1.4f};
    ASSERT_EQ(shader.heights.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(shader.heights[k], expected[k], 1e-5);
    EXPECT_NEAR(shader.segment, 0.77f, 1e-6);
    // Generating again on the same object replaces the old boundaries instead of adding to them. A
    // single layer takes the whole span.
    shader.GenerateHeights(1);
    ASSERT_EQ(shader.heights.size(), 2u);
    EXPECT_FLOAT_EQ(shader.heights[0], -1.68f);
    EXPECT_NEAR(shader.heights[1], 1.4f, 1e-6);
}

// A camera and a board with its layout, both placed away from the origin so that a test can tell
// whether a call really moved them. The layout starts without tubes, and its board area starts
// inactive.
struct BoardFixture {
    BoardFixture() {
        camera = Build("{name: Cam, at: [4, 4, -10], Camera: {main: true, orthographicSize: 5}}");
        board = Build(R"(
at: [5, 0, 0]
CoreKavo.TubeLayout: {boardIngame: "@Area"}
children: [{name: Area, active: false, BoxCollider: {size: [1, 1, 0.1]}}]
)");
        layout = board->Get<TubeLayout>();
    }
    // The VIP property and the nodes outlive this object, so they are undone here. As a destructor
    // it also runs when a failed assertion leaves the test early.
    ~BoardFixture() {
        UserProperty::Vip.Set(0);
        board->Destroy();
        camera->Destroy();
    }
    // Adds tubes to the list without placing them; they move when the test next calls ApplyLayout.
    void AddTubes(int count) {
        for (int i = 0; i < count; ++i) layout->tubes.push_back(Node::Create("Tube", board));
    }
    Camera& Cam() const { return *camera->Get<Camera>(); }

    Ref<Node> camera;
    Ref<Node> board;
    Ref<TubeLayout> layout;
};

TEST(WaterSortBoardLayout, StandsTheTubesAtOnceThenGlides) {
    BoardFixture f;
    // Even without tubes the layout brings the board from x 5 to the origin. The first placement
    // is not used up by this, so the tubes added next are set down at once instead of gliding.
    f.layout->ApplyLayout();
    EXPECT_EQ(f.board->Position(), Vec3(0, 0, 0));
    EXPECT_TRUE(f.layout->IsFirst()) << "no tubes: not yet placed";

    f.AddTubes(7);
    f.layout->ApplyLayout();
    const std::vector<Vec3> seven = {{-2.1f, 2.9f, 0},   {0, 2.9f, 0},      {2.1f, 2.9f, 0},  {-3.15f, -2.9f, 0},
                                     {-1.05f, -2.9f, 0}, {1.05f, -2.9f, 0}, {3.15f, -2.9f, 0}};
    for (size_t i = 0; i < seven.size(); ++i) {
        EXPECT_NEAR(glm::distance(f.layout->tubes[i]->LocalPosition(), seven[i]), 0, 1e-4) << i;
    }

    // An extra tube: eight stand in rows of four, gliding there.
    f.AddTubes(1);
    f.layout->ApplyLayout();
    // Right after the call the first tube is still at its place in the old row of three; a third
    // of a second later it has reached the outer place of a row of four, 1.5 steps of 2.1 from the
    // centre.
    EXPECT_NEAR(f.layout->tubes[0]->LocalPosition().x, -2.1f, 1e-4);
    RunSeconds(0.35f);
    EXPECT_NEAR(f.layout->tubes[0]->LocalPosition().x, -3.15f, 1e-4);
    EXPECT_NEAR(f.layout->tubes[7]->LocalPosition().y, -2.9f, 1e-4);

    // More tubes than any split knows: a proposed one.
    f.AddTubes(12);
    f.layout->ApplyLayout();
    // Eight and twelve make twenty tubes, which fill four rows of five. The split is checked for
    // null before the next line reads its rows.
    ASSERT_TRUE(f.layout->RowSplit());
    EXPECT_EQ(f.layout->RowSplit()->rows, (std::vector<int>{5, 5, 5, 5}));
    ASSERT_TRUE(f.layout->Geometry());
}

TEST(WaterSortBoardLayout, FitsTheCamera) {
    BoardFixture f;
    f.AddTubes(8);
    // Fixed: the split's size, the offset of a player who sees ads, the camera's own z.
    f.layout->FitCamera();
    EXPECT_FLOAT_EQ(f.Cam().orthographicSize, 11.25f);
    // x moves from 4 to 0 and y to the offset of 0, while z keeps the -10 the camera was built
    // with.
    EXPECT_EQ(f.camera->Position(), Vec3(0, 0, -10));
    // With VIP set the vertical offset becomes 0.75. The property is global, and the fixture's
    // destructor sets it back.
    UserProperty::Vip.Set(1);
    f.layout->FitCameraV3();
    EXPECT_FLOAT_EQ(f.camera->Position().y, 0.75f);

    // Measured: the board area of two rows (11 x 12.8), padded by 1, after this frame's late updates.
    f.layout->fixedCam = false;
    f.layout->FitCamera();
    // The area is switched on for the measurement and off again once that is done, so the fit can
    // be read only after a frame has run.
    EXPECT_TRUE(f.layout->boardIngame->GetNode().IsActiveSelf());
    RunFrames(1);
    EXPECT_FALSE(f.layout->boardIngame->GetNode().IsActiveSelf());
    const float portrait = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    // Half of the padded width of 12 is 6, scaled by the screen's height over its width; a result
    // under 9 is raised to that least size.
    float expected = std::max(9.0f, 6 * portrait);
    if (expected * 2 < 13.8f) expected = 6.9f;
    EXPECT_NEAR(f.Cam().orthographicSize, expected, 1e-4);
    EXPECT_NEAR(f.camera->Position().y, 0.75f, 1e-4);
}

TEST(WaterSortBoardLayout, SlidesInAndOut) {
    BoardFixture f;
    // The width of the visible world: twice the orthographic size gives the height, and the aspect
    // turns it into the width.
    const float width = 2 * f.Cam().orthographicSize * f.Cam().Aspect();
    EXPECT_NEAR(f.layout->GetWidthOutSize(), width, 1e-4);
    f.board->SetLocalScale(0.5f);
    f.layout->ForceOutSide();
    // The board is moved right by one full view width from where it stood, x 5, not from the
    // centre. Its scale is also set back to 1.
    EXPECT_NEAR(f.board->Position().x, 5 + width, 1e-4);
    EXPECT_EQ(f.board->LocalScale(), Vec3(1, 1, 1));

    // A second slide kills the first, whose end never comes.
    int firstEnds = 0;
    int secondEnds = 0;
    f.layout->MoveToPosition({-3, 0, 0}, [&firstEnds] { ++firstEnds; });
    RunSeconds(0.2f);
    f.layout->MoveToPosition({0, 0, 0}, [&secondEnds] { ++secondEnds; });
    // The wait is counted from the second call: at 0.45 seconds the slide is still running and by
    // 0.55 it has ended. The first slide would have finished by then too, so its count of 0 shows
    // that it was dropped.
    RunSeconds(0.45f);
    EXPECT_EQ(secondEnds, 0) << "it lasts moveDuration";
    RunSeconds(0.1f);
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(secondEnds, 1);
    EXPECT_NEAR(glm::length(f.board->Position()), 0, 1e-4);

    f.board->SetLocalPosition({2, 2, 0});
    // No frame runs before the check, so centring is immediate and not a slide.
    f.layout->ForceCenter();
    EXPECT_EQ(f.board->LocalPosition(), Vec3(0, 0, 0));
}

TEST(WaterSortBoardLayout, BackgroundsFollowTheCameraWhenMade) {
    BoardFixture f;
    // The fixture's camera has size 5, so the view is 10 high and stands around (4, 4).
    const float w = 2 * 5 * f.Cam().Aspect();
    struct Case {
        const char* anchor;
        Vec3 at;
    };
    // An anchor picks the middle of the view or of one edge, and yOffset is then added. Top is 4 +
    // 5 + 0.5 = 9.5 and Bottom 4 - 5 + 0.5 = -0.5. The node's own position of 9, 9, 3 is replaced,
    // z included.
    for (const Case& c : {Case{"Center", {4, 4.5f, 0}}, Case{"Top", {4, 9.5f, 0}}, Case{"Bottom", {4, -0.5f, 0}},
                          Case{"Left", {4 - w / 2, 4.5f, 0}}, Case{"Right", {4 + w / 2, 4.5f, 0}}}) {
        const Ref<Node> node = Build(
            fmt::format("{{at: [9, 9, 3], CoreKavo.BackgroundAutoAlign: {{anchor: {}, yOffset: 0.5}}}}", c.anchor));
        EXPECT_NEAR(glm::distance(node->Position(), c.at), 0, 1e-4) << c.anchor;
        node->Destroy();
    }

    const Ref<Node> ratio = Build("{CoreKavo.CameraRatioScaler: {baseCameraSize: 10, baseScale: [2, 4, 1]}}");
    // The scale follows the camera's size against the base size: 5 / 10 halves all three axes of
    // baseScale.
    EXPECT_EQ(ratio->LocalScale(), Vec3(1, 2, 0.5f));

    // Covers the view with padding, on the sprite's own size, whichever way is short.
    const Ref<Node> cover = Build(
        "{Image: {sprite: kit/white}, CoreKavo.BackgroundAutoScaler: {scaleMultiplier: 2, paddingTop: 1, "
        "paddingBottom: 1}}");
    const Vec2 sprite = cover->Get<Image>()->NativeSize();
    ASSERT_GT(sprite.x, 0);
    // The height to cover is 10 plus a padding of 1 above and below, so 12. Taking the larger of
    // the two ratios covers both directions without stretching the sprite, and scaleMultiplier
    // then doubles it.
    const float s = 2 * std::max(w / sprite.x, 12 / sprite.y);
    EXPECT_NEAR(cover->LocalScale().x, s, 1e-4);
    EXPECT_NEAR(cover->LocalScale().y, s, 1e-4);
    EXPECT_FLOAT_EQ(cover->LocalScale().z, 1);
}

} // namespace
} // namespace CoreKavo

namespace CoreKavo {
namespace {

TEST(WaterSortArc, ThreeAndOne) {
    // Three children stand 3.5 apart around the centre. The outer two stay at height 0 and the
    // middle one rises to the full arc height of 2.
    const std::vector<Vec3> three = ArcPlaces(3, 3.5f, 2, 0.5f, false);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_FLOAT_EQ(three[0].x, -3.5f);
    EXPECT_FLOAT_EQ(three[0].y, 0);
    EXPECT_FLOAT_EQ(three[1].x, 0);
    EXPECT_FLOAT_EQ(three[1].y, 2);
    EXPECT_FLOAT_EQ(three[2].x, 3.5f);
    EXPECT_FLOAT_EQ(three[2].y, 0);
    // A single child divides nothing by nothing: it stands at the top.
    const std::vector<Vec3> one = ArcPlaces(1, 3.5f, 2, 0.5f, false);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FLOAT_EQ(one[0].x, 0);
    EXPECT_FLOAT_EQ(one[0].y, 2);
    // The last argument turns the arc upside down, so the top becomes -2.
    EXPECT_FLOAT_EQ(ArcPlaces(1, 3.5f, 2, 0.5f, true)[0].y, -2);
    // Sharpness 0.5 squares the distance: halfway out stands three quarters up.
    EXPECT_FLOAT_EQ(ArcPlaces(5, 1, 1, 0.5f, false)[1].y, 0.75f);
    EXPECT_TRUE(ArcPlaces(0, 1, 1, 0.5f, false).empty());
}

TEST(WaterSortArc, TheComponentPlacesItsChildren) {
    const Ref<Node> row = Build(R"(
CoreKavo.SimpleHorizontalLayout: {spacing: 2, arcHeight: 1}
children: [{name: A}, {name: B}, {name: C}]
)");
    // The same arithmetic through the component: with a spacing of 2 the first of three stands at
    // x -2, and the middle one at the arc height of 1.
    row->Get<SimpleHorizontalLayout>()->ApplyLayout();
    EXPECT_FLOAT_EQ(row->FindChild("A")->LocalPosition().x, -2);
    EXPECT_FLOAT_EQ(row->FindChild("B")->LocalPosition().y, 1);
}

} // namespace
} // namespace CoreKavo

namespace CoreKavo {
namespace {

TEST(WaterSortShaderControl, FeedsTheAbsoluteTiltToPropertiesItsMaterialHas) {
    const Ref<Node> node = Build("{Image: {sprite: kit/white}, CoreKavo.ShaderTubeControl: {useElip: true}}");
    ShaderTubeControl& control = *node->Get<ShaderTubeControl>();
    {
        const LogCapture log;
        // The control works in its frame update, and without a held material it logs a message
        // instead of failing.
        RunFrames(1);
        EXPECT_TRUE(log.Has("Không có material!")) << "nothing held yet";
    }
    control.UpdateMaterialReference();
    Material& material = *control.GetMaterial();
    // The addresses are compared because the control must hold the image's own material itself;
    // values written to a copy would not reach the image.
    EXPECT_EQ(&material, &node->Get<Image>()->OwnMaterial());
    control.ApplySettings();
    EXPECT_FALSE(material.Has("_UseElip")) << "a property the material lacks is left alone";
    // Setting the two properties by hand makes the material have them, so the next ApplySettings
    // writes useElip as 1.
    material.SetFloat("_AngleTube", 0);
    material.SetFloat("_UseElip", 0);
    control.ApplySettings();
    EXPECT_FLOAT_EQ(material.GetFloat("_UseElip"), 1);
    // The tilt is the size of the signed angle: 200 degrees is the same turn as -160, so 160 is
    // expected, and -30 gives 30.
    for (const auto& [z, expected] : {std::pair{30.0f, 30.0f}, std::pair{-30.0f, 30.0f}, std::pair{200.0f, 160.0f}}) {
        node->SetLocalEulerAngles({0, 0, z});
        // The angle is handed over during the frame update, so a frame has to run after the turn.
        RunFrames(1);
        EXPECT_NEAR(material.GetFloat("_AngleTube"), expected, 1e-3) << z;
    }
}

} // namespace
} // namespace CoreKavo
