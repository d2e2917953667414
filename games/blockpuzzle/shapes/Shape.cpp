/*
 * Builds block pieces out of square nodes, paints them with colours, gems or money, and lets the
 * player drag or erase them. `ShapeBase` makes and clears the squares; `Shape` adds the pointer
 * handling, `ShapeRevive` builds without it, and `ShapeBooster` wraps the same drag in the
 * one-tile booster's mode. A drag runs through `GameplayManager::DraggingShape`, which admits one
 * piece at a time, and a release raises an event to test the drop. A piece is built first, then
 * coloured, then given gems or money, since each step paints over the last.
 */
#include "games/blockpuzzle/shapes/Shape.h"

#include <algorithm>

#include "app/shell/modes/GameEvents.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/board/BoardManager.h"
#include "games/blockpuzzle/board/BoosterManager.h"
#include "games/blockpuzzle/board/EffectManager.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/SceneObjectExtensions.h"
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/boosters/Booster.h"

namespace tevrinquass {

REGISTER_CLASS(ShapeSquare);
REGISTER_CLASS(Shape);
REGISTER_CLASS(ShapeBooster);
REGISTER_CLASS(ShapeRevive);

namespace {

// Dereferences the singleton unchecked, so the config must exist before a piece is built.
const TevrinQuassConfig& Config() {
    return *TevrinQuassConfig::Ins();
}

} // namespace

void ShapeSquare::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("occupiedImage", occupiedImage);
}

// Stores the sprite as the square's own look, which `SetUnVirtual` later restores.
void ShapeSquare::SetSprite(const Sprite& value) {
    sprite = value;
    occupiedImage->SetSprite(value);
}

// A square holds a gem or money, not both, and the later call wins. None returns early, leaving
// the money flag and sprite alone.
void ShapeSquare::SetGoalItem(GoalItemType type) {
    goalItemType = type;
    if (type == GoalItemType::None) return;
    HasMoney = false;
    if (const TileGoalItem* item = Config().TileColorConfig->GoalItemOf(type)) SetSprite(item->Tile);
}

void ShapeSquare::SetMoney() {
    goalItemType = GoalItemType::None;
    HasMoney = true;
    SetSprite(Config().TileColorConfig->MoneyTile);
}

// Changes the image but not `sprite`, so the square's own look survives the preview.
void ShapeSquare::SetVirtual(const Sprite& shown) {
    occupiedImage->SetSprite(shown);
}

void ShapeSquare::SetUnVirtual() {
    if (sprite) occupiedImage->SetSprite(sprite);
}

void ShapeBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("squareShapeImage", squareShapeImage);
}

// Tops up the list of squares to the shape's count, lays them out and hides any surplus. It keeps
// a pointer to `shapeData`, which must therefore outlive the piece or its next `Empty`.
void ShapeBase::CreateShape(const ShapeData& shapeData, ShapeBuild::Kind kind) {
    currentShapeData = &shapeData;
    const int squares = shapeData.GetCountNode();
    while (static_cast<int>(currentShape.size()) < squares) {
        currentShape.push_back(squareShapeImage.Instantiate(GetNode()));
    }
    // A fresh inactive copy gives the template's own size and scale; a reused square would still
    // carry the scale of an earlier build.
    const Ref<Node> probe = Instantiate(squareShapeImage.id, GetNode(), Activation::Inactive);
    const Vec2 size = probe->Size();
    const Vec3 ownScale = probe->LocalScale();
    probe->Destroy();
    // An offered piece takes the board's square scale, so its squares match the cells once the
    // piece is held at scale 1.
    if (kind == ShapeBuild::Kind::Offered) shapeSelectedScale = BoardManager::Ins()->SquareScale();
    const Vec2 scale = kind == ShapeBuild::Kind::Offered ? shapeSelectedScale : Vec2(ownScale.x, ownScale.y);
    const float gap = kind == ShapeBuild::Kind::Editor ? 0 : Config().GameplayConfig->EverySquareOffset;
    // The step between squares is the scaled size plus the gap: a 100-unit square at scale 0.8
    // with a gap of 4 gives 100 * 0.8 + 4 = 84.
    const std::vector<Vec2> places =
        ShapeBuild::SquarePositions(shapeData, Vec2(size.x * scale.x + gap, size.y * scale.y + gap));
    for (size_t k = 0; k < currentShape.size(); ++k) {
        Node& node = currentShape[k]->GetNode();
        node.SetLocalScale(Vec3(scale.x, scale.y, 0));
        const bool shown = k < places.size();
        node.SetActive(shown);
        if (shown) node.SetAnchoredPosition(places[k]);
    }
    // Surplus squares leave the list here but were only hidden above; `Empty` deletes the node's
    // children.
    currentShape.resize(static_cast<size_t>(squares));
}

