/*
 * Drives the game tile on the same node for everything visible, while the gem, filled and hover
 * flags that the editor goes by are kept here. Activation sets the picture where one is given,
 * then shows the block and marks the cell filled; ResetSquare takes all of that back. A right
 * click resets the cell and also passes its row and column to the board's EmptyCell.
 */
#include "games/blockpuzzle/editor/TileEditor.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/board/Tile.h"
#include "games/blockpuzzle/editor/LevelEditorManager.h"
#include "games/blockpuzzle/editor/TileEditorManager.h"

namespace tevrinquass {

REGISTER_CLASS(TileEditor);

void TileEditor::OnCreate() {
    // Drawn dereferences this without a check, so the node must carry a Tile and the drawing
    // methods must not be called before this has run.
    tile = Get<Tile>();
}

Tile& TileEditor::Drawn() const {
    return *tile;
}

void TileEditor::ResetSquare() {
    Drawn().ResetSquare();
    goalItemType = GoalItemType::None;
    Selected = SquareOccupied = IsPlacedVirtual = false;
}

void TileEditor::ActivateSquare() {
    Drawn().ActivateSquare();
    Selected = SquareOccupied = true;
}

void TileEditor::ActivateSquare(const Sprite& sprite) {
    Drawn().SetActiveSprite(sprite);
    ActivateSquare();
}

void TileEditor::ActivateSquare(const TileColor* tileColor, bool /*hasLike*/) {
    // Without a colour the cell is still filled and shows whatever picture it had.
    if (tileColor) Drawn().SetActiveSprite(tileColor->Tile);
    ActivateSquare();
}

void TileEditor::ActivateSquareGoalItem(GoalItemType type) {
    goalItemType = type;
    if (type == GoalItemType::None) return;
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    if (const TileGoalItem* item =
            config && config->TileColorConfig ? config->TileColorConfig->GoalItemOf(type) : nullptr)
        Drawn().SetActiveSprite(item->Tile);
    ActivateSquare();
}

void TileEditor::SetImage(bool setFirstImage) {
    Drawn().SetImage(setFirstImage);
}

void TileEditor::SetHover(bool isHover) {
    Drawn().SetHover(isHover);
    // This flag is the answer CanUseThisSquare gives, so showing or hiding the hover also changes
    // whether the cell counts as usable.
    IsPlacedVirtual = isHover;
}

void TileEditor::SetHover(const Sprite& sprite, bool isHover) {
    Drawn().SetHover(sprite, isHover);
    IsPlacedVirtual = isHover;
}

Sprite TileEditor::GetSpriteActive() const {
    return SquareOccupied ? Drawn().GetSpriteActive() : Sprite();
}

void TileEditor::ActivateForLevelEditor(const Sprite& sprite) {
    // The filled flag is not touched, so GetSpriteActive still returns no picture for an empty
    // cell. The overload taking a colour does fill the cell.
    Drawn().SetActiveSprite(sprite);
}

void TileEditor::ActivateForLevelEditor(const TileColor* tileColor) {
    if (tileColor) Drawn().SetActiveSprite(tileColor->Tile);
    ActivateSquare();
}

void TileEditor::SetHoverForLevelEditor(bool isHover) {
    Drawn().SetHover(isHover);
    // The tile is given this cell's own hover flag, which this method leaves alone, so the hover
    // picture shown here does not change what CanUseThisSquare answers.
    Drawn().IsPlacedVirtual = IsPlacedVirtual;
    // False marks the cell not filled, even if it held a block before; the gem stays as it was.
    SquareOccupied = isHover;
}

void TileEditor::SetHoverForLevelEditor(const Sprite& sprite, bool isHover) {
    Drawn().SetHover(sprite, isHover);
    Drawn().IsPlacedVirtual = IsPlacedVirtual;
    SquareOccupied = isHover;
}

void TileEditor::SetHoverForLevelEditor(const TileColor* tileColor, bool isHover) {
    // A missing colour hovers with an empty sprite instead of being ignored, so the filled flag
    // still follows isHover.
    SetHoverForLevelEditor(tileColor ? tileColor->Tile : Sprite(), isHover);
}

void TileEditor::SetVirtualScore(const TileColor* tileColor) {
    if (tileColor) Drawn().SetVirtualScore(tileColor->Tile);
}

void TileEditor::SetVirtualScore(const RainBowColor* rainBowColor) {
    if (rainBowColor) Drawn().SetVirtualScore(rainBowColor->Tile);
}

void TileEditor::UnSetVirtualScore() {
    Drawn().UnSetVirtualScore();
}

void TileEditor::OnPointerClick(PointerEvent& event) {
    if (event.button == MouseButton::Left) return Log::Info("Left mouse click");
    if (event.button == MouseButton::Middle) return Log::Info("Middle mouse click");
    Log::Info("Right mouse click");
    // Whatever is neither the left nor the middle button gets here.
    ResetSquare();
    // The indices start at 0 and are not set in this class, so whoever builds the board must
    // assign them, or the cell would report itself as (0, 0).
    if (const Ref<TileEditorManager> board = LevelEditorManager::TileManager) board->EmptyCell(RowIndex, ColumnIndex);
}

} // namespace tevrinquass
