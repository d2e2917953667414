// Fitting to the screen: the nearest reference shape, ties to the later entry, a width of 0 read as square; the level
// start's zoom from the offset down to the mode's size.
#include <cmath>

#include "engine/core/maths/Numbers.h"
#include "engine/render/Camera.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/shell/ScreenFit.h"
#include "tests/support/Harness.h"

namespace tilematch::screenfit {
namespace {

CanvasRatioData Entry(float w, float h, float match) {
    CanvasRatioData data;
    data.cameraWH = {w, h};
    data.whRatio = match;
    return data;
}

TEST(TileMatchScreenFit, TheNearestShapeWinsAndATieGoesToTheLaterEntry) {
    const std::vector<CanvasRatioData> list{Entry(9, 16, 0.1f), Entry(9, 20, 0.2f), Entry(3, 4, 0.3f),
                                            Entry(6, 8, 0.4f), Entry(0, 5, 0.5f)};
    const struct {
        float ratio;
        float chosen;
    } cases[] = {
        {9.0f / 19.5f, 0.2f}, // 9:19.5 lies nearer 9:20 than 9:16
        {0.56f, 0.1f},
        {0.75f, 0.4f}, // 3:4 and 6:8 tie: the later
        {1.2f, 0.5f},  // a width of 0 counts as square
    };
    for (const auto& c : cases) {
        const CanvasRatioData* near = FindMatchRatioData(list, c.ratio);
        ASSERT_TRUE(near) << c.ratio;
        EXPECT_FLOAT_EQ(near->whRatio, c.chosen) << c.ratio;
    }
    EXPECT_EQ(FindMatchRatioData(std::vector<CanvasRatioData>{}, 0.5f), nullptr);
    EXPECT_EQ(list[0].Name(), "9 : 16");
}

TEST(TileMatchScreenFit, TheLevelStartZoomsFromTheOffsetToTheModesSizeAndEndsOnIt) {
    EXPECT_FLOAT_EQ(ZoomSize(13, 11, 0, 0.5f), 13);
    EXPECT_FLOAT_EQ(ZoomSize(13, 11, 0.25f, 0.5f), 12);
    EXPECT_FLOAT_EQ(ZoomSize(13, 11, 0.6f, 0.5f), 11);
    EXPECT_FLOAT_EQ(ZoomSize(13, 11, 0, 0), 11);

    // The triple mode's camera takes its size when the component is made, and zooms from 2 more.
    const Ref<Node> node = Build(
        "{name: Camera, Camera: {orthographicSize: 4}, Match3.DetectResolution: "
        "{startOffset: 2, timeAnimation: 0.5}}");
    const Ref<Camera> camera = node->Get<Camera>();
    const Ref<Match3::DetectResolution> zoom = node->Get<Match3::DetectResolution>();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 11.5f);
    StartRoutine(zoom.Get(), zoom->Zoom());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 13.5f);
    RunSeconds(0.25f);
    EXPECT_NEAR(camera->orthographicSize, 12.5f, 0.1f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 11.5f);
}

TEST(TileMatchScreenFit, APerspectiveCameraZoomsItsViewByTheSameShareBackToTheViewItWasFittedTo) {
    const Ref<Node> node = Build(
        "{name: Camera, Camera: {orthographic: false, fieldOfView: 40}, Ziriz2.DetectResolution: "
        "{startOffset: 2, timeAnimation: 0.5}}");
    const Ref<Camera> camera = node->Get<Camera>();
    const Ref<Ziriz2::DetectResolution> zoom = node->Get<Ziriz2::DetectResolution>();
    // Fitted to a narrow screen after it was made.
    camera->fieldOfView = 44;
    StartRoutine(zoom.Get(), zoom->Zoom());
    const float wide = 2 * std::atan(std::tan(22 * DegreesToRadians) * 13 / 11) * RadiansToDegrees;
    EXPECT_NEAR(camera->fieldOfView, wide, 0.01f);
    RunSeconds(0.25f);
    EXPECT_GT(camera->fieldOfView, 44);
    EXPECT_LT(camera->fieldOfView, wide);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 44);
}

} // namespace
} // namespace tilematch::screenfit
