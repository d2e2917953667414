// The level files and the converter between them and the stage records.
#include "engine/core/Files.h"
#include "games/screwpuzzle/config/JSONConverter.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

namespace fs = std::filesystem;

// Two shapes whose ids, names and sprite names all differ, so a lookup by the wrong one shows. Bar
// stands first on purpose: it is what GetBlock falls back to for an unknown id. stagesPerLevel
// sets how stages are numbered on import and export.
HZConfig Settings(int stagesPerLevel) {
    HZConfig config;
    config.blockGeneralConfig = std::make_shared<BlockGeneralConfig>();
    BlockConfig bar;
    bar.id = 4;
    bar.name = "Bar";
    bar.shapeSpriteName = "bar";
    BlockConfig hook;
    hook.id = 9;
    hook.name = "Hook";
    hook.shapeSpriteName = "hook";
    config.blockGeneralConfig->blocks = {bar, hook};
    config.SetLevelGeneralConfig(std::make_shared<LevelGeneralConfig>());
    config.EditLevelGeneralConfig()->nChildrenLevels = stagesPerLevel;
    return config;
}

// A stage with values unlike the defaults, so a member lost on the round trip is noticed. The
// first hole has a rotation and a key, the second has both flags set, the third has neither.
ChildLevelConfig AStage(int idx, float cameraSize) {
    ChildLevelConfig stage;
    stage.SetIdx(idx);
    stage.cameraSize = cameraSize;
    stage.time = 90;
    stage.nAdsHoles = 2;
    stage.holes = {{{-1, 0.5f}, 15, true, false, {2, {0.25f, -0.5f}}},
                   {{1, 0.5f}, 0, true, true, {}},
                   {{0, 3}, 0, false, false, {}}};
    LevelBlockConfig block;
    block.name = "Hook";
    block.blockId = 9;
    block.layer = 1;
    block.type = 3;
    block.pos = {0, 0.5f};
    block.size = {2.5f, 1};
    block.scale = {-1, 1};
    block.rot = 30;
    block.holes = {{-1, 0}, {1, 0}};
    stage.blocks = {block};
    return stage;
}

// The level folder, emptied.
fs::path Fresh() {
    const fs::path folder = JSONConverter::LevelFolder(TestFolder());
    // Removing a folder that does not exist is no error, so a first run passes too. The folder is
    // not made again here; whatever writes next has to create it.
    fs::remove_all(folder);
    return folder;
}

// The name comes with its extension and the text goes in as it is, so a test can write wrong names
// and broken JSON.
void WriteLevel(const std::string& name, const std::string& text) {
    ReplaceFile(JSONConverter::LevelFolder(TestFolder()) / name, text);
}

TEST(Converter, ExportThenImportGivesTheStageBack) {
    const HZConfig config = Settings(2);
    Fresh();
    std::string error;
    ASSERT_TRUE(JSONConverter::ExportLevelConfig(TestFolder(), AStage(1, 7.5f), 1, config, error)) << error;
    const std::optional<ChildLevelConfig> back =
        JSONConverter::ImportLevelConfig(TestFolder(), 1, "Level_1.bytes", config, error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(error.empty());
    const ChildLevelConfig original = AStage(1, 7.5f);
    EXPECT_EQ(back->GetIdx(), 1);
    // AStage leaves the name unset; the import makes it from the stage's number.
    EXPECT_EQ(back->name, "1");
    EXPECT_EQ(back->cameraSize, 7.5f);
    // The files carry no time limit and no ad holes.
    EXPECT_EQ(back->time, 300);
    EXPECT_EQ(back->nAdsHoles, 0);
    ASSERT_EQ(back->holes.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back->holes[i].pos, original.holes[i].pos);
        EXPECT_EQ(back->holes[i].rot, original.holes[i].rot);
        EXPECT_EQ(back->holes[i].haveScrew, original.holes[i].haveScrew);
        EXPECT_EQ(back->holes[i].needUnlockByAds, original.holes[i].needUnlockByAds);
        EXPECT_EQ(back->holes[i].key.type, original.holes[i].key.type);
        EXPECT_EQ(back->holes[i].key.pos, original.holes[i].key.pos);
    }
    ASSERT_EQ(back->blocks.size(), 1u);
    const LevelBlockConfig& block = back->blocks[0];
    // The file names the shape by its sprite, "hook"; the import looks that up in the settings to
    // get back id 9 and the name "Hook".
    EXPECT_EQ(block.blockId, 9);
    EXPECT_EQ(block.name, "Hook");
    EXPECT_EQ(block.layer, 1);
    EXPECT_EQ(block.type, 3);
    EXPECT_EQ(block.pos, Vec2(0, 0.5f));
    EXPECT_EQ(block.size, Vec2(2.5f, 1));
    EXPECT_EQ(block.scale, Vec2(-1, 1));
    EXPECT_EQ(block.rot, 30);
    EXPECT_EQ(block.holes, original.blocks[0].holes);
    // Members by the file format's names: vectors as x and y, the index lists.
    const std::string text = *ReadFile(JSONConverter::LevelFolder(TestFolder()) / "Level_1.bytes");
    EXPECT_THAT(text, testing::HasSubstr("\"x\""));
    EXPECT_THAT(text, testing::HasSubstr("\"screwIndexs\""));
    // The match is case-sensitive, so this is the sprite name and not the record's "Hook".
    EXPECT_THAT(text, testing::HasSubstr("\"hook\""));
    // The order of the members counts as well. A missing cameraSize would give npos, the largest
    // position, and fail here.
    EXPECT_LT(text.find("cameraSize"), text.find("rewardIndexs"));
}

