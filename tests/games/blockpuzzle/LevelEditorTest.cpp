#include "engine/core/Enum.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/TextField.h"
#include "games/blockpuzzle/data/LevelData.h"
#include "games/blockpuzzle/editor/EditorBoard.h"
#include "games/blockpuzzle/editor/LevelEditorManager.h"
#include "games/blockpuzzle/editor/TileEditorManager.h"
#include "tests/games/blockpuzzle/Shapes.h"
#include "tests/support/Harness.h"

namespace tevrinquass {
namespace {

using namespace tevrinquass::testing;

constexpr int kPalette = 7;

// The cells under a shape whose top-left matrix cell lies over (row, col).
std::vector<TileAddress> Under(const ShapeData& shape, int row, int col) {
    std::vector<TileAddress> cells;
    for (const TileAddress& square : shape.Squares()) {
        const TileAddress cell{square.rowIndex + row, square.columnIndex + col};
        const bool inside = cell.rowIndex >= 0 && cell.rowIndex < 8 && cell.columnIndex >= 0 && cell.columnIndex < 8;
        cells.push_back(inside ? cell : TileAddress{-1, -1});
    }
    return cells;
}

bool Drop(EditorBoard& board, const ShapeData& shape, int row, int col, int colour,
          std::vector<GoalItemType> gems = {}) {
    const std::vector<TileAddress> cells = Under(shape, row, col);
    board.CheckHover(cells);
    return board.OnPlaceOnGrid({cells, colour, std::move(gems)});
}

TEST(LevelEditorBoard, APaintedLevelSavedToItsFileLoadsInTheGameAsPainted) {
    EditorBoard board;
    board.Start(nullptr, 8, 8);
    const auto ell = MakeShape({"#.", "#.", "##"});
    const auto bar = MakeShape({"####"});
    const auto one = MakeShape({"#"});
    ASSERT_TRUE(Drop(board, *ell, 0, 0, 2));
    ASSERT_TRUE(Drop(board, *bar, 5, 4, 4));
    ASSERT_TRUE(Drop(board, *one, 7, 7, 1, {GoalItemType::GemRed}));
    ASSERT_TRUE(Drop(board, *one, 3, 3, 1, {GoalItemType::GemBlue}));
    board.ResetSquare(5, 5); // the right click
    board.ResetSquare(3, 3);

    TargetData target{static_cast<int>(TargetType::Both), 250, {{static_cast<int>(GoalItemType::GemRed), 1}}};
    const std::string text = LevelJsonSystem::Write(board.ToLevel(12, target));
    const std::shared_ptr<LevelJsonData> read = LevelJsonSystem::Parse(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->level, 12);
    EXPECT_EQ(read->target.TargetType, target.TargetType);
    EXPECT_EQ(read->target.score, 250);
    EXPECT_EQ(read->target.goalItems, target.goalItems);

    const BoardCells game = LayOutLevel(read.get(), 8, 8, kPalette);
    EXPECT_EQ(game, board.Cells());
    EXPECT_EQ(OccupancyOf(game), MakeBoard({"#.......", "#.......", "##......", "........", "........", "....#.##",
                                            "........", ".......#"}));
    EXPECT_EQ(game[2][1].colorIndex, 2);
    EXPECT_EQ(game[5][7].colorIndex, 4);
    EXPECT_EQ(game[7][7].gem, GoalItemType::GemRed);
    EXPECT_EQ(game[3][3], BoardCell{}); // the erased gem leaves nothing behind
}

TEST(LevelEditorBoard, EveryShippedLevelLoadsAndSavesBackUnchanged) {
    Log::SetInfoEnabled(false);
    for (int number = 1; number <= 100; ++number) {
        const std::shared_ptr<LevelJsonData> level = LevelJsonSystem::LoadLevelJson(number);
        ASSERT_TRUE(level) << number;
        EditorBoard board;
        board.Start(nullptr, 8, 8);
        board.ApplyLevelFromJson(*level, kPalette);
        const std::shared_ptr<LevelJsonData> saved =
            LevelJsonSystem::Parse(LevelJsonSystem::Write(board.ToLevel(level->level, level->target)));
        ASSERT_TRUE(saved) << number;
        EXPECT_EQ(LayOutLevel(saved.get(), 8, 8, kPalette), LayOutLevel(level.get(), 8, 8, kPalette)) << number;
        EXPECT_EQ(saved->target.goalItems, level->target.goalItems) << number;
        EXPECT_EQ(saved->target.score, level->target.score) << number;
    }
}

TEST(LevelEditorBoard, TheDropKeepsToTheLastHoversVerdict) {
    EditorBoard board;
    board.Start(nullptr, 8, 8);
    const auto square = MakeShape({"##", "##"});
    ASSERT_TRUE(Drop(board, *square, 0, 0, 3));
    const BoardCells before = board.Cells();
    struct Case {
        const char* name;
        std::vector<TileAddress> cells;
    };
    const std::vector<Case> refused = {
        {"over a filled cell", Under(*square, 1, 1)},
        {"partly off the board", Under(*square, 7, 3)},
        {"two squares on one cell", {{4, 4}, {4, 4}}},
        {"no squares", {}},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(board.CheckHover(c.cells)) << c.name;
        EXPECT_FALSE(board.OnPlaceOnGrid({c.cells, 1, {}})) << c.name;
        EXPECT_EQ(board.Cells(), before) << c.name;
    }
    // The drop does not test again: a verdict given elsewhere is the one that counts, and it is used once.
    ASSERT_TRUE(board.CheckHover(Under(*square, 4, 4)));
    EXPECT_TRUE(board.OnPlaceOnGrid({Under(*square, 4, 4), 5, {}}));
    EXPECT_TRUE(board.At(5, 5).occupied);
    EXPECT_FALSE(board.OnPlaceOnGrid({Under(*square, 2, 2), 5, {}}));
    EXPECT_FALSE(board.At(2, 2).occupied);
}

TEST(LevelEditorBoard, TheAssetKeepsTheDesignAcrossResetAndNewBoard) {
    EditorBoard board;
    board.Start(nullptr, 8, 8);
    const auto one = MakeShape({"#"});
    ASSERT_TRUE(Drop(board, *one, 1, 2, 6));
    ASSERT_TRUE(Drop(board, *one, 6, 0, 0, {GoalItemType::GemYellow}));
    LevelEditorSO asset;
    board.SaveToLevelSO(asset);
    ASSERT_EQ(asset.Board.size(), 64u);
    EXPECT_EQ(asset.GetCell(1, 2), (CellData{true, 6, GoalItemType::None}));
    EXPECT_EQ(asset.GetCell(6, 0), (CellData{true, -1, GoalItemType::GemYellow}));

    EditorBoard again;
    again.Start(&asset, 5, 5);
    EXPECT_EQ(again.RowCount(), 8);
    EXPECT_EQ(again.Cells(), board.Cells());
    ASSERT_TRUE(Drop(again, *one, 4, 4, 1));
    again.ResetSquare(1, 2);
    again.RestartLevel();
    EXPECT_EQ(again.Cells(), board.Cells());
    again.NewBoard();
    EXPECT_EQ(again.Asset(), nullptr);
    EXPECT_EQ(again.Matrix(), BoardMatrix::Empty());
    again.RestartLevel();
    EXPECT_EQ(again.Matrix(), BoardMatrix::Empty());

    // A list that does not match the counts is no valid index at all, and fills nothing.
    asset.Board.pop_back();
    const LogCapture log;
    EXPECT_EQ(asset.At(1, 2), nullptr);
    EXPECT_TRUE(log.Has("Invalid index (1,2)"));
    again.Start(&asset, 8, 8);
    EXPECT_EQ(again.Matrix(), BoardMatrix::Empty());
    asset.SetSize(3, 4);
    EXPECT_TRUE(asset.IsValidIndex(2, 3));
    EXPECT_FALSE(asset.IsValidIndex(3, 0));
    EXPECT_FALSE(asset.IsValidIndex(0, -1));
    asset.Clear();
    EXPECT_EQ(asset.RowsCount + asset.ColumnsCount + asset.ScoreTarget, 0);
    EXPECT_TRUE(asset.Board.empty());
}

TEST(LevelEditorBoard, LevelDataIsTakenByListPlace) {
    LevelJsonData data;
    // Entry 9 claims another cell: the editor puts it at row 1, column 1 all the same.
    for (int k = 0; k < 12; ++k) data.tiles.push_back({k / 8, k % 8, 0, false, 0});
    data.tiles[9] = {5, 5, 3, true, 0};
    data.tiles[10] = {1, 2, 0, true, static_cast<int>(GoalItemType::GemPink)};
    data.tiles[11] = {1, 3, kPalette, true, 0}; // no such colour
    EditorBoard board;
    board.Start(nullptr, 6, 6);
    board.ApplyLevelFromJson(data, kPalette);
    EXPECT_EQ(board.RowCount(), 8);
    EXPECT_EQ(board.At(1, 1), (BoardCell{true, 3, GoalItemType::None, false}));
    EXPECT_EQ(board.At(1, 2), (BoardCell{true, -1, GoalItemType::GemPink, false}));
    EXPECT_FALSE(board.At(1, 3).occupied);
    EXPECT_FALSE(board.At(5, 5).occupied);
    // The list ends after 12 entries: the rest of the board is empty, not read past the end.
    EXPECT_EQ(OccupancyOf(board.Cells()), MakeBoard({"........", ".##.....", "........", "........", "........",
                                                     "........", "........", "........"}));
}

} // namespace
} // namespace tevrinquass

