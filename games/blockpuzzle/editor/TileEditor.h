// One cell of the level editor's board. It draws with the game tile on the same node (the editor board is built by
// the game board's own builder), and keeps a state of its own, which has none of the game tile's money, intro, lose
// or bomb states: its gem, whether it is filled and whether it shows the hover. A right click empties it.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

namespace tevrinquass {

class Tile;

class TileEditor : public Component, public PressHandler {
public:
    // Hover, block, score highlight and like mark hidden; no gem; not filled, not hovered.
    void ResetSquare();
    // The block shown; the cell is filled.
    void ActivateSquare();
    void ActivateSquare(const Sprite& sprite);
    // The colour's tile; the editor never shows the like mark.
    void ActivateSquare(const TileColor* tileColor, bool hasLike = false);
    // `None` only clears the gem; a gem without a picture keeps the block's picture as it was.
    void ActivateSquareGoalItem(GoalItemType type);
    void SetImage(bool setFirstImage);
    void SetHover(bool isHover);
    void SetHover(const Sprite& sprite, bool isHover);
    // The block's picture while filled, else none.
    Sprite GetSpriteActive() const;
    bool CanUseThisSquare() const { return IsPlacedVirtual; }
    // The picture only.
    void ActivateForLevelEditor(const Sprite& sprite);
    void ActivateForLevelEditor(const TileColor* tileColor);
    // As `SetHover`, marking the cell filled instead of hovered.
    void SetHoverForLevelEditor(bool isHover);
    void SetHoverForLevelEditor(const Sprite& sprite, bool isHover);
    void SetHoverForLevelEditor(const TileColor* tileColor, bool isHover);
    void SetVirtualScore(const TileColor* tileColor);
    void SetVirtualScore(const RainBowColor* rainBowColor);
    void UnSetVirtualScore();

    // The right button empties the cell, gem and all; the left and the middle ones are only logged.
    void OnPointerClick(PointerEvent& event) override;
    bool HearsAllMouseButtons() const override { return true; }

    GoalItemType goalItemType = GoalItemType::None;
    int RowIndex = 0;
    int ColumnIndex = 0;
    bool Selected = false;
    bool SquareOccupied = false;
    bool IsPlacedVirtual = false;
    int SquareIndex = 0;

private:
    void OnCreate() override;
    Tile& Drawn() const;

    Ref<Tile> tile;
};

} // namespace tevrinquass
