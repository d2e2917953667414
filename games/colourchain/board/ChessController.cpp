/*
 * Turns the board's data into scene nodes and moves them: pieces, cells, the opening showcase, the
 * column roll, falls and previews. The data in `pieces` decides what exists and where, `nodes`
 * links each piece id to its picture, and Sync brings the second in line with the first.
 * PrepareBoard builds a hidden board, TriggerRoulette reveals it, and UpdateRoll then runs every
 * frame until it returns true. After a refill, Sync must come before AnimateFalls, which skips a
 * piece without a node. Pulses, pops and falls each kill the node's running tweens first, so the
 * latest one wins.
 */
#include "games/colourchain/board/ChessController.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/motion/Tween.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/meshes/Material.h"
#include "engine/scene/SceneFields.h"
#include "games/colourchain/board/CameraSetup.h"
#include "games/colourchain/board/ChessEntity.h"
#include "games/colourchain/board/GridEntity.h"
#include "games/colourchain/fx/FxRules.h"
#include "games/colourchain/level/GameConfig.h"
#include "games/colourchain/play/GameRules.h"
#include "games/colourchain/screens/GameBroker.h"
#include "games/colourchain/sound/SoundManager.h"

namespace ZMR {

REGISTER_CLASS(ChessController);

namespace {

// World units between the centres of neighbouring cells. The sizes of the board, the clip and the
// frame, and the heights of falls and rolls, are all worked out from it.
constexpr float Pitch = 2;
// Both fall speeds are in world units per second, so a drop of one row after a chain takes 2 / 28,
// about 0.07 s.
constexpr float FallSpeed = 28;
constexpr float CollectionFallSpeed = 15;
constexpr float BackgroundGrowTime = 0.35f;
// A piece that lands squashes a little: wider and lower, then back.
const Vec3 LandingPunch(0.3f, -0.3f, 0);
constexpr float SpinDuration = 1;
constexpr float DecelerationTime = 0.6f;
// Each column begins to slow this much later than the one on its left: columns 0, 1 and 2 after 1,
// 1.3 and 1.6 s of spinning.
constexpr float ColumnStagger = 0.3f;

void SetBlur(const Ref<Node>& node, float blur) {
    if (const Ref<ChessEntity> chess = ChessEntity::Of(node)) chess->SetMaterialProperty(blur);
}

// Null when there is no GameManager, so the result goes to SetupChess as a pointer that may be
// empty.
const ColorConfig* ConfigOf(ChessColorEnum color) {
    const GameManager* manager = GameManager::Ins();
    return manager ? manager->GetColorConfig(color) : nullptr;
}

} // namespace

void ChessController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("pieceTemplate", pieceTemplate);
    f.Required("gridEntity", gridEntity);
    f.Required("gridSide", gridSide);
    f.Required("gridCorner", gridCorner);
    f.Optional("gridContainer", gridContainer);
    f.Required("board", board);
    f.Optional("frame", frame);
    f.Optional("showcaseClip", showcaseClip);
    f.Optional("previewTemplate", previewTemplate);
    f.Optional("caseDisplayTime", caseDisplayTime);
}

void ChessController::OnDestroy() {
    ClearAllChess();
}

// The prefab of the game's chess configuration wins; the template set in the scene serves only
// when there is no manager or its prefab is empty.
const Template<>& ChessController::PieceTemplate() const {
    const GameManager* manager = GameManager::Ins();
    return manager && manager->chessConfig.chessPrefab ? manager->chessConfig.chessPrefab : pieceTemplate;
}

// The cells are centred on the origin, with row 0 at the bottom. On a board of 8 columns, column 0
// lies at 1 - 8 = -7 and column 7 at -7 + 2 * 7 = 7. The result is local to the board node;
// WorldCentre adds the board's position.
Vec3 ChessController::CellCentre(int row, int col) const {
    return {(1 - pieces.Cols()) + Pitch * static_cast<float>(col),
            (1 - pieces.Rows()) + Pitch * static_cast<float>(row), 0};
}

Vec3 ChessController::WorldCentre(int row, int col) const {
    return board ? board->Position() + CellCentre(row, col) : CellCentre(row, col);
}

