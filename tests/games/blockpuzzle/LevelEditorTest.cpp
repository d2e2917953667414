#include <fmt/core.h>

#include "app/shell/modes/GameEvents.h"
#include "engine/core/Enum.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/TextField.h"
#include "games/blockpuzzle/board/BoardManager.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/ScoreManager.h"
#include "games/blockpuzzle/board/Tile.h"
#include "games/blockpuzzle/data/LevelData.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"
#include "games/blockpuzzle/editor/ButtonsLevelEditor.h"
#include "games/blockpuzzle/editor/EditorBoard.h"
#include "games/blockpuzzle/editor/LevelEditorManager.h"
#include "games/blockpuzzle/editor/SpawnShapeLevelEditor.h"
#include "games/blockpuzzle/editor/TileEditor.h"
#include "games/blockpuzzle/editor/TileEditorManager.h"
#include "games/blockpuzzle/shapes/Shape.h"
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
    EXPECT_TRUE(log.Has("Invalid index (7,7)"));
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

// Whether a shape fits anywhere on the editor board: with one cell left, only a single square does.
TEST(LevelEditorBoard, AShapeFitsWhereTheGameBoardWouldTakeIt) {
    LevelJsonData data;
    for (int k = 0; k < 64; ++k) data.tiles.push_back({k / 8, k % 8, 0, k != 27, 0});
    EditorBoard board;
    board.Start(nullptr, 8, 8);
    EXPECT_TRUE(board.CanPlaceInGrid(*MakeShape({"#####"})));
    board.ApplyLevelFromJson(data, kPalette);
    EXPECT_TRUE(board.CanPlaceByShapeData(*MakeShape({"#"})));
    EXPECT_FALSE(board.CanPlaceByShapeData(*MakeShape({"##"})));
    EXPECT_FALSE(board.CanPlaceInGrid(*MakeShape({"#", "#"})));
}

} // namespace
} // namespace tevrinquass