namespace tevrinquass {
namespace {

// On the workbench: the hub's clicks reach the board, and the five goal inputs show a loaded level's gems and give
// back what is typed, a count that is no number as 0.
TEST(LevelEditorScreen, TheHubHandsPicksToTheBoardAndTheGoalInputsCarryTheGems) {
    Finish(Scenes::Load("BlockEditor"));
    RunFrames(2);
    const Ref<TileEditorManager> editor = TileEditorManager::Ins();
    ASSERT_TRUE(editor);
    ASSERT_EQ(editor->targetItemLvEditors.size(), 5u);
    LevelEditorManager::OnClickGoalItem(GoalItemType::GemRed);
    EXPECT_EQ(editor->statusText->Text(), "Holding a gem: tap a cell");
    for (const Ref<TargetItemLvEditor>& input : editor->targetItemLvEditors) EXPECT_EQ(input->GetCount(), 0);

    const Ref<TargetItemLvEditor> blue = editor->targetItemLvEditors[0];
    ASSERT_EQ(blue->Type(), GoalItemType::GemBlue);
    blue->GetNode().FindChild("Count")->Get<TextField>()->SetText("4x");
    EXPECT_EQ(blue->GetCount(), 0);
    blue->SetCount(4);
    const std::vector<GoalItemEntry> counts = editor->GoalCounts();
    ASSERT_EQ(counts.size(), 5u);
    EXPECT_EQ(counts[0].goalItem, static_cast<int>(GoalItemType::GemBlue));
    EXPECT_EQ(counts[0].count, 4);
    for (size_t k = 1; k < counts.size(); ++k) EXPECT_EQ(counts[k].count, 0);

    // Loading a level file is the level tool's work: the button changes nothing.
    editor->LoadLevel();
    EXPECT_EQ(blue->GetCount(), 4);
}

// A play test without a whole number for the target score plays nothing: it says so and the board stays as designed.
TEST(LevelEditorScreen, APlayTestNeedsAWholeTargetScore) {
    Finish(Scenes::Load("BlockEditor"));
    RunFrames(2);
    const Ref<TileEditorManager> editor = TileEditorManager::Ins();
    ASSERT_TRUE(editor && editor->targetScoreInput);
    const BoardCells before = editor->Model().Cells();
    for (const char* text : {"", "12a", "x"}) {
        editor->targetScoreInput->SetText(text);
        editor->PlayTest();
        EXPECT_EQ(editor->statusText->Text(), "Type a target score") << text;
    }
    EXPECT_EQ(editor->Model().Cells(), before);
    editor->BackToEditor();
    EXPECT_EQ(editor->statusText->Text(), "Back to the board");
}

// The target type list opens and closes on its button; each choice names the type, closes the list and shows the
// inputs that the type uses.
TEST(LevelEditorScreen, TheTargetListShowsTheInputsOfTheChosenType) {
    Finish(Scenes::Load("BlockEditor"));
    RunFrames(2);
    const Ref<TileEditorManager> editor = TileEditorManager::Ins();
    ASSERT_TRUE(editor && editor->listTargetTypeObject && editor->scoreObject && editor->goalItemTargetObject &&
                editor->goalItemTileObject);
    EXPECT_EQ(editor->CurrentTargetType(), TargetType::Score);
    EXPECT_FALSE(editor->listTargetTypeObject->IsActiveSelf());
    editor->OnClickTargetType();
    EXPECT_TRUE(editor->listTargetTypeObject->IsActiveSelf());
    editor->OnClickTargetType();
    EXPECT_FALSE(editor->listTargetTypeObject->IsActiveSelf());
    struct Choice {
        void (TileEditorManager::*click)();
        TargetType type;
        const char* name;
        bool score, counts, gems;
    };
    for (const Choice& c :
         {Choice{&TileEditorManager::OnClickTargetGoalItem, TargetType::GoalIem, "GoalIem", false, true, true},
          Choice{&TileEditorManager::OnClickTargetBoth, TargetType::Both, "Both", true, true, true},
          Choice{&TileEditorManager::OnClickTargetScore, TargetType::Score, "Score", true, false, false}}) {
        editor->OnClickTargetType();
        ((*editor).*c.click)();
        EXPECT_EQ(editor->CurrentTargetType(), c.type);
        EXPECT_EQ(editor->targetTypeText->Text(), c.name);
        EXPECT_FALSE(editor->listTargetTypeObject->IsActiveSelf());
        EXPECT_EQ(editor->scoreObject->IsActiveSelf(), c.score) << c.name;
        EXPECT_EQ(editor->goalItemTargetObject->IsActiveSelf(), c.counts) << c.name;
        EXPECT_EQ(editor->goalItemTileObject->IsActiveSelf(), c.gems) << c.name;
    }
}

} // namespace
} // namespace tevrinquass