// Repaints every square, so it must run before gems or money: run later, it would cover their
// sprites while their flags stayed set. A null colour is recorded but leaves the sprites.
void ShapeBase::SetTileColor(const TileColor* tileColor) {
    currentTileColor = tileColor;
    if (!tileColor) return;
    for (const Ref<ShapeSquare>& square : currentShape) square->SetSprite(tileColor->Tile);
}

// This overload rolls which squares get the gem; the one below takes them from the caller.
void ShapeBase::SetGoalItem(GoalItemType type) {
    if (type == GoalItemType::None || currentShape.empty()) return;
    for (const int k : ShapeBuild::RollGemSquares(static_cast<int>(currentShape.size()), Random::Rules())) {
        currentShape[static_cast<size_t>(k)]->SetGoalItem(type);
    }
}

void ShapeBase::SetGoalItem(GoalItemType type, const std::vector<int>& itemIndex) {
    if (type == GoalItemType::None) return;
    for (const int k : ShapeBuild::ApplicableIndexes(itemIndex, static_cast<int>(currentShape.size()))) {
        currentShape[static_cast<size_t>(k)]->SetGoalItem(type);
    }
}

void ShapeBase::SetMoney(const std::vector<int>& moneyIndex) {
    for (const int k : ShapeBuild::ApplicableIndexes(moneyIndex, static_cast<int>(currentShape.size()))) {
        currentShape[static_cast<size_t>(k)]->SetMoney();
    }
}

// Indexes are positions in `currentShape`, the same form that the index overload of `SetGoalItem`
// accepts.
std::vector<int> ShapeBase::GetGoalItemIndex() const {
    std::vector<int> indexes;
    for (size_t k = 0; k < currentShape.size(); ++k) {
        if (currentShape[k]->goalItemType != GoalItemType::None) indexes.push_back(static_cast<int>(k));
    }
    return indexes;
}

std::vector<int> ShapeBase::GetMoneyIndex() const {
    std::vector<int> indexes;
    for (size_t k = 0; k < currentShape.size(); ++k) {
        if (currentShape[k]->HasMoney) indexes.push_back(static_cast<int>(k));
    }
    return indexes;
}

void ShapeBase::Empty() {
    goalItemType = GoalItemType::None;
    // Killed before the resets below, or a running tween could go on moving or scaling the emptied
    // slot.
    Tween::Kill(GetNode());
    currentShape.clear();
    SceneObjectExtensions::DeleteChildren(GetNode());
    currentShapeData = nullptr;
    GetNode().SetLocalScale(shapeStartScale);
    GetNode().SetLocalPosition(initPos);
}

void Shape::Describe(Fields& f) {
    ShapeBase::Describe(f);
    f.Optional("offset", offset);
}

// Records the rest pose that `Empty` and `BackToPos` return to, so it must be read before a drag
// or tween changes the node.
void Shape::OnCreate() {
    shapeStartScale = GetNode().LocalScale();
    initPos = GetNode().LocalPosition();
    goalItemType = GoalItemType::None;
}