void ChessController::ClearAllChess() {
    for (auto& [id, node] : nodes) {
        if (node) {
            // Tweens are killed before their node is destroyed, so that none goes on working on a
            // piece that has gone.
            Tween::Kill(node);
            node->Destroy();
        }
    }
    nodes.clear();
    ClearBoard();
    rolls.clear();
    fallTimeLeft = 0;
    HideAreaPreview();
    ClearShowcase();
    pieces.Clear();
}

// The order matters: the old board goes first, the size is set before anything is measured by it,
// and the ice is drawn before LayCells asks which cells are iced. Sync comes last and places the
// new pieces straight in their cells.
void ChessController::PrepareBoard(const LevelData& level, const std::vector<LevelGoalConfig>& goals,
                                   std::vector<ChessColorEnum> colors, RandomStream& random) {
    ClearAllChess();
    const GameManager* manager = GameManager::Ins();
    pieces.Prepare(level.boardRow, level.boardColumn, std::move(colors), manager ? manager->MoneyIcon() : SpriteId{});
    pieces.SpawnRealPieces(goals, random);
    ice.Prepare(level, random);
    // The camera looks a little below the board's centre, so the board stands a little above the middle of the band
    // left free between the UI at the top and at the bottom.
    if (const Ref<Camera> camera = Camera::Main()) {
        SetupCamera(camera.Get(), Vec3(0, -1.25f, 0), Pitch * pieces.Cols(), Pitch * pieces.Rows(), 150, 150);
    }
    // The clip covers the cells; the frame reaches one unit past the outer cell centres. The pieces stay hidden
    // until the roll reveals them.
    board->SetActive(false);
    board->SetSize({Pitch * pieces.Cols(), Pitch * pieces.Rows()});
    if (showcaseClip) showcaseClip->SetSize({Pitch * pieces.Cols(), Pitch * pieces.Rows()});
    if (frame) {
        // The background grows out of the board's middle to one unit past the outer cell centres.
        const Ref<Node> back = frame;
        frame->SetActive(true);
        Tween::Kill(frame);
        frame->SetSize({0.1f, 0.1f});
        Tween::Vector(frame, Vec3(0.1f, 0.1f, 0), Vec3(Pitch * pieces.Cols() + 2, Pitch * pieces.Rows() + 2, 0),
                      BackgroundGrowTime,
                      [back](Vec3 size) {
                          if (back) back->SetSize({size.x, size.y});
                      })
            .Ease(Ease::OutBack)
            .Target(frame);
    }
    LayCells();
    Sync(true);
}

void ChessController::ClearShowcase() {
    // The delayed steps of RunShowcase belong to the controller's node and are not killed here.
    // Each compares the number it started with to this one, so raising it turns all the steps
    // still to come into nothing.
    ++showcaseGeneration;
    for (const Ref<Node>& node : showcase) {
        if (!node) continue;
        Tween::Kill(node);
        node->Destroy();
    }
    showcase.clear();
}