TEST(Converter, FilesImportByNumberWithStagesCountedPerLevel) {
    for (const int perLevel : {3, 2}) {
        const HZConfig config = Settings(perLevel);
        Fresh();
        // Written out of order, with 10 among them because as text "Level_10" sorts before
        // "Level_2". The camera size repeats the file's number, so the order of the result can be
        // read from it.
        for (const auto& [number, camera] : {std::pair{2, 2.0f}, {10, 10.0f}, {1, 1.0f}}) {
            WriteLevel(JSONConverter::LevelFileName(number) + ".bytes",
                       JSONConverter::ToJson({camera, {}, {}, {}, {}}));
        }
        // Skipped: a number that is not all digits, another extension.
        WriteLevel("Level_3a.bytes", "{}");
        WriteLevel("Level_4.json", "{}");
        // This one does count: neither the prefix nor the extension is matched by case.
        WriteLevel("level_5.BYTES", JSONConverter::ToJson({5, {}, {}, {}, {}}));
        std::string error;
        const auto stages = JSONConverter::ImportAllLevelConfigs(TestFolder(), config, error);
        ASSERT_TRUE(stages);
        EXPECT_TRUE(error.empty()) << error;
        ASSERT_EQ(stages->size(), 4u);
        std::vector<float> cameras;
        std::vector<int> numbers;
        for (const auto& stage : *stages) {
            ASSERT_TRUE(stage);
            cameras.push_back(stage->cameraSize);
            numbers.push_back(stage->GetIdx());
        }
        EXPECT_EQ(cameras, (std::vector<float>{1, 2, 5, 10}));
        // A stage's idx comes from its place in the sorted list, not from its file number: place %
        // perLevel + 1. Level_10 is at place 3, which gives 3 % 3 + 1 = 1 with three stages a
        // level and 3 % 2 + 1 = 2 with two.
        EXPECT_EQ(numbers, perLevel == 3 ? (std::vector<int>{1, 2, 3, 1}) : (std::vector<int>{1, 2, 1, 2}));
    }
}