// Does not set `goalItemType`, and `SetMoney` skips the roll unless it is None, the value `Empty`
// leaves.
void Shape::RequestNewShape(const ShapeData& shapeData, const TileColor* tileColor) {
    CreateShape(shapeData, ShapeBuild::Kind::Offered);
    SetTileColor(tileColor);
    const MoneyAdventureConfig* ladders = Config().MoneyAdventureConfig.get();
    if (ShapeBuild::RollsMoney(ShapeBuild::Kind::Offered, GameplayManager::Ins()->PlayMode, ladders != nullptr,
                               ladders && ladders->NewAdventure)) {
        SetMoney();
    }
    GetNode().SetLocalScale(0);
    Tween::Scale(GetNode(), shapeStartScale, 0.2f);
}

// With a real gem `SetMoney` returns at once, so money can appear here only when `gem` is None.
void Shape::RequestNewShape(const ShapeData& shapeData, const TileColor* tileColor, GoalItemType gem) {
    goalItemType = gem;
    CreateShape(shapeData, ShapeBuild::Kind::Offered);
    SetTileColor(tileColor);
    SetGoalItem(gem);
    const MoneyAdventureConfig* ladders = Config().MoneyAdventureConfig.get();
    if (ShapeBuild::RollsMoney(ShapeBuild::Kind::Offered, GameplayManager::Ins()->PlayMode, ladders != nullptr,
                               ladders && ladders->NewAdventure)) {
        SetMoney();
    }
    GetNode().SetLocalScale(0);
    Tween::Scale(GetNode(), shapeStartScale, 0.2f);
}

// The gem squares are given, and no money is rolled.
void Shape::RequestNewShape(const ShapeData& shapeData, const TileColor* tileColor, GoalItemType gem,
                            const std::vector<int>& itemIndex) {
    goalItemType = gem;
    CreateShape(shapeData, ShapeBuild::Kind::Offered);
    SetTileColor(tileColor);
    ShapeBase::SetGoalItem(gem, itemIndex);
    GetNode().SetLocalScale(0);
    Tween::Scale(GetNode(), shapeStartScale, 0.2f);
}

void Shape::SetMoney() {
    if (currentShape.empty() || goalItemType != GoalItemType::None) return;
    std::vector<GoalItemType> gems;
    for (const Ref<ShapeSquare>& square : currentShape) gems.push_back(square->goalItemType);
    ShapeBase::SetMoney(ShapeBuild::RollMoneySquares(gems, Config().RuleConfig->MaxTileHaveMoney, Chance()));
}

// True also for an empty slot. In erase mode presses and drags are ignored so that the tap is left
// to `OnPointerClick`.
bool Shape::Ignored() const {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    if (!game || !game->IsInGame || currentShape.empty()) return true;
    const Ref<BoosterManager> boosters = BoosterManager::Ins();
    return boosters && boosters->BoosterTypeUsing == BoosterType::EraseShape;
}

// Gives the parent's space, the one in which `initPos` and the local position are measured.
Vec2 Shape::PointerInParent(const PointerEvent& event) const {
    return Canvas::ScreenToLocal(*GetNode().Parent(), event.position);
}

void Shape::OnPointerDown(PointerEvent& event) {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    // `Ignored` must be tested first: it covers a null `game`, which the second test dereferences.
    if (Ignored() || game->DraggingShape) return;
    SoundManager::Play(&SoundManager::pickupTileFx);
    // Stops a pop-in or a return still under way, so a piece can be caught mid-flight.
    Tween::Kill(GetNode());
    GetNode().SetLocalScale(1);
    const Vec2 p = PointerInParent(event);
    GetNode().SetLocalPosition(Vec3(p.x + offset.x, p.y + offset.y + Lift, 0));
    game->DraggingShape = this;
    pressed = true;
}

// Once a drag begins, the release no longer counts as a click.
void Shape::OnBeginDrag(PointerEvent& event) {
    event.eligibleForClick = false;
}