// Plays the cases in timed steps: they grow in the middle, spread out, open, close, line up in the
// middle rows and drop out as the real board rolls in. With a display time of 2 s they open at
// 1.45 s, close at 3.45 s, line up at 3.8 s and drop at 5.25 s. The gate is kept by address until
// the last step, so it has to live that long unless ClearShowcase runs before.
void ChessController::RunShowcase(std::vector<int> values, PlayGate& gate,
                                  std::function<void(const std::vector<Ref<Node>>&, const std::vector<int>&)> onOpen,
                                  std::function<void()> onClose) {
    ClearShowcase();
    std::sort(values.begin(), values.end());
    const std::vector<Vec2> pattern = ShowcasePattern();
    // The values are in ascending order by now, so when there are more than the pattern has
    // places, the largest are the ones left out.
    if (values.size() > pattern.size()) values.resize(pattern.size());
    const Ref<Node> parent = showcaseClip ? showcaseClip : frame ? frame : board;
    // The two halves of each sum cancel out, so x and y are 0 for any board size: the middle of
    // the parent.
    const Vec3 centre((1 - pieces.Cols()) + (pieces.Cols() - 1.0f), (1 - pieces.Rows()) + (pieces.Rows() - 1.0f),
                      -0.1f);
    const GameManager* manager = GameManager::Ins();
    for (size_t i = 0; i < values.size(); ++i) {
        const Ref<Node> node = PieceTemplate().Instantiate(parent);
        if (const Ref<ChessEntity> chess = ChessEntity::Of(node)) {
            chess->SetupChess(ChessType::BRIEFCASE, ConfigOf(ChessColorEnum::NONE), 0, 0,
                              Sprite::Find(manager ? manager->MoneyIcon() : ""), values[i], true);
        }
        node->SetName(fmt::format("SHOWCASE_{}", i));
        node->SetLocalPosition(centre);
        node->SetLocalScale(Vec3(0));
        Tween::Scale(node, 1.0f, 0.35f).Ease(Ease::OutBack);
        showcase.push_back(node);
    }
    gate.showcaseRunning = true;
    const int gen = showcaseGeneration;
    PlayGate* g = &gate;
    const Ref<Node> self(&GetNode());
    auto at = [this, self, gen](float seconds, std::function<void()> step) {
        Tween::Delay(self, seconds, [this, gen, step = std::move(step)] {
            if (gen == showcaseGeneration) step();
        });
    };
    at(0.5f, [this, pattern, centre] {
        for (size_t i = 0; i < showcase.size(); ++i) {
            const Vec3 to = centre + Vec3(2 * pattern[i].x, 2 * pattern[i].y, 0);
            Tween::LocalMove(showcase[i], to, 0.45f).Ease(Ease::OutBack);
        }
    });
    const float open = 0.5f + 0.45f + 0.5f;
    const auto setCases = [this](bool state) {
        for (const Ref<Node>& node : showcase) {
            if (const Ref<ChessEntity> chess = node ? ChessEntity::Of(node) : nullptr) chess->SetCaseState(state);
        }
    };
    // The callback receives the nodes and the values in the same order: the value at an index is
    // the one shown by the case at that index.
    at(open, [this, values, onOpen, setCases] {
        setCases(true);
        if (onOpen) onOpen(showcase, values);
    });
    at(open + caseDisplayTime, [onClose, setCases] {
        setCases(false);
        if (onClose) onClose();
    });
    const float lineUp = open + caseDisplayTime + 0.35f;
    at(lineUp, [this] {
        const std::vector<std::pair<int, int>> cells =
            MiddleRowsLayout(static_cast<int>(showcase.size()), pieces.Rows(), pieces.Cols());
        for (size_t i = 0; i < showcase.size() && i < cells.size(); ++i) {
            // A negative row stands for a case without a cell in the layout; it stays where it
            // spread to.
            if (cells[i].first < 0) continue;
            Tween::LocalMove(showcase[i], CellCentre(cells[i].first, cells[i].second) + Vec3(0, 0, -0.1f), 0.4f)
                .Ease(Ease::OutQuad);
        }
    });
    at(lineUp + 0.45f + 1, [this, g] {
        // Column by column the cases drop out through the bottom while the real board rolls in behind them.
        const float drop = 2.0f * static_cast<float>(pieces.Rows() + 1);
        float delay = 0;
        // Each column rolls in once its own cases have dropped.
        std::vector<float> waits(static_cast<size_t>(pieces.Cols()), 0);
        for (int c = 0; c < pieces.Cols(); ++c) {
            bool any = false;
            for (const Ref<Node>& node : showcase) {
                if (!node || ColumnOfX(node->LocalPosition().x, 1.0f - pieces.Cols()) != c) continue;
                any = true;
                const Vec3 to = node->LocalPosition() - Vec3(0, drop, 0);
                // Out through the bottom of the board's clip, its amount fading as it goes.
                Tween::Delay(node, delay, [node, to] {
                    if (const Ref<ChessEntity> chess = ChessEntity::Of(node)) chess->FadeMoneyText(0, 0.2f);
                    Tween::LocalMove(node, to, 0.45f).Ease(Ease::InQuad).OnComplete(node, [node] { node->Destroy(); });
                });
            }
            // Only a column that holds cases moves the clock on. With cases in columns 1 and 2 of
            // 4, the waits come out as 0, 0.12, 0.24 and 0.24 s.
            if (any) delay += 0.12f;
            waits[static_cast<size_t>(c)] = delay;
        }
        g->showcaseRunning = false;
        SoundManager::PlayLoopingSource();
        TriggerRoulette(*g, std::nullopt, waits);
    });
}

