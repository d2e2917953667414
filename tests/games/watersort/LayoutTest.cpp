// Row splits, the places of the tubes, the camera fits and the liquid's layer boundaries.
#include "games/watersort/rules/ArcLayout.h"
#include "games/watersort/rules/TubeRows.h"
#include "games/watersort/tubes/TubeController.h"
#include "games/watersort/tubes/TubeShaderConfig.h"
#include "games/watersort/widgets/SimpleHorizontalLayout.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

TEST(WaterSortLayout, DistributeEvensTheRows) {
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {}}, {-3, {}}, {4, {4}}, {7, {3, 4}}, {10, {5, 5}}, {12, {3, 5, 4}}, {14, {5, 4, 5}}, {16, {3, 5, 5, 3}},
    };
    for (const auto& [total, rows] : cases) EXPECT_EQ(Distribute(total, 5), rows) << total;
}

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
    ExpectPlaces(
        PlaceTubes(split, {2.1f, 5.8f}, 7),
        {{-2.1f, 2.9f}, {0, 2.9f}, {2.1f, 2.9f}, {-3.15f, -2.9f}, {-1.05f, -2.9f}, {1.05f, -2.9f}, {3.15f, -2.9f}});
    split.rows = {5};
    ExpectPlaces(PlaceTubes(split, {2.1f, 5.8f}, 5), {{-4.2f, 0}, {-2.1f, 0}, {0, 0}, {2.1f, 0}, {4.2f, 0}});
    // An empty row is skipped; tubes past the split keep their places.
    split.rows = {0, 2};
    const std::vector<std::optional<Vec3>> places = PlaceTubes(split, {2, 4}, 3);
    EXPECT_NEAR(places[0]->x, -1, 1e-5);
    EXPECT_NEAR(places[0]->y, -2, 1e-5);
    EXPECT_FALSE(places[2]);
}

TEST(WaterSortLayout, CameraFits) {
    RowDistributionAsset config;
    RowDistributionDetail split;
    const CameraFit fixed = FitFixed(config, &split, true, -10);
    EXPECT_FLOAT_EQ(fixed.size, 11.25f);
    EXPECT_FLOAT_EQ(fixed.position.y, 0.75f);
    EXPECT_FLOAT_EQ(fixed.position.z, -10);
    split.overrideOrthoSize = 14;
    EXPECT_FLOAT_EQ(FitFixed(config, &split, false, 0).size, 14);
    EXPECT_FLOAT_EQ(FitFixed(config, &split, false, 0).position.y, 0);
    // A board 11 by 9 grows by the padding to 12 by 10.
    const CameraFit measured = FitMeasured(config, {1, 2}, {11, 9}, false, {1080, 1920}, -10);
    EXPECT_NEAR(measured.size, 6.0f * 1920 / 1080, 1e-4);
    EXPECT_FLOAT_EQ(measured.position.x, 1);
    EXPECT_FLOAT_EQ(measured.position.y, 2);
    EXPECT_FLOAT_EQ(FitMeasured(config, {0, 0}, {3, 29}, false, {1080, 1920}, 0).size, 15)
        << "tall boards fit by height";
    EXPECT_FLOAT_EQ(FitMeasured(config, {0, 0}, {1, 1}, false, {1080, 1920}, 0).size, 9) << "never below the least";
}

TEST(WaterSortLayout, LayerBoundariesAreARunningSum) {
    TubeShaderConfig shader;
    shader.GenerateHeights(4);
    const std::vector<float> expected{-1.68f, -0.91f, -0.14f, 0.63f, 1.4f};
    ASSERT_EQ(shader.heights.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(shader.heights[k], expected[k], 1e-5);
    EXPECT_NEAR(shader.segment, 0.77f, 1e-6);
    shader.GenerateHeights(1);
    ASSERT_EQ(shader.heights.size(), 2u);
    EXPECT_FLOAT_EQ(shader.heights[0], -1.68f);
    EXPECT_NEAR(shader.heights[1], 1.4f, 1e-6);
}

} // namespace
} // namespace CoreKavo

namespace CoreKavo {
namespace {

TEST(WaterSortArc, ThreeAndOne) {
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
    row->Get<SimpleHorizontalLayout>()->ApplyLayout();
    EXPECT_FLOAT_EQ(row->FindChild("A")->LocalPosition().x, -2);
    EXPECT_FLOAT_EQ(row->FindChild("B")->LocalPosition().y, 1);
}

} // namespace
} // namespace CoreKavo

namespace CoreKavo {
namespace {

TEST(WaterSortShake, EightSwingsThenStill) {
    const Ref<Node> node = Build("CoreKavo.TubeController: {}");
    TubeController& tube = *node->Get<TubeController>();
    tube.Shake();
    EXPECT_TRUE(tube.IsShaking());
    RunSeconds(0.1f);
    tube.Shake();
    RunSeconds(0.2f);
    EXPECT_TRUE(tube.IsShaking()) << "a second tap doesn't restart it";
    RunSeconds(0.15f);
    EXPECT_FALSE(tube.IsShaking());
    EXPECT_NEAR(node->LocalEulerAngles().z, 0, 1e-3);
}

} // namespace
} // namespace CoreKavo