void Shape::OnDrag(PointerEvent& event) {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    // `pressed` drops drag events that outlive their press, as after `BackToPos` or
    // `DestroyShape`.
    if (Ignored() || (game->DraggingShape && game->DraggingShape.Get() != this) || !pressed) return;
    GetNode().SetLocalPosition(HeldAt(PointerInParent(event) + offset, initPos));
    game->DraggingShape = this;
}

// Moves the piece ahead of the finger, more so the farther it is from rest, up to 500 units. With
// rest at the origin and the finger at (300, 400), the distance is 500, so t = 1 and k = 0.25,
// giving x = 375 and y = 500 + Lift + 80. At the rest point only Lift is added.
Vec3 Shape::HeldAt(Vec2 finger, Vec3 rest) {
    const float t = std::min(glm::distance(finger, Vec2(rest.x, rest.y)) / 500, 1.0f);
    const float k = 0.25f * t;
    return Vec3(finger.x + k * (finger.x - rest.x), finger.y + k * (finger.y - rest.y) + Lift + 80 * t,
                k * (0 - rest.z));
}

void Shape::OnPointerUp(PointerEvent& event) {
    // Reads and clears the flag together, so a repeated release does nothing.
    if (!std::exchange(pressed, false)) return;
    const Ref<GameplayManager> game = GameplayManager::Ins();
    if (!game || !game->IsInGame) return;
    if (game->DraggingShape.Get() != this) return;
    // Placing destroys the squares; let the release handler finish first.
    event.eligibleForClick = false;
    Tween::Delay(this, 0, [] { GameEvents::checkIfShapeCanPlaced(); });
}

// Acts only in erase mode, on a filled slot.
void Shape::OnPointerClick(PointerEvent& event) {
    const Ref<BoosterManager> boosters = BoosterManager::Ins();
    const Ref<GameplayManager> game = GameplayManager::Ins();
    if (!game || !game->IsInGame || !boosters || boosters->BoosterTypeUsing != BoosterType::EraseShape ||
        currentShape.empty()) {
        return;
    }
    SoundManager::Play(&SoundManager::breakTile);
    boosters->BoosterTypeUsing = BoosterType::None;
    boosters->DisableEraseShape();
    boosters->UseBooster(BoosterType::EraseShape);
    // The erased shape breaks where it stands.
    const Ref<EffectManager> effects = EffectManager::Ins();
    const Ref<BoardManager> board = BoardManager::Ins();
    if (effects && board) {
        // Sprites and positions are read before `DestroyShape`, which deletes the squares.
        for (const Ref<ShapeSquare>& square : currentShape) {
            effects->RequireBreakTile(square->GetCurrentSprite(), board->GetNode(), square->GetNode().Position(),
                                      square->GetNode().Size());
        }
    }
    DestroyShape();
    game->OnEraseShape();
}

// Frees the drag only if this piece holds it, then glides home: scale in 0.4 s, position in 0.5 s.
void Shape::BackToPos() {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    if (game && game->DraggingShape.Get() == this) game->DraggingShape = nullptr;
    pressed = false;
    Tween::Kill(GetNode());
    Tween::Scale(GetNode(), shapeStartScale, 0.4f);
    Tween::LocalMove(GetNode(), initPos, 0.5f);
}

// The kill also stops a move in progress, so the piece stays where it is and only its scale is
// reset.
void Shape::BackToScale() {
    Tween::Kill(GetNode());
    GetNode().SetLocalScale(shapeStartScale);
}

void Shape::DestroyShape() {
    pressed = false;
    Empty();
}

void ShapeRevive::OnCreate() {
    shapeStartScale = GetNode().LocalScale();
    initPos = GetNode().LocalPosition();
}

// The revive kind uses the template's own scale, with no pop-in and no money roll.
void ShapeRevive::RequestNewShape(const ShapeData& shapeData) {
    CreateShape(shapeData, ShapeBuild::Kind::Revive);
}

void ShapeRevive::RequestNewShape(const ShapeData& shapeData, const TileColor* tileColor) {
    RequestNewShape(shapeData);
    SetTileColor(tileColor);
}