// The ice data decides whether the ice broke; the cell's picture only follows. The return value is
// true on the hit that breaks it, not on each hit.
bool ChessController::HitIce(int row, int col) {
    const bool broke = ice.HitIce(row, col);
    if (const Ref<GridEntity> grid = GetGrid(row, col)) grid->HitIce();
    return broke;
}

void ChessController::LayCells() {
    if (!gridContainer && board) {
        // The cells lie just before the pieces, under them.
        gridContainer = Node::Create("Grid", Ref<Node>(board->Parent()));
        gridContainer->SetLocalPosition(board->LocalPosition());
        gridContainer->SetSiblingIndex(board->SiblingIndex());
    }
    if (!gridContainer) return;
    const int rows = pieces.Rows();
    const int cols = pieces.Cols();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const bool outerRow = r == 0 || r == rows - 1;
            const bool outerCol = c == 0 || c == cols - 1;
            // A cell on both an outer row and an outer column is a corner, one on neither is
            // inner, and the rest are sides. A board of 2 by 2 therefore consists of corners
            // alone.
            const Template<>& kind = outerRow && outerCol ? gridCorner : !outerRow && !outerCol ? gridEntity : gridSide;
            const Ref<Node> node = kind.Instantiate(gridContainer);
            node->SetLocalPosition(CellCentre(r, c));
            const Ref<GridEntity> grid = node->Get<GridEntity>();
            if (!grid) continue;
            // Cells are numbered row by row from the bottom left: on 6 columns, row 1 and column 2
            // give 2 + 1 * 6 = 8.
            grid->InitGrid(c + r * cols, r, c, ice.IsIce(r, c));
            grids.push_back(grid);
        }
    }
}

void ChessController::ClearBoard() {
    grids.clear();
    if (!gridContainer) return;
    // The children are copied first, because destroying a node can change the very list being
    // walked. Everything under the container goes, so nothing that should outlive a board may be
    // put there.
    std::vector<Node*> children(gridContainer->Children().begin(), gridContainer->Children().end());
    for (Node* child : children) child->Destroy();
}

Ref<GridEntity> ChessController::GetGrid(int row, int col) const {
    for (const Ref<GridEntity>& grid : grids) {
        if (grid && grid->Row() == row && grid->Col() == col) return grid;
    }
    return nullptr;
}

// Starts the spin of every column. A colour repaints each column's pawns as it stops; `waits`
// holds back single columns, and a column beyond its end starts at once. The gate is told of each
// column, but only those with pieces report an end later.
void ChessController::TriggerRoulette(PlayGate& gate, std::optional<ChessColorEnum> recolour,
                                      const std::vector<float>& waits) {
    rollColour = recolour;
    // A plain roll is held for a fixed time that outlasts its last column. With 6 columns that is
    // 0.6 + 1 + 1.8 + 0.2 = 3.6 s, while column 5 stops after 1 + 1.5 + 0.6 = 3.1 s. A recolouring
    // or a roll with waits has no such hold.
    rollHold = !recolour && waits.empty()
                   ? DecelerationTime + SpinDuration + ColumnStagger * static_cast<float>(pieces.Cols()) + 0.2f
                   : 0;
    if (board) board->SetActive(true);
    rolls.assign(static_cast<size_t>(pieces.Cols()), {});
    for (int c = 0; c < pieces.Cols(); ++c) {
        ColumnRoll& roll = rolls[static_cast<size_t>(c)];
        roll.speed = rollRandom.Range(40.0f, 70.0f);
        roll.startOffset = roll.offset = rollRandom.Range(0.0f, 10.0f);
        roll.stopTime = SpinDuration + ColumnStagger * static_cast<float>(c);
        const bool hasPieces =
            std::any_of(pieces.Balls().begin(), pieces.Balls().end(), [&](const Piece& p) { return p.Col == c; });
        roll.done = !hasPieces;
        roll.wait = static_cast<size_t>(c) < waits.size() ? waits[static_cast<size_t>(c)] : 0;
        if (hasPieces && roll.wait > 0) ShowColumn(c, false);
        gate.ColumnRollStarted(hasPieces);
    }
    // UpdateRoll takes an empty list for no roll at all and would never report the end, so a board
    // without columns gets one finished entry.
    if (rolls.empty()) rolls.push_back({.done = true});
}

