// The offered shapes and their squares. `Shape` is a slot's draggable piece; `ShapeRevive` the revive popup's preview
// of one. Where each square stands, and which carry a gem or money, is ShapeBuild's; the table there lists how the two
// differ.
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"
#include "games/blockpuzzle/rules/ShapeBuild.h"

inline namespace engine {
class Image;
}

namespace tevrinquass {

class Booster;

class ShapeSquare : public Component {
public:
    void Describe(Fields& f) override;

    void SetSprite(const Sprite& sprite);
    void SetGoalItem(GoalItemType type);
    void SetMoney();
    // Shown without being remembered: the preview of a line that would clear.
    void SetVirtual(const Sprite& sprite);
    void SetUnVirtual();
    const Sprite& GetCurrentSprite() const { return sprite; }

    int RowIndex = -1;
    int ColumnIndex = -1;
    GoalItemType goalItemType = GoalItemType::None;
    bool HasMoney = false;

private:
    Ref<Image> occupiedImage;
    Sprite sprite;
};

// What the offered piece and the revive preview share.
class ShapeBase : public Component {
public:
    void Describe(Fields& f) override;

    void SetTileColor(const TileColor* tileColor);
    void SetGoalItem(GoalItemType type);
    void SetGoalItem(GoalItemType type, const std::vector<int>& itemIndex);
    void SetMoney(const std::vector<int>& moneyIndex);
    static int GetNumberOfSquare(const ShapeData& data) { return data.GetCountNode(); }
    // -1 for an empty slot.
    int GetNumberOfSquare() const { return currentShapeData ? currentShapeData->GetCountNode() : -1; }
    std::vector<int> GetGoalItemIndex() const;
    std::vector<int> GetMoneyIndex() const;

    const ShapeData* CurrentShapeData() const { return currentShapeData; }
    const std::vector<Ref<ShapeSquare>>& CurrentShape() const { return currentShape; }
    const TileColor* CurrentTileColor() const { return currentTileColor; }
    // Where the shape stands in its slot, in its parent.
    Vec3 RestPosition() const { return initPos; }

    GoalItemType goalItemType = GoalItemType::None;

protected:
    void CreateShape(const ShapeData& shapeData, ShapeBuild::Kind kind);
    void Empty();

    Template<ShapeSquare> squareShapeImage;
    Vec2 shapeSelectedScale{1, 1};
    const ShapeData* currentShapeData = nullptr;
    std::vector<Ref<ShapeSquare>> currentShape;
    const TileColor* currentTileColor = nullptr;
    Vec3 shapeStartScale{1, 1, 1};
    Vec3 initPos{};
};

class Shape : public ShapeBase, public PressHandler, public DragHandler {
public:
    void Describe(Fields& f) override;

    void RequestNewShape(const ShapeData& shapeData, const TileColor* tileColor);
    void RequestNewShape(const ShapeData& shapeData, const TileColor* tileColor, GoalItemType gem);
    // A saved shape: the gem on the named squares, no money.
    void RequestNewShape(const ShapeData& shapeData, const TileColor* tileColor, GoalItemType gem,
                         const std::vector<int>& itemIndex);
    // The money roll.
    void SetMoney();

    virtual void BackToPos();
    void BackToScale();
    virtual void DestroyShape();

    // Canvas units that the held shape floats above the finger.
    static constexpr float Lift = 100;
    // Where a dragged shape stands in its parent for a finger at `finger` (in the parent, the grab offset added), when
    // it rests at `rest`: eased away from the slot, and lifted more the farther it goes.
    static Vec3 HeldAt(Vec2 finger, Vec3 rest);
    // Added to the finger's place while the shape is held.
    Vec2 GrabOffset() const { return offset; }

protected:
    void OnCreate() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;

    bool Ignored() const;
    // The stream that the money roll draws from.
    virtual RandomStream& Chance() const { return Random::Rules(); }
    Vec2 PointerInParent(const PointerEvent& event) const;

    Vec2 offset{0, 0};
    bool pressed = false;
};

// The one-tile booster's piece: placed like any shape, it spends the booster and leaves the offer as it is. It acts
// only while its button has stock, and marks the booster in use while it is held.
class ShapeBooster : public Shape {
public:
    void SetHost(const Ref<Booster>& host) { this->host = host; }
    void BackToPos() override;
    void DestroyShape() override;

protected:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    // The piece is drawn apart from the offers, so that a booster in stock changes no offer.
    RandomStream& Chance() const override { return Random::Effects(); }

private:
    bool Usable() const;
    void Hold();
    void EndUsingAfterDrop();

    Ref<Booster> host;
};

class ShapeRevive : public ShapeBase {
public:
    // Built as the offer is, without money: the revive popup shows the coloured form.
    void RequestNewShape(const ShapeData& shapeData);
    void RequestNewShape(const ShapeData& shapeData, const TileColor* tileColor);
    void RequestNewShape(const ShapeData& shapeData, const TileColor* tileColor, GoalItemType gem);
    void RequestNewShape(const ShapeData& shapeData, const TileColor* tileColor, GoalItemType gem,
                         const std::vector<int>& itemIndex);
    void DestroyShape();

private:
    void OnCreate() override;
};

} // namespace tevrinquass
