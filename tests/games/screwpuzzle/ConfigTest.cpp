// The shipped settings: the three play modes' ladders, the timings, the shapes, materials and boosters.
#include <chrono>
#include <thread>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/physics/SpriteOutline2D.h"
#include "engine/scene/Scenes.h"
#include "games/screwpuzzle/board/StageBoard.h"
#include "games/screwpuzzle/config/Constant.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

TEST(HZConfig, ThreePlayModesClimbTheirOwnLadders) {
    const HZConfig* config = HZConfig::Ins();
    ASSERT_TRUE(config && config->playModeGeneralConfig);
    struct Case {
        int id;
        PlayModeRequirement requirement;
        size_t rungs;
        int64_t first, top;
        std::vector<int> checkpoints;
        int boosters;
    };
    // In order: id, requirement, number of rungs, cash on the first and the top rung, checkpoint
    // rungs, boosters. A change to a shipped ladder has to be made here as well.
    for (const Case& c : {Case{0, PlayModeRequirement::FREE, 10, 1'000, 100'000, {4, 8}, 1},
                          Case{1, PlayModeRequirement::ADS, 12, 5'000, 1'000'000, {4, 8}, 2},
                          Case{2, PlayModeRequirement::IAP, 15, 20'000, 10'000'000, {5, 10}, 3}}) {
        const PlayModeConfig* mode = config->GetPlayModeConfig(c.id);
        ASSERT_TRUE(mode) << c.id;
        EXPECT_EQ(mode->requirement, c.requirement);
        // The modes stand in the config in the order of their ids, so id and index are the same
        // number.
        EXPECT_EQ(config->GetPlayModeConfigIdx(c.id), c.id);
        EXPECT_EQ(mode->nBooster, c.boosters);
        const std::vector<WinStreakStepConfig>& steps = mode->winStreakConfig.steps;
        ASSERT_EQ(steps.size(), c.rungs);
        EXPECT_EQ(steps.front().cash, c.first);
        EXPECT_EQ(steps.back().cash, c.top);
        std::vector<int> checkpoints;
        for (size_t i = 0; i < steps.size(); ++i) {
            // Checkpoints are compared as rung numbers from 1: {4, 8} means steps[3] and steps[7].
            if (steps[i].isCheckpoint) checkpoints.push_back(static_cast<int>(i) + 1);
            if (i > 0) EXPECT_GT(steps[i].cash, steps[i - 1].cash);
            // The cash must also fit a signed 32-bit integer; the highest prize here, 10,000,000,
            // is far below that limit of about 2.1 billion.
            EXPECT_LE(steps[i].cash, std::numeric_limits<int32_t>::max());
        }
        EXPECT_EQ(checkpoints, c.checkpoints);
        // Each checkpoint needs a start time of its own; spare entries are allowed.
        EXPECT_GE(mode->winStreakCheckpointStartTimes.size(), checkpoints.size());
    }
    if (const PlayModeConfig* iap = config->GetPlayModeConfig(PlayModeRequirement::IAP))
        EXPECT_GE(iap->iapPackageId, 0);
    // The capture has to exist before the lookup to catch its message. An unknown id gives null
    // and a log line, not some default mode.
    const LogCapture log;
    EXPECT_EQ(config->GetPlayModeConfig(7), nullptr);
    EXPECT_TRUE(log.Has("Play Mode Config with play mode ID 7 is not found."));
}

// The level list reads a level's stages from the content only when they are first asked for, and then reads what the
// level file holds: each stage as the file's value reads it, whatever was asked for before.
TEST(HZConfig, ALevelsStagesAreReadWhenFirstAskedForAsTheFileHoldsThem) {
    const HZConfig* config = HZConfig::Ins();
    ASSERT_TRUE(config && config->GetLevelGeneralConfig());
    const Document* file = Content::FindByName("HZLevelGeneralConfig", "asset");
    ASSERT_TRUE(file);
    const Value& levels = file->Root()["levels"];
    ASSERT_EQ(levels.Items().size(), static_cast<size_t>(config->LevelCount()));
    // The last level goes first, then the first two and the middle one, so a reader that relies on
    // going through the levels in order would fail.
    for (const int level : {config->LevelCount(), 1, 2, config->LevelCount() / 2}) {
        // GetStageConfig counts levels and stages from 1, the file's lists from 0, hence the - 1
        // here and for the stage below.
        const Value& stages = levels.Items()[static_cast<size_t>(level - 1)]["levels"];
        ASSERT_EQ(stages.Items().size(), 2u) << level;
        for (int stage = 1; stage <= 2; ++stage) {
            const ChildLevelConfig* read = config->GetStageConfig(level, stage);
            ASSERT_TRUE(read) << level;
            // The file's value goes through ChildLevelConfig and back too, so both texts carry the
            // same fields in the same form and can be compared as strings.
            const auto expected = FromValue<ChildLevelConfig>(stages.Items()[static_cast<size_t>(stage - 1)]);
            EXPECT_EQ(ToValue(*read).ToJson(), ToValue(expected).ToJson()) << level << "-" << stage;
        }
    }
}

// The mode's scene starts unpacking the level list off the frame, before anything reads it; and the plate shapes
// traced off the frame behind the ladder are those that a stage would trace in its own frame.
TEST(HZConfig, TheLevelListAndThePlateShapesAreReadOffTheFrameAsTheyStand) {
    // The list must still be packed at this point, or the wait below would pass without Prepare
    // having done anything.
    ASSERT_FALSE(Resources::IsUnpacked(Constant::LevelListPath));
    Scenes::Prepare("OrdoVantle");
    // Waits at least 10 s in all, in naps of 10 ms, and then lets the check below fail instead of
    // hanging.
    for (int tries = 0; tries < 1000 && !Resources::IsUnpacked(Constant::LevelListPath); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(Resources::IsUnpacked(Constant::LevelListPath));
    const HZConfig* config = HZConfig::Ins();
    ASSERT_TRUE(config && config->GetLevelGeneralConfig() && config->blockGeneralConfig);
    EXPECT_EQ(config->LevelCount(), 150);

    // Has to run before SpriteOutline is first asked, so that the outlines compared are the ones
    // traced ahead; TraceOutline then works each one out afresh from the bitmap.
    StageBoard::TraceShapesAhead(*config);
    for (const BlockConfig& shape : config->blockGeneralConfig->blocks) {
        const Sprite& sprite = shape.shapeSprite;
        EXPECT_EQ(SpriteOutline(sprite), TraceOutline(sprite.ToBitmap(), sprite.Size())) << shape.shapeSpriteName;
    }
}

// Levels played one after another keep only the stages of the one in play, and the level list's document does not
// stay unpacked for them; one played again is read as it was.
TEST(HZConfig, OnlyTheLevelInPlayHoldsItsStages) {
    const HZConfig* config = HZConfig::Ins();
    ASSERT_TRUE(config && config->GetStageConfig(1, 1));
    // Reading a stage needs the document, so this checks that it was packed again afterwards.
    EXPECT_FALSE(Content::FindByName("HZLevelGeneralConfig", "asset")->IsUnpacked());
    // Kept as text and not as a pointer, since level 1's stages are let go once other levels are
    // read.
    const std::string first = ToValue(*config->GetStageConfig(1, 1)).ToJson();
    ASSERT_TRUE(config->GetStageConfig(2, 2));
    // Measured with level 2 already read, so one level's stages are part of the baseline. The 148
    // levels from 3 to 150 may then add less than 64 KB together, about 440 bytes each, which
    // leaves no room for keeping them.
    const std::size_t before = HeapBytes();
    for (int level = 3; level <= config->LevelCount(); ++level) ASSERT_TRUE(config->GetStageConfig(level, 2)) << level;
    EXPECT_LT(HeapBytes(), before + 64 * 1024) << "every level played keeps its stages";
    EXPECT_EQ(ToValue(*config->GetStageConfig(1, 1)).ToJson(), first);
}

TEST(HZConfig, TimingsShapesMaterialsAndBoosters) {
    EXPECT_EQ(Constant::DeadTime(), 10);
    EXPECT_EQ(Constant::DeadTimeCd(), 3);
    EXPECT_EQ(Constant::NStages(), 2);
    // These four need only be above zero, so they can be tuned without touching the test.
    for (float time : {Constant::ScrewAssembleAnimTime(), Constant::ScrewLoosenAnimTime(),
                       Constant::ScrewTranslatingTime(), Constant::ScrewLoosenY()}) {
        EXPECT_GT(time, 0);
    }
    const HZConfig* config = HZConfig::Ins();
    ASSERT_TRUE(config && config->blockGeneralConfig);
    EXPECT_GE(config->blockGeneralConfig->blocks.size(), 8u);
    // Some shapes are concave: their outline fills clearly less than its box.
    int concave = 0;
    for (const BlockConfig& shape : config->blockGeneralConfig->blocks) {
        ASSERT_TRUE(shape.shapeSprite) << shape.shapeSpriteName;
        const std::vector<Path2D>& outline = SpriteOutline(shape.shapeSprite);
        // Each shape must trace to a single path, because the area below is taken from outline[0]
        // alone.
        ASSERT_EQ(outline.size(), 1u) << shape.shapeSpriteName;
        float area = 0;
        // The corners start far outside any shape and the wrong way round, so the first point sets
        // both.
        Vec2 low(1e9f), high(-1e9f);
        for (size_t i = 0; i < outline[0].size(); ++i) {
            const Vec2 a = outline[0][i];
            // The index wraps, so the last point joins the first and the outline is closed.
            const Vec2 b = outline[0][(i + 1) % outline[0].size()];
            // The cross products add up to twice the area, with a sign that depends on the
            // winding; hence the abs and the half below.
            area += a.x * b.y - b.x * a.y;
            low = glm::min(low, a);
            high = glm::max(high, a);
        }
        // An L in a 2 by 2 box with a 1 by 1 corner missing sums to 6, so its area is 3, under 0.8
        // * 4 = 3.2, and it counts. A rectangle fills its box and does not.
        if (std::abs(area) / 2 < 0.8f * (high.x - low.x) * (high.y - low.y)) ++concave;
    }
    EXPECT_GE(concave, 4);
    ASSERT_EQ(config->blockGeneralConfig->materialTextures.size(), 5u);
    // The default material is the first in the list, so reordering the textures changes it.
    EXPECT_EQ(config->GetDefaultBlockMaterial(), config->blockGeneralConfig->materialTextures[0].texture);
    // The cast relies on the booster types running from 0 without gaps; a type added without a
    // config fails here.
    for (int type = 0; type < kBoosterTypes; ++type) {
        EXPECT_TRUE(config->GetBoosterConfig(static_cast<BoosterType>(type))) << type;
    }
}

TEST(HZConfig, TutorialsAndTheirStepsAreFoundByName) {
    struct Case {
        const char* tutorial;
        const char* step;
        std::pair<int, int> ids;
    };
    // The pair is tutorial id, then step id, with -1 for what is not found. A step is looked up
    // only within its tutorial: LadderIntro is 3701 under hz_win_streak, but under hz_tap_screw
    // only the tutorial's 3710 is found. An unknown tutorial gives -1 for both, even with a step
    // name that exists elsewhere.
    for (const Case& c :
         {Case{"hz_tap_screw", "TapHole", {3710, 3712}}, Case{"hz_tap_screw", "LadderIntro", {3710, -1}},
          Case{"hz_win_streak", "LadderIntro", {3700, 3701}}, Case{"hz_none", "TapHole", {-1, -1}}}) {
        EXPECT_EQ(HZConfig::GetTutorialId(c.tutorial, c.step), c.ids) << c.tutorial << " " << c.step;
        // Without a step the call gives the tutorial's id alone, again -1 for an unknown name.
        EXPECT_EQ(HZConfig::GetTutorialId(c.tutorial), c.ids.first) << c.tutorial;
    }
}

} // namespace
} // namespace HZ