// Hides by scale and leaves the nodes active, so a waiting column can still be found and
// positioned.
void ChessController::ShowColumn(int col, bool shown) {
    for (const Piece& piece : pieces.Balls()) {
        if (piece.Col != col) continue;
        if (const Ref<Node> node = NodeOf(piece.id)) node->SetLocalScale(Vec3(shown ? 1.0f : 0.0f));
    }
}

// To be called once per frame while a roll runs. It returns true only in the frame that ends the
// whole roll and false before, after and without one, so the caller can start play on it exactly
// once.
bool ChessController::UpdateRoll(PlayGate& gate) {
    if (rolls.empty()) return false;
    const float dt = Time::Delta();
    rollHold -= dt;
    // The second bound keeps the single entry of a board without columns from being taken for
    // column 0.
    for (int c = 0; c < static_cast<int>(rolls.size()) && c < pieces.Cols(); ++c) {
        ColumnRoll& roll = rolls[static_cast<size_t>(c)];
        if (roll.done) continue;
        if (roll.wait > 0) {
            if ((roll.wait -= dt) > 0) continue;
            ShowColumn(c, true);
        }
        std::vector<const Piece*> column;
        for (const Piece& piece : pieces.Balls()) {
            if (piece.Col == c) column.push_back(&piece);
        }
        // From here on an index in `column` is a piece's place in the spinning strip, counted from
        // the bottom. The strip is as high as its pieces, without gaps for empty cells.
        std::stable_sort(column.begin(), column.end(), [](const Piece* a, const Piece* b) { return a->Row < b->Row; });
        const float height = Pitch * static_cast<float>(column.size());
        float blur = 7.5f;
        if (roll.elapsed < roll.stopTime) {
            roll.offset += roll.speed * dt;
            roll.elapsed += dt;
        } else {
            roll.decelerating += dt;
            // The share of the way covered, from 0 to 1, quick at first. Halfway, at 0.3 s, it is
            // 1 - 0.5 cubed = 0.875, and the blur is down to 0.125.
            const float e = Eased(Ease::OutCubic, std::clamp(roll.decelerating / DecelerationTime, 0.0f, 1.0f));
            roll.offset = roll.startOffset + (RouletteTargetOffset(roll.startOffset, height) - roll.startOffset) * e;
            blur = 1 - e;
            roll.done = roll.decelerating >= DecelerationTime;
        }
        for (size_t i = 0; i < column.size(); ++i) {
            const Ref<Node>& node = nodes[column[i]->id];
            if (!node) continue;
            // While it spins, a piece sits at its place in the strip; in the stopping frame it
            // goes to the centre of its own row, which also brings back any gaps between the
            // pieces.
            const Vec3 foot = CellCentre(0, c);
            const float y = roll.done ? CellCentre(column[i]->Row, c).y
                                      : foot.y + RouletteOffset(static_cast<int>(i), roll.offset, height);
            node->SetLocalPosition(Vec3(foot.x, y, 0));
            SetBlur(node, roll.done ? 0 : blur);
        }
        if (roll.done) {
            if (rollColour) RevealColumnColor(c, *rollColour);
            SoundManager::PlayOneShot("sfx_singlelinestop");
            // The stopped column bounces from the bottom up, a row every 0.04 s.
            for (size_t i = 0; i < column.size(); ++i) {
                const Ref<Node> node = NodeOf(column[i]->id);
                if (!node) continue;
                // A fall that starts first stops the bounce still to come.
                Tween::Delay(node, 0.04f * static_cast<float>(i), [node] {
                    Tween::Kill(node);
                    node->SetLocalScale(Vec3(1));
                    Tween::PunchScale(node, LandingPunch, 0.25f, {.vibrato = 5, .elasticity = 0.5f});
                }).Target(node);
            }
            gate.ColumnRollEnded();
        }
    }
    // The board is ready once every column has stopped, so that no stop undoes a shuffle.
    if (!gate.ReadyToStartPlay() || rollHold > 0) return false;
    rolls.clear();
    return true;
}