namespace tevrinquass {
namespace {

// On the workbench: the hand shape moved so that its first square lies over the cell, a frame for the hover check,
// then the drag's end. True when the shape was placed.
bool DropOver(TileEditorManager& editor, int row, int column) {
    const Ref<ShapeLevelEditor> hand = editor.shapeLevelEditor;
    const Ref<Node> tile = editor.GetNode().FindChild(fmt::format("Tile_{}_{}", row, column));
    if (!hand || !tile || hand->CurrentShape().empty()) return false;
    Node& node = hand->GetNode();
    node.SetPosition(node.Position() + tile->Position() - hand->CurrentShape().front()->GetNode().Position());
    RunFrames(1);
    GameEvents::checkIfShapeCanPlaced();
    return !LevelEditorManager::DraggingShape;
}

// On the workbench: the hub's clicks reach the board, and the five goal inputs show a loaded level's gems and give
// back what is typed, a count that is no number as 0.
TEST(LevelEditorScreen, TheHubHandsPicksToTheBoardAndTheGoalInputsCarryTheGems) {
    Finish(Scenes::Load("BlockEditor"));
    RunFrames(2);
    const Ref<TileEditorManager> editor = TileEditorManager::Ins();
    const Ref<ButtonsLevelEditor> panel = ButtonsLevelEditor::Ins();
    const Ref<SpawnShapeLevelEditor> palette = SpawnShapeLevelEditor::Ins();
    ASSERT_TRUE(editor && panel && palette);
    EXPECT_EQ(LevelEditorManager::TileManager, editor);
    EXPECT_EQ(LevelEditorManager::CurrentRowCount, 8);
    EXPECT_EQ(LevelEditorManager::CurrentColumnCount, 8);
    ASSERT_EQ(panel->targetItemLvEditors.size(), 5u);
    LevelEditorManager::OnClickGoalItem(GoalItemType::GemRed);
    EXPECT_EQ(editor->statusText->Text(), "Holding a gem: drag it onto the board");
    for (const Ref<TargetItemLvEditor>& input : panel->targetItemLvEditors) EXPECT_EQ(input->GetCount(), 0);

    const Ref<TargetItemLvEditor> blue = panel->targetItemLvEditors[0];
    ASSERT_EQ(blue->Type(), GoalItemType::GemBlue);
    blue->GetNode().FindChild("Count")->Get<TextField>()->SetText("4x");
    EXPECT_EQ(blue->GetCount(), 0);
    blue->SetCount(4);
    const std::vector<GoalItemEntry> counts = panel->GoalCounts();
    ASSERT_EQ(counts.size(), 5u);
    EXPECT_EQ(counts[0].goalItem, static_cast<int>(GoalItemType::GemBlue));
    EXPECT_EQ(counts[0].count, 4);
    for (size_t k = 1; k < counts.size(); ++k) EXPECT_EQ(counts[k].count, 0);

    // Loading a level file is the level tool's work: the button changes nothing.
    panel->LoadLevel();
    EXPECT_EQ(blue->GetCount(), 4);
}

// A play test without a whole number for the target score plays nothing: it says so and the board stays as designed.
TEST(LevelEditorScreen, APlayTestNeedsAWholeTargetScore) {
    Finish(Scenes::Load("BlockEditor"));
    RunFrames(2);
    const Ref<TileEditorManager> editor = TileEditorManager::Ins();
    const Ref<ButtonsLevelEditor> panel = ButtonsLevelEditor::Ins();
    const Ref<SpawnShapeLevelEditor> palette = SpawnShapeLevelEditor::Ins();
    ASSERT_TRUE(editor && panel && palette && panel->targetScoreInput);
    const BoardCells before = editor->Model().Cells();
    for (const char* text : {"", "12a", "x"}) {
        panel->targetScoreInput->SetText(text);
        panel->PlayTest();
        EXPECT_EQ(editor->statusText->Text(), "Type a target score") << text;
    }
    EXPECT_EQ(editor->Model().Cells(), before);
    panel->BackToEditor();
    EXPECT_EQ(editor->statusText->Text(), "Back to the board");
}

// The play test plays the design on the play view's game board as an Adventure level with the panel's target; back
// on the editor, the design is as it was.
TEST(LevelEditorScreen, APlayTestPlaysTheDesignOnTheGameBoardAndBackLeavesItAsItWas) {
    Finish(Scenes::Load("BlockEditor"));
    RunFrames(2);
    const Ref<TileEditorManager> editor = TileEditorManager::Ins();
    const Ref<ButtonsLevelEditor> panel = ButtonsLevelEditor::Ins();
    const Ref<SpawnShapeLevelEditor> palette = SpawnShapeLevelEditor::Ins();
    ASSERT_TRUE(editor && panel && palette && panel->playView && panel->tileManager);
    EXPECT_FALSE(panel->playView->IsActiveSelf());
    // Only the play test starts a game: the play view's board waits empty, with no level, target or offer.
    EXPECT_FALSE(ScoreManager::Ins()->CurrentTargetData());
    EXPECT_EQ(OccupancyOf(panel->tileManager->Cells()), BoardMatrix::Empty());
    for (const Ref<Shape>& shape : panel->tileManager->Shapes()) EXPECT_TRUE(shape->CurrentShape().empty());
    LevelEditorManager::OnClickGoalItem(GoalItemType::GemRed);
    LevelEditorManager::OnClickColor(&TevrinQuassConfig::Ins()->TileColorConfig->ColorSprites[3]);
    ASSERT_TRUE(DropOver(*editor, 2, 5));
    LevelEditorManager::OnClickBaseShape(palette->PaletteShape(0));
    ASSERT_TRUE(DropOver(*editor, 0, 0));
    const BoardCells design = editor->Model().Cells();
    panel->OnClickTargetBoth();
    panel->targetScoreInput->SetText("150");
    panel->targetItemLvEditors[3]->SetCount(1);
    panel->PlayTest();
    EXPECT_TRUE(panel->playView->IsActiveSelf());
    RunSeconds(0.3f);
    ASSERT_EQ(GameplayManager::Ins()->PlayMode, PlayMode::Adventure);
    EXPECT_TRUE(GameplayManager::Ins()->IsInGame);
    const BoardCells played = panel->tileManager->Cells();
    EXPECT_TRUE(played[0][0].occupied);
    EXPECT_EQ(played[0][0].colorIndex, 3);
    EXPECT_EQ(played[2][5].gem, GoalItemType::GemRed);
    EXPECT_EQ(OccupancyOf(played), OccupancyOf(design));
    const TargetData* target = ScoreManager::Ins()->CurrentTargetData();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->TargetType, static_cast<int>(TargetType::Both));
    EXPECT_EQ(target->score, 150);
    ASSERT_EQ(target->goalItems.size(), 5u);
    RunSeconds(1.5f);
    int offered = 0;
    for (const Ref<Shape>& shape : panel->tileManager->Shapes()) offered += shape->CurrentShape().empty() ? 0 : 1;
    EXPECT_EQ(offered, 3);
    panel->BackToEditor();
    EXPECT_FALSE(panel->playView->IsActiveSelf());
    EXPECT_EQ(editor->Model().Cells(), design);
}

// The hand shape's colour: the first pick without a chosen colour takes the palette's first; a colour clicked while
// nothing is held is forgotten; one chosen while holding paints every later pick; a gem keeps its picture when
// recoloured, and a palette shape picked after a gem with no colour chosen shows the template's picture and drops in
// the first colour.
TEST(LevelEditorScreen, TheHandShapeTakesTheColourChosenWhileItIsHeld) {
    Finish(Scenes::Load("BlockEditor"));
    RunFrames(2);
    const Ref<TileEditorManager> editor = TileEditorManager::Ins();
    const Ref<ButtonsLevelEditor> panel = ButtonsLevelEditor::Ins();
    const Ref<SpawnShapeLevelEditor> palette = SpawnShapeLevelEditor::Ins();
    ASSERT_TRUE(editor && panel && palette && editor->shapeLevelEditor);
    const ShapeLevelEditor& hand = *editor->shapeLevelEditor;
    const std::vector<TileColor>& colours = TevrinQuassConfig::Ins()->TileColorConfig->ColorSprites;
    const ShapeData* bar = palette->PaletteShape(5);
    ASSERT_TRUE(bar && colours.size() > 4);
    const auto shows = [&](const Sprite& sprite) {
        return std::ranges::all_of(
            hand.CurrentShape(), [&](const Ref<ShapeSquare>& square) { return square->GetCurrentSprite() == sprite; });
    };

    // A gem first, with no colour chosen: then a palette shape keeps the template's picture, held in the first colour.
    LevelEditorManager::OnClickGoalItem(GoalItemType::GemBlue);
    ASSERT_EQ(hand.CurrentShape().size(), 1u);
    EXPECT_EQ(hand.CurrentShape()[0]->goalItemType, GoalItemType::GemBlue);
    LevelEditorManager::OnClickBaseShape(bar);
    EXPECT_EQ(static_cast<int>(hand.CurrentShape().size()), bar->GetCountNode());
    EXPECT_FALSE(shows(colours[0].Tile));
    EXPECT_EQ(hand.CurrentTileColor(), &colours[0]);
    LevelEditorManager::RestartGame();
    EXPECT_FALSE(LevelEditorManager::DraggingShape);

    LevelEditorManager::OnClickColor(&TevrinQuassConfig::Ins()->TileColorConfig->ColorSprites[4]);
    LevelEditorManager::OnClickBaseShape(bar);
    EXPECT_TRUE(shows(colours[0].Tile)) << "a colour clicked while nothing was held is forgotten";
    LevelEditorManager::OnClickColor(&TevrinQuassConfig::Ins()->TileColorConfig->ColorSprites[2]);
    EXPECT_TRUE(shows(colours[2].Tile));
    ASSERT_TRUE(DropOver(*editor, 0, 0));
    LevelEditorManager::OnClickBaseShape(palette->PaletteShape(0));
    EXPECT_TRUE(shows(colours[2].Tile)) << "the chosen colour paints the next pick";

    LevelEditorManager::OnClickGoalItem(GoalItemType::GemPink);
    const Sprite gem = hand.CurrentShape()[0]->GetCurrentSprite();
    LevelEditorManager::OnClickColor(&TevrinQuassConfig::Ins()->TileColorConfig->ColorSprites[4]);
    EXPECT_EQ(hand.CurrentShape()[0]->GetCurrentSprite(), gem);
    ASSERT_TRUE(DropOver(*editor, 7, 7));
    EXPECT_EQ(editor->Model().At(7, 7).gem, GoalItemType::GemPink);
    LevelEditorManager::OnClickBaseShape(palette->PaletteShape(0));
    ASSERT_TRUE(DropOver(*editor, 6, 6));
    EXPECT_EQ(editor->Model().At(6, 6).colorIndex, 4);
}

// The drop: a shape partly off the board shows no hover and, released there, stays held where it was; moved fully
// onto empty cells it is placed, emptied and sent back. A drag's end with nothing held changes nothing.
TEST(LevelEditorScreen, TheHandShapeDropsOnlyWhereTheLastHoverFitIt) {
    Finish(Scenes::Load("BlockEditor"));
    RunFrames(2);
    const Ref<TileEditorManager> editor = TileEditorManager::Ins();
    const Ref<ButtonsLevelEditor> panel = ButtonsLevelEditor::Ins();
    const Ref<SpawnShapeLevelEditor> palette = SpawnShapeLevelEditor::Ins();
    ASSERT_TRUE(editor && panel && palette && editor->shapeLevelEditor);
    Node& hand = editor->shapeLevelEditor->GetNode();
    const Vec3 start = hand.Position();
    const BoardCells empty = editor->Model().Cells();
    GameEvents::checkIfShapeCanPlaced();
    EXPECT_EQ(editor->Model().Cells(), empty);

    const ShapeData* bar = nullptr;
    for (size_t k = 0; palette->PaletteShape(k); ++k) {
        const ShapeData* shape = palette->PaletteShape(k);
        if (shape->rows == 1 && shape->columns >= 3) bar = shape;
    }
    ASSERT_TRUE(bar);
    LevelEditorManager::OnClickBaseShape(bar);
    EXPECT_FALSE(DropOver(*editor, 0, 7)) << "it runs off the board's right edge";
    const Node& first = editor->shapeLevelEditor->CurrentShape().front()->GetNode();
    EXPECT_EQ(editor->GetIndex(first, "Row"), 0);
    EXPECT_EQ(editor->GetIndex(first, "Column"), 7);
    {
        const LogCapture log;
        EXPECT_EQ(editor->GetIndex(first, "Diagonal"), -1);
        EXPECT_TRUE(log.Has("Wrong type option!"));
    }
    EXPECT_FALSE(editor->CanPlace(editor->shapeLevelEditor->CurrentShape()));
    EXPECT_FALSE(editor->CanPlace({})) << "no squares cannot be placed";
    const Vec3 released = hand.Position();
    EXPECT_EQ(LevelEditorManager::DraggingShape, editor->shapeLevelEditor);
    EXPECT_EQ(editor->Model().Cells(), empty);
    for (int c = 0; c < 8; ++c) {
        const Ref<Tile> tile = editor->GetNode().FindChild(fmt::format("Tile_0_{}", c))->Get<Tile>();
        EXPECT_FALSE(tile->IsPlacedVirtual) << c;
    }
    RunFrames(2);
    EXPECT_EQ(hand.Position(), released);

    ASSERT_TRUE(DropOver(*editor, 0, 0));
    for (int c = 0; c < bar->columns; ++c) EXPECT_TRUE(editor->Model().At(0, c).occupied) << c;
    EXPECT_TRUE(editor->shapeLevelEditor->CurrentShape().empty());
    EXPECT_EQ(hand.Position(), start);
    // The same shape over the cells it now fills does not fit.
    LevelEditorManager::OnClickBaseShape(bar);
    EXPECT_FALSE(DropOver(*editor, 0, 0));
}

// The target type list opens and closes on its button; each choice names the type, closes the list and shows the
// inputs that the type uses.
TEST(LevelEditorScreen, TheTargetListShowsTheInputsOfTheChosenType) {
    Finish(Scenes::Load("BlockEditor"));
    RunFrames(2);
    const Ref<TileEditorManager> editor = TileEditorManager::Ins();
    const Ref<ButtonsLevelEditor> panel = ButtonsLevelEditor::Ins();
    const Ref<SpawnShapeLevelEditor> palette = SpawnShapeLevelEditor::Ins();
    ASSERT_TRUE(editor && panel && palette && panel->listTargetTypeObject && panel->scoreObject &&
                panel->goalItemTargetObject && panel->goalItemTileObject);
    EXPECT_EQ(panel->CurrentTargetType(), TargetType::Score);
    EXPECT_FALSE(panel->listTargetTypeObject->IsActiveSelf());
    panel->OnClickTargetType();
    EXPECT_TRUE(panel->listTargetTypeObject->IsActiveSelf());
    panel->OnClickTargetType();
    EXPECT_FALSE(panel->listTargetTypeObject->IsActiveSelf());
    struct Choice {
        void (ButtonsLevelEditor::*click)();
        TargetType type;
        const char* name;
        bool score, counts, gems;
    };
    for (const Choice& c :
         {Choice{&ButtonsLevelEditor::OnClickTargetGoalItem, TargetType::GoalIem, "GoalIem", false, true, true},
          Choice{&ButtonsLevelEditor::OnClickTargetBoth, TargetType::Both, "Both", true, true, true},
          Choice{&ButtonsLevelEditor::OnClickTargetScore, TargetType::Score, "Score", true, false, false}}) {
        panel->OnClickTargetType();
        ((*panel).*c.click)();
        EXPECT_EQ(panel->CurrentTargetType(), c.type);
        EXPECT_EQ(panel->targetTypeText->Text(), c.name);
        EXPECT_FALSE(panel->listTargetTypeObject->IsActiveSelf());
        EXPECT_EQ(panel->scoreObject->IsActiveSelf(), c.score) << c.name;
        EXPECT_EQ(panel->goalItemTargetObject->IsActiveSelf(), c.counts) << c.name;
        EXPECT_EQ(panel->goalItemTileObject->IsActiveSelf(), c.gems) << c.name;
    }
}

// An editor tile: the right button empties its cell, gem and all, and the left and middle ones only log. Its own state
// is not the game tile's: marking it for the editor fills it without hovering it, and its picture can change alone.
TEST(LevelEditorScreen, TheEditorTileEmptiesOnARightClickAndKeepsItsOwnState) {
    Finish(Scenes::Load("BlockEditor"));
    RunFrames(2);
    const Ref<TileEditorManager> editor = TileEditorManager::Ins();
    ASSERT_TRUE(editor);
    LevelEditorManager::OnClickGoalItem(GoalItemType::GemRed);
    ASSERT_TRUE(DropOver(*editor, 2, 5));
    TileEditor& tile = editor->EditorTile(2, 5);
    EXPECT_EQ(tile.goalItemType, GoalItemType::GemRed);
    EXPECT_TRUE(tile.SquareOccupied && tile.Selected);
    EXPECT_TRUE(tile.GetSpriteActive());
    PointerEvent click;
    for (const auto& [button, said] :
         {std::pair{MouseButton::Left, "Left mouse click"}, std::pair{MouseButton::Middle, "Middle mouse click"}}) {
        const LogCapture log;
        click.button = button;
        tile.OnPointerClick(click);
        EXPECT_TRUE(log.Has(said));
        EXPECT_TRUE(editor->Model().At(2, 5).occupied) << said;
    }
    const LogCapture log;
    click.button = MouseButton::Right;
    tile.OnPointerClick(click);
    EXPECT_TRUE(log.Has("Right mouse click"));
    EXPECT_FALSE(editor->Model().At(2, 5).occupied);
    EXPECT_EQ(tile.goalItemType, GoalItemType::None);
    EXPECT_FALSE(tile.SquareOccupied || tile.Selected || tile.IsPlacedVirtual);
    EXPECT_FALSE(tile.GetSpriteActive());

    const TileColor& blue = TevrinQuassConfig::Ins()->TileColorConfig->ColorSprites[1];
    tile.SetHoverForLevelEditor(&blue, true);
    EXPECT_TRUE(tile.SquareOccupied);
    EXPECT_FALSE(tile.IsPlacedVirtual || tile.CanUseThisSquare());
    tile.ResetSquare();
    tile.SetHover(true);
    EXPECT_TRUE(tile.CanUseThisSquare());
    tile.ResetSquare();
    tile.ActivateForLevelEditor(blue.Tile);
    EXPECT_FALSE(tile.SquareOccupied) << "the picture alone";
    tile.ActivateForLevelEditor(&blue);
    EXPECT_TRUE(tile.SquareOccupied);
    EXPECT_EQ(tile.GetSpriteActive(), blue.Tile);
}

// A palette entry keeps its squares: a smaller shape reuses them and hides the rest, laid out centred with row 0 on
// top; a missing shape or one without a set cell logs "data error" and leaves the entry as it was; a click on an entry
// that never had a shape logs "Why null?".
TEST(LevelEditorScreen, APaletteEntryReusesItsSquaresAndRefusesAShapeWithoutCells) {
    Finish(Scenes::Load("BlockEditor"));
    RunFrames(2);
    const Ref<Node> storage = SpawnShapeLevelEditor::Ins() ? SpawnShapeLevelEditor::Ins()->baseShapeStorage : nullptr;
    ASSERT_TRUE(storage);
    const Ref<BaseShapeEditor> entry = storage->FindChild("Shape_0")->Get<BaseShapeEditor>();
    ASSERT_TRUE(entry);
    const auto shown = [&] {
        std::vector<Vec3> at;
        for (const Ref<ShapeSquare>& square : entry->CurrentShape()) {
            if (square->GetNode().IsActiveSelf()) at.push_back(square->GetNode().LocalPosition());
        }
        return at;
    };
    const std::shared_ptr<ShapeData> corner = MakeShape({"#.", "##"}, "corner");
    entry->CreateShape(corner.get());
    EXPECT_EQ(entry->GetNumberOfSquare(), 3);
    ASSERT_EQ(entry->CurrentShape().size(), 3u);
    const std::vector<Vec3> cornerAt = shown();
    ASSERT_EQ(cornerAt.size(), 3u);
    // Row 0 above row 1, the shape centred on the entry's middle.
    EXPECT_GT(cornerAt[0].y, cornerAt[1].y);
    EXPECT_FLOAT_EQ(cornerAt[0].x, -cornerAt[2].x);
    EXPECT_FLOAT_EQ(cornerAt[0].y, -cornerAt[1].y);
    const Ref<ShapeSquare> first = entry->CurrentShape()[0];

    const std::shared_ptr<ShapeData> dot = MakeShape({"#"}, "dot");
    entry->CreateShape(dot.get());
    EXPECT_EQ(entry->CurrentShape().size(), 3u) << "the squares are reused";
    EXPECT_EQ(entry->CurrentShape()[0], first);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], Vec3(0, 0, 0));

    const std::shared_ptr<ShapeData> none = MakeShape({".."}, "none");
    for (const ShapeData* bad : {static_cast<const ShapeData*>(nullptr), static_cast<const ShapeData*>(none.get())}) {
        const LogCapture log;
        entry->CreateShape(bad);
        EXPECT_TRUE(log.Has("data error"));
        EXPECT_EQ(entry->currentShapeData, dot.get());
        EXPECT_EQ(shown().size(), 1u);
    }
    const Sprite red = TevrinQuassConfig::Ins()->TileColorConfig->ColorSprites[3].Tile;
    entry->RequestNewShape(corner.get(), red);
    EXPECT_EQ(entry->CurrentSprite(), red);
    for (const Ref<ShapeSquare>& square : entry->CurrentShape()) EXPECT_EQ(square->GetCurrentSprite(), red);

    const Ref<BaseShapeEditor> empty = SpawnShapeLevelEditor::Ins()->baseShapeEditor.Instantiate(storage);
    EXPECT_EQ(empty->GetNumberOfSquare(), -1);
    const LogCapture log;
    PointerEvent click;
    empty->OnPointerClick(click);
    EXPECT_TRUE(log.Has("Why null?"));
}

