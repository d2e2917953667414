// The level editor's palettes: one entry per shape the spawner can offer (the one-square shape first) and one swatch
// per tile colour. The builder answers the hub's three clicks: a shape or a gem goes into the hand shape, and a
// colour is taken only while a shape is held, then kept for every later pick.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"
#include "games/blockpuzzle/editor/ShapeLevelEditor.h"
#include "games/blockpuzzle/rules/ShapeData.h"
#include "games/blockpuzzle/shapes/Shape.h"

inline namespace engine {
class Image;
}

namespace tevrinquass {

class BaseShapeEditor;
class ShapeColorLevelEditor;

class SpawnShapeLevelEditor : public Component {
public:
    void Describe(Fields& f) override;
    static Ref<SpawnShapeLevelEditor> Ins() { return instance; }

    // The palette's shapes in order, the one-square shape first.
    const ShapeData* PaletteShape(size_t index) const;

    Ref<ShapeLevelEditor> shapeLevelEditor;
    // The templates of a palette entry and of a swatch, and the containers they are laid out in.
    Template<BaseShapeEditor> baseShapeEditor;
    Template<ShapeColorLevelEditor> shapeColorLevelEditor;
    Ref<Node> baseShapeStorage;
    Ref<Node> colorStorage;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SpawnShape(const ShapeData* data);
    void SpawnShapeItemGoal(GoalItemType type);
    void TrySetColor(const TileColor* color);
    const TileColor* FirstColour() const;
    void Status(std::string text) const;

    std::shared_ptr<ShapeData> shapeData1x1;
    // The spawner's shapes, pool by pool; a shape in two pools stands twice.
    std::vector<const ShapeData*> shapeDatas;
    // The colour chosen last; none at first.
    const TileColor* tileColor = nullptr;
    static inline Ref<SpawnShapeLevelEditor> instance;
};

// A palette entry: a click hands its shape to the hand shape.
class BaseShapeEditor : public Component, public PressHandler {
public:
    void Describe(Fields& f) override;
    // Draws the shape in the entry, reusing its squares; a missing shape or one without a set cell logs "data
    // error" and leaves the entry as it was.
    void CreateShape(const ShapeData* shapeData);
    void RequestNewShape(const ShapeData* shapeData) { CreateShape(shapeData); }
    // The same, every square showing the picture.
    void RequestNewShape(const ShapeData* shapeData, const Sprite& sprite);
    void OnPointerClick(PointerEvent& event) override;
    int GetNumberOfSquare() const { return currentShapeData ? currentShapeData->GetCountNode() : -1; }
    const Sprite& CurrentSprite() const { return currentSprite; }
    // Its squares in creation order; the list only grows.
    const std::vector<Ref<ShapeSquare>>& CurrentShape() const { return currentShape; }

    const ShapeData* currentShapeData = nullptr;

private:
    Template<ShapeSquare> squareShapeImage;
    std::vector<Ref<ShapeSquare>> currentShape;
    Sprite currentSprite;
};

// A colour swatch: a click offers its colour to the held shape.
class ShapeColorLevelEditor : public Component, public PressHandler {
public:
    void Describe(Fields& f) override;
    // The swatch stands for the colour and shows its tile; a missing colour changes nothing.
    void CreatColor(const TileColor* tileColor);
    void OnPointerClick(PointerEvent& event) override;

    const TileColor* tileColor = nullptr;

private:
    Ref<Image> image;
};

} // namespace tevrinquass