void ChessController::RevealColumnColor(int col, ChessColorEnum color) {
    // This changes the board's own data as well as the picture, so matches count the new colour
    // from now on. Objects and briefcases keep theirs.
    for (Piece& piece : pieces.Balls()) {
        if (piece.Col != col || piece.type != ChessType::PAWN) continue;
        piece.color = color;
        const Ref<Node> node = NodeOf(piece.id);
        if (!node) continue;
        if (const Ref<ChessEntity> chess = ChessEntity::Of(node)) {
            // A pawn of the new colour, in that colour's own picture.
            chess->SetupChess(piece.type, ConfigOf(piece.color), piece.Row, piece.Col, Sprite{}, 0, true);
        }
        Tween::Kill(node);
        node->SetLocalScale(Vec3(1));
        Tween::PunchScale(node, Vec3(0.25f), 0.25f, {.vibrato = 3, .elasticity = 0.5f});
    }
}

// Sets each piece at its starting height and tweens it to its cell, then keeps the time until the
// last one rests for UpdateFalls. After a chain, a piece from row 3 to row 1 in column 2 waits
// 0.22 s and a little chance, then falls 4 units in 4 / 28 = 0.14 s. After a collection it waits
// 0.3 s and falls in 4 / 15 = 0.27 s.
void ChessController::AnimateFalls(const std::vector<Fall>& falls, FallStyle style) {
    const bool afterChain = style == FallStyle::AfterChain;
    float settle = 0;
    for (const Fall& fall : falls) {
        const Ref<Node> node = NodeOf(fall.id);
        if (!node) continue;
        const Vec3 target = CellCentre(fall.toRow, fall.col);
        const float fromY = (1 - pieces.Rows()) + Pitch * fall.fromRow;
        Tween::Kill(node);
        node->SetLocalScale(Vec3(1));
        node->SetLocalPosition(Vec3(target.x, fromY, 0));
        const float distance = fromY - target.y;
        // A piece that is practically in place is set there without a tween and adds nothing to
        // the settling time.
        if (distance <= 0.1f) {
            node->SetLocalPosition(target);
            continue;
        }
        if (afterChain) {
            // The columns fall in turn from the left, each from its bottom up, with a touch of chance; the board
            // settles a fifth of a second after the last lands.
            const float delay = fall.col * 0.08f + fall.toRow * 0.06f + Random::Effects().Range(0.0f, 0.02f);
            const float duration = distance / FallSpeed;
            Tween::LocalMove(node, target, duration).Ease(Ease::InSine).Delay(delay).OnComplete(node, [node] {
                Tween::PunchScale(node, LandingPunch, 0.25f, {.vibrato = 5, .elasticity = 0.5f});
            });
            settle = std::max(settle, delay + duration + 0.2f);
        } else {
            // The wait goes by the row the piece starts from: the lower rows close first.
            const float delay = fall.fromRow * 0.1f;
            const float duration = distance / CollectionFallSpeed;
            Tween::LocalMove(node, target, duration).Ease(Ease::Linear).Delay(delay);
            settle = std::max(settle, delay + duration);
        }
    }
    fallTimeLeft = settle;
    fallUnscaled = afterChain;
    // Counts every call, even one with no falls. A shine wave compares it to learn that the board
    // has moved since it began.
    ++fallsStarted;
}

// True while pieces are still falling. The countdown after a chain ignores the time scale; the one
// after a collection follows it.
bool ChessController::UpdateFalls() {
    if (fallTimeLeft <= 0) return false;
    fallTimeLeft -= fallUnscaled ? Time::UnscaledDelta() : Time::Delta();
    return fallTimeLeft > 0;
}

