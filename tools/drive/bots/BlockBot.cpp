// The block puzzle's bot: the level bot's chooser picks a drop on the board and the offer as they stand, and the drag
// is aimed so that the held shape, which floats above the finger and eases away from its slot, comes down with its
// squares on the chosen cells.
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/scene/World.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/views/Popups.h"
#include "games/blockpuzzle/board/BoardManager.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/ScoreManager.h"
#include "games/blockpuzzle/effects/CameraShake.h"
#include "games/blockpuzzle/shapes/Shape.h"
#include "tools/blockpuzzle-levels/LevelBot.h"
#include "tools/drive/bots/Bot.h"

namespace tevrinquass {
namespace {

// An Adventure level with a goal still to reach, its board shown and nothing over it.
bool IsLevelInPlay() {
    const Ref<BoardManager> board = BoardManager::Ins();
    const Ref<GameplayManager> game = GameplayManager::Ins();
    const Ref<ScoreManager> score = ScoreManager::Ins();
    return board && game && score && board->GetNode().IsActive() && board->HasStarted() && game->IsInGame &&
           game->PlayMode == PlayMode::Adventure && score->CurrentTargetData() &&
           LevelEndTest(score->State()) == EndTest::Playing && !Popups::AnyVisible();
}

bool IsMoving(const TweenTarget& target) {
    return !Tween::Of(target).empty();
}

// The slots take a drag once the intro has grown them in, no shape is held or flying home, no new offer is still
// popping in, and the camera, which every canvas is drawn through, is not shaking.
bool IsTakingDrags(const BoardManager& board, const GameplayManager& game) {
    if (game.DraggingShape) return false;
    const Ref<Node>& container = board.ShapeContainer();
    if (IsMoving(container) || container->LocalScale() != Vec3(1)) return false;
    for (const Ref<Shape>& shape : board.Shapes()) {
        if (IsMoving(shape->GetNode())) return false;
    }
    for (const Ref<CameraShake>& shake : World::FindAll<CameraShake>()) {
        if (!shake->IsAtRest()) return false;
    }
    return true;
}

// The level as the level bot sees it: the board's cells, the score and its goal, and each slot's shape with the gem
// of each of its squares.
LevelBot::Game GameOnScreen(const BoardManager& board, const GameplayManager& game, const ScoreManager& score) {
    LevelBot::Game state;
    state.cells = board.Cells();
    state.score = score.State();
    state.currentShapeCount = game.CurrentShapeCount;
    for (size_t slot = 0; slot < state.slots.size() && slot < board.Shapes().size(); ++slot) {
        const Shape& shape = *board.Shapes()[slot];
        if (!shape.CurrentShapeData() || shape.CurrentShape().empty()) continue;
        state.slots[slot].shape = shape.CurrentShapeData();
        for (const Ref<ShapeSquare>& square : shape.CurrentShape())
            state.slots[slot].gems.push_back(square->goalItemType);
    }
    return state;
}

// The finger's place in the shape's parent that holds the shape at `held`: Shape::HeldAt undone by successive
// corrections, which converge since the held shape moves between once and about 1.7 times as far as the finger.
Vec2 FingerFor(const Shape& shape, Vec2 held) {
    constexpr int Rounds = 200;
    constexpr float Close = 0.01f;
    constexpr float Relaxation = 0.7f;
    const Vec3 rest = shape.RestPosition();
    Vec2 finger = held - Vec2(0, Shape::Lift);
    for (int round = 0; round < Rounds; ++round) {
        const Vec2 miss = held - Vec2(Shape::HeldAt(finger, rest));
        if (std::abs(miss.x) < Close && std::abs(miss.y) < Close) break;
        finger += Relaxation * miss;
    }
    return finger - shape.GrabOffset();
}

// The centre of a cell, in the board's space, by the boundaries that the drop reads the cell from.
Vec3 CellCentre(const BoardContext& context, int row, int column) {
    const std::vector<float>& xs = context.LineColumnPositions;
    const std::vector<float>& ys = context.LineRowPositions;
    const auto at = [](const std::vector<float>& lines, int index) {
        return (lines[static_cast<size_t>(index)] + lines[static_cast<size_t>(index) + 1]) / 2;
    };
    return {at(xs, column), at(ys, row), 0};
}

// Where a press takes the shape: its middle, else one of its squares, unless something stands over it.
std::optional<Vec2> PressPoint(const Shape& shape) {
    std::vector<const Node*> places{&shape.GetNode()};
    for (const Ref<ShapeSquare>& square : shape.CurrentShape()) places.push_back(&square->GetNode());
    for (const Node* place : places) {
        const Vec2 point = Canvas::WorldToScreen(*place, place->Position());
        if (HitTest::TapTarget(point) == &shape.GetNode()) return point;
    }
    return std::nullopt;
}

// The press on the shape and the release that puts its first square, and so all of them, on the move's cells.
std::optional<Bots::Touches> AimDrop(const BoardManager& board, const Shape& shape, const LevelBot::Move& move) {
    const std::optional<Vec2> press = PressPoint(shape);
    if (!press) return std::nullopt;
    const TileAddress first = shape.CurrentShapeData()->Squares().front();
    const Node& parent = *shape.GetNode().Parent();
    const Vec3 cell = board.GetNode().LocalToWorld(
        CellCentre(board.Context(), move.row + first.rowIndex, move.col + first.columnIndex));
    // A held shape has its own scale of 1, so its squares stand off it in the parent as they do in it.
    const Vec2 squareOffset(shape.CurrentShape().front()->GetNode().LocalPosition());
    const Vec2 finger = FingerFor(shape, Vec2(parent.WorldToLocal(cell)) - squareOffset);
    const Vec2 release = Canvas::WorldToScreen(parent, parent.LocalToWorld(Vec3(finger, 0)));
    return Bots::Touches{{*press, release}};
}

class BlockBot : public Bots::Bot {
public:
    // The block puzzle teaches no move.
    bool IsTaught() override { return false; }