// A stage whose shape no setting holds leaves its place empty and the last file's error; a file that is no level's
// JSON, or names a hole it lacks, fails the whole import without an error.
TEST(Converter, AnUnknownShapeLeavesItsPlaceAndABrokenFileFailsTheImport) {
    const HZConfig config = Settings(2);
    Fresh();
    JSONLevelConfig unknown;
    unknown.blocks.push_back({});
    unknown.blocks[0].name = "star";
    JSONLevelConfig outside;
    outside.holes.resize(2);
    // Two holes make 0 and 1 the valid indexes; 5 lies outside.
    outside.screwIndexs = {0, 5};
    WriteLevel("Level_1.bytes", JSONConverter::ToJson(unknown));
    WriteLevel("Level_2.bytes", JSONConverter::ToJson({3, {}, {}, {}, {}}));
    std::string error;
    auto stages = JSONConverter::ImportAllLevelConfigs(TestFolder(), config, error);
    ASSERT_TRUE(stages);
    ASSERT_EQ(stages->size(), 2u);
    EXPECT_FALSE((*stages)[0]);
    EXPECT_TRUE((*stages)[1]);
    EXPECT_TRUE(error.empty()) << "the last file's error is " << error;
    // Now the file with the unknown shape is the last one read, so its error is what remains,
    // while the import still returns its list.
    WriteLevel("Level_3.bytes", JSONConverter::ToJson(unknown));
    stages = JSONConverter::ImportAllLevelConfigs(TestFolder(), config, error);
    ASSERT_TRUE(stages);
    EXPECT_EQ(error, "Cannot find block config with shape sprite named star");
    // Both texts go to the same file, the second over the first. The cut-off JSON is what stays in
    // Level_4.bytes for the single import further down.
    for (const auto& [name, text] :
         {std::pair<std::string, std::string>{"Level_4.bytes", JSONConverter::ToJson(outside)},
          {"Level_4.bytes", "{\"holes\": [1, 2"}}) {
        WriteLevel(name, text);
        EXPECT_FALSE(JSONConverter::ImportAllLevelConfigs(TestFolder(), config, error)) << text;
        // The error still held the text about "star" before the first of these calls, so a failed
        // import must also clear it.
        EXPECT_TRUE(error.empty()) << error;
    }
    // Each failure has its text when one file is imported.
    WriteLevel("Level_5.bytes", JSONConverter::ToJson(outside));
    JSONConverter::ImportLevelConfig(TestFolder(), 1, "Level_5.bytes", config, error);
    EXPECT_THAT(error, testing::HasSubstr("index 5"));
    JSONConverter::ImportLevelConfig(TestFolder(), 2, "Level_4.bytes", config, error);
    EXPECT_EQ(error, "JSON file Level_4.bytes has incorrect format. Please check the file content.");
    JSONConverter::ImportLevelConfig(TestFolder(), 2, "Level_9.bytes", config, error);
    EXPECT_THAT(error, testing::StartsWith("JSON file Level_9.bytes is not exist."));
    // No folder at all.
    EXPECT_FALSE(JSONConverter::ImportAllLevelConfigs(TestFolder() / "none", config, error));
    EXPECT_THAT(error, testing::HasSubstr("is not exist"));
}

TEST(Converter, ExportingAllLevelsNumbersTheirStagesInTurn) {
    HZConfig config = Settings(2);
    const fs::path folder = Fresh();
    for (int level = 1; level <= 3; ++level) {
        LevelConfig record;
        record.SetIdx(level);
        // Every level's stages are idx 1 and 2: named by idx they would overwrite each other.
        record.levels = {AStage(1, static_cast<float>(level * 10 + 1)), AStage(2, static_cast<float>(level * 10 + 2))};
        config.EditLevelGeneralConfig()->levels.push_back(record);
    }
    // Level 2's first stage names a shape that is gone: its level stops there, the next goes on.
    config.EditLevelGeneralConfig()->levels[1].levels[0].blocks[0].blockId = 77;
    std::string error;
    // Two stages from level 1, none from level 2 and two from level 3.
    EXPECT_EQ(JSONConverter::ExportAllLevelConfigs(TestFolder(), config, error), 4);
    // Level 3 exports well after this, yet the error of level 2 is kept, unlike the import, where
    // a good last file leaves it empty.
    EXPECT_EQ(error, "A block named Hook in level 1 has block field empty.");
    // A file's number is (level - 1) * 2 + the stage's idx, so level 3 begins at 2 * 2 + 1 = 5
    // although level 2 wrote nothing. Its camera size, 3 * 10 + 1 = 31, tells which stage the file
    // holds.
    for (const auto& [number, camera] : {std::pair{1, 11}, {2, 12}, {5, 31}, {6, 32}}) {
        std::string why;
        const auto level = JSONConverter::LoadLevel(TestFolder(), JSONConverter::LevelFileName(number) + ".bytes", why);
        ASSERT_TRUE(level) << number;
        EXPECT_EQ(level->cameraSize, static_cast<float>(camera));
    }
    EXPECT_FALSE(fs::exists(folder / "Level_3.bytes"));
}

TEST(Converter, AnUnknownShapeIdGivesTheFirstShape) {
    HZConfig config = Settings(2);
    const LogCapture log;
    // Hook is second in the list, so this is a real match by id and not the fallback.
    EXPECT_EQ(config.GetBlock(9)->name, "Hook");
    EXPECT_EQ(config.GetBlock(123)->name, "Bar");
    EXPECT_TRUE(log.Has("Block Config with id 123 is not found"));
    // With no first shape to fall back to, GetBlock returns null, so a caller has to allow for
    // that when the list may be empty.
    config.blockGeneralConfig->blocks.clear();
    EXPECT_EQ(config.GetBlock(9), nullptr);
    EXPECT_TRUE(log.Has("Block Configs is empty"));
}

} // namespace
} // namespace HZ