// Creates nodes for new pieces, refreshes the cell and name of all, and destroys the nodes of
// pieces that have left. Without `snap`, existing nodes keep their position, so that a fall can
// start from there.
void ChessController::Sync(bool snap) {
    std::vector<int> alive;
    for (const Piece& piece : pieces.Balls()) {
        alive.push_back(piece.id);
        Ref<Node>& node = nodes[piece.id];
        if (!node) {
            node = PieceTemplate().Instantiate(board);
            if (const Ref<ChessEntity> chess = ChessEntity::Of(node)) {
                chess->SetupChess(piece.type, ConfigOf(piece.color), piece.Row, piece.Col, Sprite::Find(piece.sprite),
                                  piece.moneyValue, true);
            }
            const Vec3 target = CellCentre(piece.Row, piece.Col);
            // A new piece waits above the board, out of its cell. With 8 rows, one meant for row 0
            // starts at -7 + 2 * 9 = 11, two rows above the top cell's centre at 7.
            node->SetLocalPosition(
                snap ? target : Vec3(target.x, (1 - pieces.Rows()) + Pitch * (pieces.Rows() + 1 + piece.Row), 0));
        }
        if (const Ref<ChessEntity> chess = ChessEntity::Of(node)) chess->SetupRowCol(piece.Row, piece.Col);
        node->SetName(fmt::format("{}_{}_{}_{}", TypeName(piece.type), ColorName(piece.color), piece.Col, piece.Row));
        if (snap) node->SetLocalPosition(CellCentre(piece.Row, piece.Col));
    }
    for (auto it = nodes.begin(); it != nodes.end();) {
        if (std::find(alive.begin(), alive.end(), it->first) == alive.end()) {
            if (it->second) {
                Tween::Kill(it->second);
                it->second->Destroy();
            }
            // Erasing hands back the next entry, so the loop steps on by itself only when it keeps
            // one.
            it = nodes.erase(it);
        } else {
            ++it;
        }
    }
}

void ChessController::PopChess(int id, float seconds) {
    const Ref<Node> node = NodeOf(id);
    if (!node) return;
    Tween::Kill(node);
    // The popped node is only switched off, with its scale restored. It stays in `nodes` until the
    // piece has left the board and Sync destroys it.
    Tween::Scale(node, 0.0f, seconds).Ease(Ease::InBack).OnComplete(node, [node] {
        node->SetActive(false);
        node->SetLocalScale(Vec3(1));
        GameBroker::NotifyHaptic("Tolm - ball pop");
    });
}

void ChessController::SetCaseState(int id, bool open) {
    const Ref<Node> node = NodeOf(id);
    if (!node) return;
    // Opening first stops a pulse or any other tween and restores full size; closing leaves
    // running tweens alone.
    if (open) {
        Tween::Kill(node);
        node->SetLocalScale(Vec3(1));
    }
    if (const Ref<ChessEntity> chess = ChessEntity::Of(node)) chess->SetCaseState(open);
}

// The pulse has no end of its own: it runs until something kills the node's tweens, as
// StopAndResetChess does. Starting from scale 1 keeps repeated calls from building on a half-grown
// piece.
void ChessController::Pulse(int id, size_t chainLength) {
    const Ref<Node> node = NodeOf(id);
    if (!node) return;
    Tween::Kill(node);
    node->SetLocalScale(Vec3(1));
    Tween::Scale(node, PulseScale(chainLength), 0.15f).Ease(Ease::InOutSine).Loops(Tween::Forever, LoopKind::Yoyo);
}

// Undoes what selection and effects did to a piece: scale, depth, outline, rotation and activity.
// It keeps x and y, so a piece stopped in mid-fall stays at that height.
void ChessController::StopAndResetChess(int id) {
    const Ref<Node> node = NodeOf(id);
    if (!node) return;
    Tween::Kill(node);
    node->SetLocalScale(Vec3(1));
    const Vec3 at = node->LocalPosition();
    node->SetLocalPosition(Vec3(at.x, at.y, 0));
    node->SetActive(true);
    if (const Ref<ChessEntity> chess = ChessEntity::Of(node)) chess->SetSelectedOutline(false, Color(1, 1, 1, 1));
    // A piece turned by an effect turns back.
    if (std::abs(glm::dot(node->LocalRotation(), Quat(1, 0, 0, 0))) <= 0.999999f)
        Tween::LocalRotate(node, Vec3(0), 0.15f).Ease(Ease::OutQuad);
}

void ChessController::TriggerBoardWave(float waveInterval) {
    PlayShinyWave(waveInterval);
}

