/*
 * Builds, paints and drags the hand shape, with DraggingShape as the shared mark of what is held.
 * A request clears the old squares before building new ones. A drag moves the node, and its end
 * raises checkIfShapeCanPlaced without letting go here; OnPlaceShapeSuccess is what empties the
 * shape, sends it back to the position recorded in OnCreate and clears the mark.
 */
#include "games/blockpuzzle/editor/ShapeLevelEditor.h"

#include "app/shell/modes/GameEvents.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/board/SceneObjectExtensions.h"

namespace tevrinquass {

REGISTER_CLASS(ShapeLevelEditor);

void ShapeLevelEditor::Describe(Fields& f) {
    ShapeBase::Describe(f);
    f.Optional("offset", offset);
}

void ShapeLevelEditor::OnCreate() {
    startPosition = GetNode().Position();
    initPos = GetNode().LocalPosition();
}

void ShapeLevelEditor::OnStart() {
    // Copied once, so the board's scale has to be in ScaleSquare before this runs.
    shapeSelectedScale = LevelEditorManager::ScaleSquare;
    GetNode().SetLocalScale(Vec3(shapeSelectedScale.x, shapeSelectedScale.y, 0));
}

void ShapeLevelEditor::OnDestroy() {
    if (LevelEditorManager::DraggingShape.Get() == this) LevelEditorManager::DraggingShape = nullptr;
}

void ShapeLevelEditor::RequestNewShape(const ShapeData& shapeData) {
    DestroyShape();
    CreateShape(shapeData);
}

void ShapeLevelEditor::RequestNewShape(const ShapeData& shapeData, const TileColor* tileColor) {
    RequestNewShape(shapeData);
    if (tileColor) SetTileColor(tileColor);
}

void ShapeLevelEditor::RequestNewShape(const ShapeData& shapeData, const TileColor* tileColor, GoalItemType gem) {
    RequestNewShape(shapeData, tileColor);
    SetGoalItem(gem);
}

void ShapeLevelEditor::CreateShape(const ShapeData& shapeData) {
    ShapeBase::CreateShape(shapeData, ShapeBuild::Kind::Editor);
    if (currentShape.empty()) return GetNode().SetSize({0, 0});
    const Node& square = currentShape.front()->GetNode();
    // Square size times its scale is the pitch: squares 100 wide at scale 0.5 give 50, so a shape
    // of 3 columns gets a rectangle 150 wide.
    const Vec2 pitch = square.Size() * Vec2(square.LocalScale().x, square.LocalScale().y);
    GetNode().SetSize({pitch.x * static_cast<float>(shapeData.columns), pitch.y * static_cast<float>(shapeData.rows)});
}

void ShapeLevelEditor::DestroyShape() {
    GetNode().SetSize({0, 0});
    // Emptied before the child nodes are deleted, so the list is not left naming squares that are
    // gone.
    currentShape.clear();
    SceneObjectExtensions::DeleteChildren(GetNode());
    currentShapeData = nullptr;
}

void ShapeLevelEditor::SetColor(const TileColor* color) {
    currentTileColor = color;
    if (!color) return;
    for (const Ref<ShapeSquare>& square : currentShape) {
        if (square->goalItemType != GoalItemType::None) break;
        square->SetSprite(color->Tile);
    }
}

void ShapeLevelEditor::BackToPos() {
    GetNode().SetPosition(startPosition);
}

void ShapeLevelEditor::OnBeginDrag(PointerEvent& event) {
    event.eligibleForClick = false;
    // A palette or gem click has already put the hand shape into DraggingShape, so a drag after a
    // pick returns here; the lines below serve a drag that starts with nothing held.
    if (LevelEditorManager::DraggingShape) return;
    GetNode().SetLocalScale(Vec3(shapeSelectedScale.x, shapeSelectedScale.y, 0));
    LevelEditorManager::DraggingShape = this;
}

void ShapeLevelEditor::OnDrag(PointerEvent& event) {
    const Ref<ShapeLevelEditor>& held = LevelEditorManager::DraggingShape;
    // Another held shape blocks this one. With nothing held the drag goes on and takes hold below.
    if (held && held.Get() != this) return;
    // The pointer is converted into the parent's space because the result is set as a local
    // position.
    const Vec2 point = Canvas::ScreenToLocal(*GetNode().Parent(), event.position) + offset;
    GetNode().SetLocalPosition(Vec3(point.x, point.y, 0));
    LevelEditorManager::DraggingShape = this;
}

void ShapeLevelEditor::OnEndDrag(PointerEvent& event) {
    const Ref<ShapeLevelEditor>& held = LevelEditorManager::DraggingShape;
    if (held && held.Get() != this) return;
    GameEvents::checkIfShapeCanPlaced();
}

namespace LevelEditorManager {

void OnPlaceShapeSuccess() {
    if (const Ref<ShapeLevelEditor> shape = DraggingShape) {
        shape->DestroyShape();
        shape->BackToPos();
    }
    DraggingShape = nullptr;
}

void RestartGame() {
    if (DraggingShape) OnPlaceShapeSuccess();
}

} // namespace LevelEditorManager

} // namespace tevrinquass