void ShapeRevive::RequestNewShape(const ShapeData& shapeData, const TileColor* tileColor, GoalItemType gem) {
    goalItemType = gem;
    // Colour goes on first so that the gem sprites end up on top.
    RequestNewShape(shapeData, tileColor);
    SetGoalItem(gem);
}

void ShapeRevive::RequestNewShape(const ShapeData& shapeData, const TileColor* tileColor, GoalItemType gem,
                                  const std::vector<int>& itemIndex) {
    goalItemType = gem;
    RequestNewShape(shapeData, tileColor);
    SetGoalItem(gem, itemIndex);
}

void ShapeRevive::DestroyShape() {
    Empty();
}

} // namespace tevrinquass

namespace tevrinquass {

bool ShapeBooster::Usable() const {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    return game && game->IsInGame && host && host->Amount > 0;
}

void ShapeBooster::Hold() {
    // For example, a `usingScale` of 1.25 gives the piece 0.8, and 1.25 * 0.8 = 1. The scale must
    // not be zero.
    host->OnUsing();
    // The button grows while in use; the piece on it keeps its own size.
    GetNode().SetLocalScale(Vec3(1 / host->usingScale));
}

void ShapeBooster::OnPointerDown(PointerEvent& event) {
    if (!Usable()) return;
    // Replaces erase mode if that was on, so `Ignored` does not refuse the press.
    BoosterManager::Ins()->BoosterTypeUsing = BoosterType::OneTile;
    Shape::OnPointerDown(event);
    // Comes after the base call, which sets the scale to 1 and would undo `Hold`. The test skips a
    // press that was refused because another piece is held.
    if (GameplayManager::Ins()->DraggingShape.Get() == this) Hold();
}

void ShapeBooster::OnBeginDrag(PointerEvent& event) {
    if (!Usable()) return;
    if (const auto sound = SoundManager::Ins()) sound->PlayUseBooster(BoosterType::OneTile);
    BoosterManager::Ins()->BoosterTypeUsing = BoosterType::OneTile;
    Shape::OnBeginDrag(event);
    if (GameplayManager::Ins()->DraggingShape.Get() == this) Hold();
}

void ShapeBooster::OnDrag(PointerEvent& event) {
    if (!Usable()) return;
    BoosterManager::Ins()->BoosterTypeUsing = BoosterType::OneTile;
    Shape::OnDrag(event);
}

void ShapeBooster::OnPointerUp(PointerEvent& event) {
    if (!Usable()) return;
    BoosterManager::Ins()->BoosterTypeUsing = BoosterType::None;
    // The base call queues the drop check before the button's shrink is queued.
    Shape::OnPointerUp(event);
    EndUsingAfterDrop();
}

void ShapeBooster::OnEndDrag(PointerEvent& /*event*/) {
    if (!Usable()) return;
    BoosterManager::Ins()->BoosterTypeUsing = BoosterType::None;
    EndUsingAfterDrop();
}

// The piece is a child of the grown button: shrunk back at the release, the button would draw the piece toward it,
// and the drop, read on the next frame, would land rows below the cells its preview lit.
void ShapeBooster::EndUsingAfterDrop() {
    Tween::Delay(this, 0, [this] {
        // Runs later than the call, so `host` is tested again.
        if (host) host->OnEndUsing();
    });
}

// Leaves out the base handler, so a click cannot erase this piece.
void ShapeBooster::OnPointerClick(PointerEvent& /*event*/) {
    if (!Usable()) return;
    BoosterManager::Ins()->BoosterTypeUsing = BoosterType::None;
}

// A returned or destroyed piece also ends the booster's mode, which would otherwise stay set.
void ShapeBooster::BackToPos() {
    Shape::BackToPos();
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->BoosterTypeUsing = BoosterType::None;
}

void ShapeBooster::DestroyShape() {
    Shape::DestroyShape();
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->BoosterTypeUsing = BoosterType::None;
}

} // namespace tevrinquass