    std::optional<bool> Outcome() override {
        const Ref<GameplayManager> game = GameplayManager::Ins();
        const Ref<ScoreManager> score = ScoreManager::Ins();
        // A level whose game has gone was not won.
        if (!game || !score) return false;
        if (game->IsInGame) return std::nullopt;
        return LevelEndTest(score->State()) == EndTest::Won;
    }

    std::optional<Bots::Touches> NextMove() override {
        if (!IsLevelInPlay()) return std::nullopt;
        const BoardManager& board = *BoardManager::Ins();
        const GameplayManager& game = *GameplayManager::Ins();
        if (!IsTakingDrags(board, game)) return std::nullopt;
        const LevelBot::Game state = GameOnScreen(board, game, *ScoreManager::Ins());
        const LevelBot::Move move = LevelBot::ChooseMove(state);
        // No shape fits: the game's own lose test follows the last drop.
        if (move.slot < 0) return std::nullopt;
        RefuseRepeat(state, move);
        return AimDrop(board, *board.Shapes()[static_cast<size_t>(move.slot)], move);
    }

private:
    // A drop changes the board, so the same move on the same board and offer means the last one missed its cells.
    void RefuseRepeat(const LevelBot::Game& state, const LevelBot::Move& move) {
        const BoardMatrix matrix = LevelBot::MatrixOf(state.cells);
        const LevelBot::Slot& slot = state.slots[static_cast<size_t>(move.slot)];
        const bool isRepeat = last && last->matrix == matrix && last->shape == slot.shape &&
                              last->move.slot == move.slot && last->move.row == move.row && last->move.col == move.col;
        if (isRepeat) {
            throw std::runtime_error(
                fmt::format("the drop of slot {} at row {}, column {} did not land", move.slot, move.row, move.col));
        }
        last = Chosen{matrix, slot.shape, move};
    }

    struct Chosen {
        BoardMatrix matrix;
        const ShapeData* shape = nullptr;
        LevelBot::Move move;
    };
    std::optional<Chosen> last;
};

} // namespace

// A bot while an Adventure level is in play on the gameplay screen.
std::unique_ptr<Bots::Bot> MakeBlockBot() {
    if (!IsLevelInPlay()) return nullptr;
    return std::make_unique<BlockBot>();
}

} // namespace tevrinquass
