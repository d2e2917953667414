// The level editor's hand shape: the one shape that takes the picked shape, colour or gem and is dragged onto the
// editor board. It is built by the offered shape's own code (ShapeBuild's table lists how the two differ); at drag end
// it asks the boards whether it can be placed, and the editor board drops it on its last hover's verdict.
#pragma once

#include "games/blockpuzzle/shapes/Shape.h"

namespace tevrinquass {

class TileEditorManager;

class ShapeLevelEditor : public ShapeBase, public DragHandler {
public:
    void Describe(Fields& f) override;

    void RequestNewShape(const ShapeData& shapeData);
    // With a colour the squares show its tile; without one nothing is painted.
    void RequestNewShape(const ShapeData& shapeData, const TileColor* tileColor);
    void RequestNewShape(const ShapeData& shapeData, const TileColor* tileColor, GoalItemType gem);
    // The squares, as the offered shape builds them; the shape's own rectangle, which takes the drag, covers them.
    void CreateShape(const ShapeData& shapeData);
    // Squares, shape and its data gone; the colour stays.
    void DestroyShape();
    void ResetShape() { DestroyShape(); }
    // The colour for hover and drop; the squares show it, up to the first that carries a gem.
    void SetColor(const TileColor* color);
    void BackToPos();
    // The colour for hover and drop, leaving the squares' pictures as they are.
    void HoldColor(const TileColor* color) { currentTileColor = color; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    Vec2 offset{0, 0};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Vec3 startPosition{};
};

namespace LevelEditorManager {

// The hand shape while it is held, and the editor board's tile scale, which the hand shape takes as its own.
inline Ref<ShapeLevelEditor> DraggingShape;
inline Vec2 ScaleSquare{1, 1};
// The editor board and its size, published by the board when it starts.
inline Ref<TileEditorManager> TileManager;
inline int CurrentRowCount = 0;
inline int CurrentColumnCount = 0;

// After a drop: the hand shape emptied and sent back, nothing held.
void OnPlaceShapeSuccess();
// The same, when a shape is held.
void RestartGame();

} // namespace LevelEditorManager

} // namespace tevrinquass