void ChessController::PlayShinyWave(float waveInterval) {
    if (fallTimeLeft > 0) return;
    // Diagonals from the bottom-left corner, one after another; a board that starts to move ends the wave, and the
    // diagonals still to come stay dark once it has settled.
    const int fallsAtStart = fallsStarted;
    std::map<int, std::vector<Ref<Node>>> diagonals;
    for (const Piece& piece : pieces.Balls()) {
        const Ref<Node> node = NodeOf(piece.id);
        // Row plus column is the same along a diagonal, and the map goes through the sums in
        // rising order. A diagonal without active pieces has no entry and so costs no wait.
        if (node && node->IsActive()) diagonals[piece.Row + piece.Col].push_back(node);
    }
    float at = 0;
    for (const auto& [diagonal, group] : diagonals) {
        for (const Ref<Node>& node : group) {
            Tween::Delay(node, at, [this, node, fallsAtStart] {
                if (fallTimeLeft > 0 || fallsStarted != fallsAtStart) return;
                if (const Ref<ChessEntity> chess = ChessEntity::Of(node)) chess->PlayShine();
            });
        }
        at += waveInterval;
    }
}

void ChessController::SetSelectedOutline(int id, bool isSelected, Color chessColor) {
    if (const Ref<ChessEntity> chess = ChessEntity::Of(NodeOf(id))) chess->SetSelectedOutline(isSelected, chessColor);
}

bool ChessController::IsOutlined(int id) const {
    const Ref<ChessEntity> chess = ChessEntity::Of(NodeOf(id));
    return chess && chess->IsOutlined();
}

float ChessController::ShineLocation(int id) const {
    const Ref<ChessEntity> chess = ChessEntity::Of(NodeOf(id));
    // Without a ChessEntity the answer is -9999 rather than an error, so callers must be ready for
    // that number.
    return chess ? chess->ShineLocation() : -9999;
}

// Replaces any preview on show with a mark on each cell the test accepts.
void ChessController::ShowPreview(const std::function<bool(const GridEntity&)>& marks) {
    HideAreaPreview();
    if (!previewTemplate) return;
    if (!previewContainer) {
        // Beside the cells, so that the board's camera draws the marks with them: over the cells, under the pieces.
        const Ref<Node> parent = board ? Ref<Node>(board->Parent()) : Ref<Node>(&GetNode());
        previewContainer = Node::Create("BombPreviewContainer", parent);
        if (board) previewContainer->SetSiblingIndex(board->SiblingIndex());
    }
    // Cells are marked, not pieces: an empty cell in range lights up too.
    for (const Ref<GridEntity>& grid : grids) {
        if (!grid || !marks(*grid)) continue;
        const Ref<Node> mark = previewTemplate.Instantiate(previewContainer);
        // The mark has another parent than the cell, so the world position is copied, not the
        // local one.
        mark->SetPosition(grid->GetNode().Position());
        mark->SetLocalScale(Vec3(0));
        Tween::Scale(mark, 1.0f, 0.1f);
        activePreviewTiles.push_back(mark);
    }
}

void ChessController::ShowAreaPreview(const Piece& target, int radius) {
    ShowPreview([&](const GridEntity& grid) {
        // The larger of the two distances counts, which gives a square: radius 1 covers 3 by 3
        // cells, or 4 of them around a corner piece.
        return std::max(std::abs(grid.Col() - target.Col), std::abs(grid.Row() - target.Row)) <= radius;
    });
}

void ChessController::ShowCrossPreview(const Piece& target) {
    // The whole row and the whole column, whatever their length: 15 cells on a board of 8 by 8, as
    // the target's own cell counts once.
    ShowPreview([&](const GridEntity& grid) { return grid.Row() == target.Row || grid.Col() == target.Col; });
}

void ChessController::HideAreaPreview() {
    for (const Ref<Node>& mark : activePreviewTiles) {
        if (!mark) continue;
        Tween::Kill(mark);
        // The marks shrink and then destroy themselves. The list is emptied at once, so a new
        // preview can begin while the old marks are still fading.
        Tween::Scale(mark, 0.0f, 0.1f).OnComplete(mark, [mark] { mark->Destroy(); });
    }
    activePreviewTiles.clear();
}

// Looks for the very node of a piece by address, so a child of that node is not recognised and
// gives null.
const Piece* ChessController::PieceAt(const Node& node) const {
    for (const auto& [id, piece] : nodes) {
        if (piece.Get() == &node) return pieces.Find(id);
    }
    return nullptr;
}

// Null for an unknown id. It does not add an entry, unlike the square brackets on the map.
Ref<Node> ChessController::NodeOf(int id) const {
    const auto it = nodes.find(id);
    return it == nodes.end() ? nullptr : it->second;
}

} // namespace ZMR