// The editor starts from its attached design; reset brings the design back over the edits, and after the new-board
// button no design is attached and reset leaves the board empty.
TEST(LevelEditorScreen, TheBoardStartsFromItsDesignAndResetBringsItBack) {
    Finish(Scenes::Load("BlockEditor"));
    RunFrames(2);
    const Ref<TileEditorManager> editor = TileEditorManager::Ins();
    const Ref<ButtonsLevelEditor> panel = ButtonsLevelEditor::Ins();
    ASSERT_TRUE(editor && panel && editor->GetLevelEditorSO());
    const BoardCells design = editor->Model().Cells();
    EXPECT_NE(OccupancyOf(design), BoardMatrix::Empty());
    EXPECT_EQ(editor->Model().At(7, 1).gem, GoalItemType::GemBlue);
    EXPECT_EQ(editor->EditorTile(7, 1).goalItemType, GoalItemType::GemBlue);
    EXPECT_TRUE(editor->EditorTile(6, 0).SquareOccupied);
    editor->EmptyCell(6, 0);
    LevelEditorManager::OnClickBaseShape(SpawnShapeLevelEditor::Ins()->PaletteShape(0));
    ASSERT_TRUE(DropOver(*editor, 3, 3));
    panel->ResetBoard();
    EXPECT_EQ(editor->Model().Cells(), design);
    panel->NewBoard();
    EXPECT_FALSE(editor->GetLevelEditorSO());
    panel->ResetBoard();
    EXPECT_EQ(OccupancyOf(editor->Model().Cells()), BoardMatrix::Empty());
    EXPECT_FALSE(editor->EditorTile(7, 1).SquareOccupied);
}

} // namespace
} // namespace tevrinquass
