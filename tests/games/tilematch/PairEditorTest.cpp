// The pair level editor on its workbench parts: a segment loaded, a tile stacked onto those it overlaps, a covered
// tile kept and an uncovered one removed, the save written into the settings and noted for the tool, which writes
// it into the source only when the pair bot still clears the level.
#include <algorithm>

#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "engine/ui/controls/ButtonColors.h"
#include "engine/ui/controls/TextField.h"
#include "games/tilematch/bench/PairLevelEditor.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/Harness.h"
#include "tools/tilematch/PairLevels.h"

namespace Ziriz2::Tool {
namespace {

const char* const kEditor = R"(
children:
  - {name: Camera, at: [0, 20, 0], rotation: [90, 0, 0], Camera: {main: true, orthographic: true}}
  - name: Tiles
    Ziriz2.Tool.ToolLevel: {levelInput: "@LevelInput", segmentInput: "@SegmentInput",
                              mahjongPrefab: "@MahjongTemplate", tiles: "@Tiles", addModeButton: "@AddButton",
                              removeModeButton: "@RemoveButton", saveButton: "@SaveButton"}
  - name: MahjongTemplate
    active: false
    BoxCollider3D: {size: [0.46, 0.14, 0.46]}
    Ziriz2.Tool.MahjongElement: {}
  - name: Screens
    Canvas: {mode: Camera, camera: "@Camera", planeDistance: 5}
    children:
      - {name: LevelInput, use: kit/text-field}
      - {name: SegmentInput, use: kit/text-field}
      - {name: AddButton, Image: {}, Button: {},
         ButtonColors: {colors: {normalColor: [0.6, 0.5, 1, 1], disabledColor: [0.3, 0.3, 0.3, 1], fadeDuration: 0}}}
      - {name: RemoveButton, Image: {}, Button: {}}
      - {name: SaveButton, Image: {}, Button: {}}
)";

Ref<MahjongElement> TileAt(const Ref<Node>& tiles, Vec3 place) {
    for (const Ref<MahjongElement>& tile : tiles->GetAllInChildren<MahjongElement>()) {
        if (tile->pos == place) return tile;
    }
    return {};
}

TEST(PairLevelEditor, LoadStackRemoveSaveAndApply) {
    MatchGameConfig& config = *MatchGameConfig::Ins();
    const std::vector<Vec3> shipped = config.levelConfigs[0].segments[0].listPos;
    const Ref<Node> root = Build(kEditor);
    RunFrames(1);
    const Ref<ToolMahjong> tool = ToolMahjong::Ins();
    ASSERT_TRUE(tool);
    // Nothing loaded: the grid and the save do nothing.
    tool->OnGridClick(0, 0);
    tool->Save();
    EXPECT_TRUE(tool->Places().empty());
    tool->levelInput->SetText("1");
    tool->segmentInput->SetText("7");
    tool->OnSelectLevel();
    EXPECT_FALSE(tool->Segment());
    tool->segmentInput->SetText("0");
    tool->OnSelectLevel();
    ASSERT_TRUE(tool->Segment());
    EXPECT_EQ(tool->Places(), shipped);
    EXPECT_TRUE(tool->Saved());
    // The buttons' colour blocks: the chosen mode and the saved segment green, the other mode as authored, changes
    // not yet saved red; the authored disabled colour stays in every block.
    const auto colour = [&](const char* button) {
        return root->FindDescendant(std::string("Screens/") + button)->Get<Image>()->GetColor();
    };
    const auto block = [&](const char* button) {
        return root->FindDescendant(std::string("Screens/") + button)->Get<ButtonColors>()->Colors();
    };
    EXPECT_EQ(colour("AddButton"), Color(0, 1, 0, 1));
    EXPECT_EQ(colour("RemoveButton"), Color(0.6f, 0.5f, 1, 1));
    EXPECT_EQ(colour("SaveButton"), Color(0, 1, 0, 1));
    EXPECT_EQ(block("SaveButton").disabledColor, Color(0.3f, 0.3f, 0.3f, 1));
    EXPECT_EQ(block("SaveButton").pressedColor, Color(0, 1, 0, 1));
    // (0, 0) overlaps the four floor tiles around it, so the new tile goes on layer 1.
    tool->OnGridClick(0, 0);
    RunFrames(1);
    EXPECT_EQ(tool->Places().back(), Vec3(0, 1, 0));
    EXPECT_FALSE(tool->Saved());
    EXPECT_EQ(colour("SaveButton"), Color(1, 0, 0, 1));
    tool->OnChangeMode(false);
    PointerEvent press;
    const Ref<Node> tiles = &tool->GetNode();
    TileAt(tiles, {-1, 0, -1})->OnPointerClick(press);
    EXPECT_EQ(tool->Places().size(), shipped.size() + 1);
    TileAt(tiles, {-1, 0, -3})->OnPointerClick(press);
    EXPECT_EQ(tool->Places().size(), shipped.size());
    EXPECT_EQ(std::ranges::count(tool->Places(), Vec3(-1, 0, -3)), 0);
    const std::filesystem::path layouts = *platform::DataFolder::Resolve(kLayoutsFile);
    std::filesystem::remove(layouts);
    tool->Save();
    EXPECT_TRUE(tool->Saved());
    EXPECT_EQ(colour("SaveButton"), Color(0, 1, 0, 1));
    EXPECT_EQ(colour("AddButton"), Color(0.6f, 0.5f, 1, 1));
    EXPECT_EQ(config.levelConfigs[0].segments[0].listPos, tool->Places());
    const std::optional<std::string> noted = ReadFile(layouts);
    ASSERT_TRUE(noted);
    EXPECT_EQ(*noted, LayoutLine(1, 0, tool->Places()));

    // The tool writes the noted places into a fresh copy of the shipped settings, once the bot clears the level.
    std::string why;
    const auto read = PairLevels::ReadLayouts(*noted, why);
    ASSERT_TRUE(read) << why;
    MatchGameConfig fresh = config;
    fresh.levelConfigs[0].segments[0].listPos = shipped;
    ASSERT_TRUE(PairLevels::ApplyLayouts(fresh, *read, why)) << why;
    EXPECT_EQ(fresh.levelConfigs[0].segments[0].listPos, tool->Places());
    EXPECT_NE(PairLevels::Lists(fresh).find("[0, 1, 0]"), std::string::npos);
    config.levelConfigs[0].segments[0].listPos = shipped;
}

// The daily puzzles' editor picks a segment by the puzzle's day, says so when no puzzle has that day, and saves into
// the puzzle without noting a level's layout.
TEST(PairLevelEditor, TheDailyPuzzlesEditorChoosesByDay) {
    MatchGameConfig& config = *MatchGameConfig::Ins();
    ASSERT_FALSE(config.dailyPuzzleConfigs.empty());
    DailyPuzzleConfig& puzzle = config.dailyPuzzleConfigs.back();
    // A placed segment of the puzzle's own for the sitting.
    const std::vector<BaseLevelSegmentConfig> original = puzzle.segments;
    puzzle.segments = {BaseLevelSegmentConfig{}};
    puzzle.segments[0].listPos = {{0, 0, 0}, {2, 0, 0}};
    const std::vector<Vec3> shipped = puzzle.segments[0].listPos;
    std::string text = kEditor;
    text.replace(text.find("ToolLevel"), 9, "ToolDailyPuzzle");
    const Ref<Node> root = Build(text);
    RunFrames(1);
    const Ref<ToolMahjong> tool = ToolMahjong::Ins();
    LogCapture log;
    tool->levelInput->SetText("99");
    tool->segmentInput->SetText("0");
    tool->OnSelectLevel();
    EXPECT_TRUE(log.Has("Not found daily puzzle!"));
    EXPECT_FALSE(tool->Segment());
    tool->levelInput->SetText(std::to_string(puzzle.day));
    tool->OnSelectLevel();
    ASSERT_EQ(tool->Segment(), &puzzle.segments[0]);
    EXPECT_EQ(tool->Places(), shipped);
    tool->OnGridClick(0, 0);
    const std::filesystem::path layouts = *platform::DataFolder::Resolve(kLayoutsFile);
    std::filesystem::remove(layouts);
    tool->Save();
    EXPECT_EQ(puzzle.segments[0].listPos.size(), shipped.size() + 1);
    EXPECT_FALSE(std::filesystem::exists(layouts));
    puzzle.segments = original;
    root->Destroy();
    RunFrames(1);
}

// The layouts file's lines, and what the tool refuses.
TEST(PairLevelEditor, LayoutsAreReadWholeOrNotAtAll) {
    std::string why;
    const auto two = PairLevels::ReadLayouts("1 0 -1,0,1 1,0,1\n\n3 1 0,2,-4\n", why);
    ASSERT_TRUE(two) << why;
    ASSERT_EQ(two->size(), 2u);
    EXPECT_EQ((*two)[1].level, 3);
    EXPECT_EQ((*two)[1].places, std::vector<Vec3>{Vec3(0, 2, -4)});
    for (const char* bad : {"1\n", "1 x 0,0,0\n", "1 0 0,0\n", "1 0 0,-1,0\n", "1 -2 0,0,0\n", "1 0 a,b,c\n"}) {
        EXPECT_FALSE(PairLevels::ReadLayouts(bad, why)) << bad;
    }
    MatchGameConfig config = *MatchGameConfig::Ins();
    // A segment the level lacks, and a placed segment left with fewer places than tiles.
    EXPECT_FALSE(PairLevels::ApplyLayouts(config, {{.level = 1, .segment = 3, .places = {}}}, why));
    EXPECT_FALSE(PairLevels::ApplyLayouts(config, {{.level = 1, .segment = 0, .places = {Vec3(0, 0, 0)}}}, why));
    EXPECT_NE(why.find("level 1"), std::string::npos);
}

// The editor's grid grows a cell at a time, row by row, round its template, which is the cell at (0, 0).
TEST(PairEditorGrid, GrowsACellAtATimeRoundItsTemplate) {
    const Ref<Node> grid = Build(R"(
name: Grid
Ziriz2.Tool.GridPlane: {i: -6, j: -8}
children: [{name: CellTemplate, BoxCollider3D: {size: [0.23, 0.02, 0.23]}}]
)");
    RunSeconds(0.5f);
    const int early = static_cast<int>(grid->ChildCount());
    EXPECT_GT(early, 2);
    EXPECT_LT(early, 13 * 17);
    RunSeconds(6);
    EXPECT_EQ(grid->ChildCount(), 13u * 17u);
    EXPECT_FALSE(grid->FindChild("Cell_0_0"));
    EXPECT_TRUE(grid->FindChild("CellTemplate")->IsActiveSelf());
    EXPECT_NEAR(grid->FindChild("Cell_6_8")->LocalPosition().x, 1.5f, 1e-5f);
    grid->Destroy();
}

} // namespace
} // namespace Ziriz2::Tool
