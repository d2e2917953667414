/*
 * Runs levels in two modes, a grid of falling pieces and a draw board where pairs of pawns are
 * joined by strokes. StartLevel tears down the last level and builds the next; OnUpdate then runs
 * the draw input, the opening roll, or the falls and the drag. On the grid a press in OnUpdate
 * starts the selection, OnFixedUpdate grows or shrinks it, Release pops it and Settle collects,
 * refills and judges the result. The rules work on pieces and ice; nodes only mirrors the pieces
 * by id, and Sync must run after a board change to bring the two together.
 */
#include "games/colourchain/board/ColourChainBench.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/meshes/Material.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/colourchain/draw/DrawRules.h"
#include "games/colourchain/level/ChainBot.h"
#include "games/colourchain/level/GameConfig.h"
#include "games/colourchain/level/LevelProof.h"

namespace ZMR {

REGISTER_CLASS(ColourChainBench);

namespace {

// The distance between neighbouring cell centres. The 1 - Cols() and 1 - Rows() terms below are
// half a board only while this is 2, so they must change with it.
constexpr float Pitch = 2;
constexpr float FallSpeed = 28;
// Seconds, like the two below. Column c spins for 1 + 0.3 * c and then slows for 0.6, so the last
// of seven columns stops after about 1 + 1.8 + 0.6 = 3.4 seconds.
constexpr float SpinDuration = 1;
constexpr float DecelerationTime = 0.6f;
constexpr float ColumnStagger = 0.3f;

// A missing node, or one without an Image, is passed over.
void SetBlur(const Ref<Node>& node, float blur) {
    if (const Ref<Image> image = node ? node->Get<Image>() : nullptr) image->OwnMaterial().SetFloat("_Blur", blur);
}

// A pawn shows its colour's sprite; an object or briefcase the picture its sprite names.
Sprite SpriteOf(const Piece& piece) {
    if (piece.type != ChessType::PAWN) return Sprite::Find(piece.sprite);
    // Without a manager or a config for the colour the pawn gets a default Sprite.
    const GameManager* manager = GameManager::Ins();
    const ColorConfig* config = manager ? manager->GetColorConfig(piece.color) : nullptr;
    return config ? config->spriteConfig.sprite : Sprite();
}

Sprite IceSprite(int layers) {
    // The clamp keeps the name within ice-1 to ice-3, whatever count comes in.
    return Sprite::Find(fmt::format("games/colourchain/ice/ice-{}", std::clamp(layers, 1, 3)));
}

// Money counts up and the other goals count down: a target of 500 with 120 left reads "$380 of
// $500", while three objects left with the sprite a/b/cup read "cup 3". An overshot goal shows 0
// left, not a negative number.
std::string GoalText(const GameGoal& goal) {
    const int left = std::max(0, goal.countRemaining);
    if (goal.goalType == GoalType::CollectMoney)
        return fmt::format("${} of ${}", GroupedNumber(goal.targetMoneyAmount - left),
                           GroupedNumber(goal.targetMoneyAmount));
    if (goal.chessType == ChessType::ICE) return fmt::format("ice {}", left);
    if (goal.chessType == ChessType::OBJECT) {
        const size_t slash = goal.objectSprite.rfind('/');
        return fmt::format("{} {}",
                           slash == std::string::npos ? goal.objectSprite : goal.objectSprite.substr(slash + 1), left);
    }
    return fmt::format("{} {}", ColorName(goal.chessColor), left);
}

} // namespace

void ColourChainBench::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("pieceTemplate", pieceTemplate);
    f.Required("iceTemplate", iceTemplate);
    f.Required("board", board);
    // The frame, the chain line and the labels may be absent from a scene, so each use of them
    // tests for null first; keep that when adding one.
    f.Optional("frame", frame);
    f.Optional("chainLine", chainLine);
    f.Optional("drawArea", drawArea);
    f.Optional("lineTemplate", lineTemplate);
    f.Optional("levelLabel", levelLabel);
    f.Optional("movesLabel", movesLabel);
    f.Optional("goalsLabel", goalsLabel);
    f.Optional("statusLabel", statusLabel);
    f.Optional("level", level);
}

void ColourChainBench::OnStart() {
    StartLevel(level);
}

Vec3 ColourChainBench::CellCentre(int row, int col) const {
    // The grid is centred on the board's origin and row 0 is the bottom row. With 7 columns,
    // column 0 lies at x = -6, column 3 at 0 and column 6 at 6.
    return {(1 - pieces.Cols()) + Pitch * static_cast<float>(col),
            (1 - pieces.Rows()) + Pitch * static_cast<float>(row), 0};
}

// Also serves as the retry and the level change, so it has to reset all play state before it loads
// anything. The nodes are destroyed before their maps are cleared, since the maps hold the ids by
// which they are found.
void ColourChainBench::StartLevel(int number) {
    for (auto& [id, node] : nodes) {
        if (node) node->Destroy();
    }
    for (auto& [id, node] : iceNodes) {
        if (node) node->Destroy();
    }
    nodes.clear();
    iceNodes.clear();
    // A draw level's pawns and strokes go with it.
    for (DrawPawn& pawn : drawPawns) {
        if (pawn.node) pawn.node->Destroy();
    }
    for (auto& [color, stroke] : completedStrokes) {
        if (stroke.node) stroke.node->Destroy();
    }
    if (activeStroke && activeStroke->node) activeStroke->node->Destroy();
    drawPawns.clear();
    completedStrokes.clear();
    activeStroke.reset();
    // An index into drawPawns, so it goes when that list is emptied.
    startPawn = -1;
    if (chainLine) chainLine->SetPoints({});
    selection.clear();
    gate.Reset();
    rolls.clear();
    keys.Reset();
    money = 0;
    over = false;
    // Going back from level 1 plays level 1 again.
    level = std::max(1, number);
    const GameManager* manager = GameManager::Ins();
    const std::shared_ptr<LevelChain> chain = manager ? manager->levelChain.Load() : nullptr;
    std::shared_ptr<LevelData> entry = chain ? chain->GetLevelData(level) : nullptr;
    // Seeded by the level number, so a retry draws the same numbers from the start. The choice of
    // level, the pieces, the ice and the shuffle take from this one stream in turn; reordering
    // these calls changes the boards. The roll has its own stream, which is not reseeded here.
    random = RandomStream(static_cast<uint64_t>(level));
    data = entry ? ChooseLevel(entry, nullptr, random, nullptr) : nullptr;
    if (!data || data->levelGoalWaveConfigs.empty()) {
        Log::Error("Tolm - level config is null");
        return;
    }
    if (levelLabel) levelLabel->SetText(fmt::format("Level {}", level));
    currentWave = 1;
    turns = MoveBudget(data->levelConditionConfigs);
    // This sprite id hides the member money, the sum won, for the rest of the method; the member
    // has been zeroed above.
    const SpriteId money = manager->MoneyIcon();
    goals = GoalsOfWave(data->levelGoalWaveConfigs.front(), money);
    budget = InitializeObjectSpawns(data->levelGoalWaveConfigs.front());
    if (data->gameMode == ZMR_GameMode::DRAW) {
        // A draw level has no grid: the board is prepared with no rows or columns, and the ice,
        // the grid's camera fit and the roll below are skipped.
        pieces.Prepare(0, 0, {}, money);
        StartDraw();
        ShowTexts();
        return;
    }
    pieces.Prepare(data->boardRow, data->boardColumn, LevelColors(*data), money);
    pieces.SpawnRealPieces(data->levelGoalWaveConfigs.front().levelGoalConfigs, random);
    ice.Prepare(*data, random);
    // Checked before any node exists, so the pieces can be moved freely and Sync shows only the
    // final layout.
    if (!pieces.CanSolveBoard()) pieces.DoShuffleBalls(random);
    if (const Ref<Camera> camera = Camera::Main()) {
        const Vec2 screen = Screen::Size();
        const Vec3 centre(0, -1.25f, 0);
        // The last two arguments scale with the screen height: 150 at a height of 960, 300 at
        // 1920.
        const CameraFit fit = FitCamera(screen, camera->GetNode().Position(), centre, Pitch * pieces.Cols(),
                                        Pitch * pieces.Rows(), 150 * screen.y / 960, 150 * screen.y / 960);
        camera->orthographicSize = fit.orthographicSize;
        camera->GetNode().SetPosition(fit.position);
    }
    // The clip covers the cells; the frame reaches one unit past the outer cell centres.
    board->SetSize({Pitch * pieces.Cols(), Pitch * pieces.Rows()});
    if (frame) frame->SetSize({Pitch * pieces.Cols() + 2, Pitch * pieces.Rows() + 2});
    for (int r = 0; r < pieces.Rows(); ++r) {
        for (int c = 0; c < pieces.Cols(); ++c) {
            if (!ice.IsIce(r, c)) continue;
            const Ref<Node> cell = iceTemplate.Instantiate(board);
            cell->SetName(fmt::format("ICE_{}_{}", c, r));
            cell->SetLocalPosition(CellCentre(r, c));
            // The key is column + row * columns, and Release looks cells up the same way: with 7
            // columns, row 2, column 3 is 17.
            iceNodes[c + r * pieces.Cols()] = cell;
        }
    }
    if (statusLabel)
        statusLabel->SetText(data->levelGoalWaveConfigs.size() > 1
                                 ? fmt::format("Wave 1 of {}", data->levelGoalWaveConfigs.size())
                                 : "");
    // Must come before StartRoll: the roll only moves nodes that exist, and they are made here.
    Sync(true);
    ShowTexts();
    StartRoll();
}

void ColourChainBench::StartRoll() {
    // If the gate declines, rolls stays empty and OnUpdate goes straight on to play.
    if (!gate.RollsOnIntroSignal(true)) return;
    rolls.assign(static_cast<size_t>(pieces.Cols()), {});
    for (int c = 0; c < pieces.Cols(); ++c) {
        ColumnRoll& roll = rolls[static_cast<size_t>(c)];
        roll.speed = rollRandom.Range(40.0f, 70.0f);
        roll.startOffset = roll.offset = rollRandom.Range(0.0f, 10.0f);
        roll.stopTime = SpinDuration + ColumnStagger * static_cast<float>(c);
        const bool hasPieces =
            std::any_of(pieces.Balls().begin(), pieces.Balls().end(), [&](const Piece& p) { return p.Col == c; });
        // An empty column has nothing to stop, so it counts as done from the start, and the gate
        // is told so that it can tell it from a rolling one.
        roll.done = !hasPieces;
        gate.ColumnRollStarted(hasPieces);
    }
}

// Scrolls each column as a strip of its own pieces. A column spins at constant speed until its
// stopTime, then eases out over DecelerationTime, and in its last frame puts the pieces on their
// cells.
void ColourChainBench::UpdateRoll() {
    const float dt = Time::Delta();
    for (int c = 0; c < static_cast<int>(rolls.size()); ++c) {
        ColumnRoll& roll = rolls[static_cast<size_t>(c)];
        if (roll.done) continue;
        std::vector<const Piece*> column;
        for (const Piece& piece : pieces.Balls()) {
            if (piece.Col == c) column.push_back(&piece);
        }
        // Index i below is a piece's place in the strip counted from the bottom, so the pieces
        // must be in row order. Eight pieces make a strip 16 units high.
        std::stable_sort(column.begin(), column.end(), [](const Piece* a, const Piece* b) { return a->Row < b->Row; });
        const float height = Pitch * static_cast<float>(column.size());
        float blur = 7.5f;
        if (roll.elapsed < roll.stopTime) {
            roll.offset += roll.speed * dt;
            roll.elapsed += dt;
        } else {
            roll.decelerating += dt;
            // The ease runs from 0 to 1, fast at first: halfway through, at 0.3 seconds, e is 1 -
            // 0.5^3 = 0.875 and the blur is down to 0.125.
            const float e = Eased(Ease::OutCubic, std::clamp(roll.decelerating / DecelerationTime, 0.0f, 1.0f));
            roll.offset = roll.startOffset + (RouletteTargetOffset(roll.startOffset, height) - roll.startOffset) * e;
            blur = 1 - e;
            // Set before the pieces are placed, so that the final frame uses the exact cell
            // centres and no blur instead of a rounded offset.
            roll.done = roll.decelerating >= DecelerationTime;
        }
        for (size_t i = 0; i < column.size(); ++i) {
            const Ref<Node>& node = nodes[column[i]->id];
            if (!node) continue;
            const Vec3 foot = CellCentre(0, c);
            const float y = roll.done ? CellCentre(column[i]->Row, c).y
                                      : foot.y + RouletteOffset(static_cast<int>(i), roll.offset, height);
            node->SetLocalPosition(Vec3(foot.x, y, 0));
            SetBlur(node, roll.done ? 0 : blur);
        }
        // Reported once a column, as a finished one is skipped at the top of the loop.
        if (roll.done) gate.ColumnRollEnded();
    }
    // Play starts once every column has stopped, so that no stop undoes a shuffle.
    if (gate.ReadyToStartPlay() && !rolls.empty()) {
        // Emptying rolls is what hands OnUpdate over from the roll to the falls and the drag.
        rolls.clear();
        if (!pieces.CanSolveBoard()) {
            // A shuffle changes cells without moving nodes, so the snap follows at once.
            pieces.DoShuffleBalls(random);
            Sync(true);
        }
    }
}

void ColourChainBench::StartDraw() {
    const Vec3 centre(kDrawArea.xMin + kDrawArea.width / 2, kDrawArea.yMin + kDrawArea.height / 2, 0);
    if (const Ref<Camera> camera = Camera::Main()) {
        const Vec2 screen = Screen::Size();
        const CameraFit fit = FitCamera(screen, camera->GetNode().Position(), centre - Vec3(0, 1.25f, 0),
                                        kDrawArea.width, kDrawArea.height, 150 * screen.y / 960, 150 * screen.y / 960);
        camera->orthographicSize = fit.orthographicSize;
        camera->GetNode().SetPosition(fit.position);
    }
    if (frame) frame->SetSize({kDrawArea.width + 1, kDrawArea.height + 1});
    // The draw pawns and strokes hang under drawArea, so the grid's node shrinks to nothing here.
    if (board) board->SetSize({0, 0});
    for (const LevelGoalConfig& goal : data->levelGoalWaveConfigs.front().levelGoalConfigs) {
        for (int i = 0; i < 2; ++i) {
            const Vec2 at = GetRandomPos(kDrawArea, 0.5f, random);
            const Ref<Node> node = pieceTemplate.Instantiate(drawArea);
            // A throwaway piece that only carries the colour to SpriteOf; it never joins the
            // board.
            Piece look;
            look.color = goal.chessColor;
            if (const Ref<Image> image = node->Get<Image>()) image->SetSprite(SpriteOf(look));
            // Column and row are always 0 in these names, as a draw pawn has no cell.
            node->SetName(fmt::format("{}_{}_0_0", TypeName(goal.chessType), ColorName(goal.chessColor)));
            node->SetPosition(Vec3(at, 0));
            // startPawn and DrawPawnUnderPointer use positions in this list, which hold because it
            // only grows here and is emptied only when a level starts.
            drawPawns.push_back({node, goal.chessColor});
        }
    }
    if (statusLabel) statusLabel->SetText("Join each pair; strokes may not cross");
}

// Returns an index into drawPawns, or -1 when there is no camera, no hit, or a hit on something
// other than a pawn.
int ColourChainBench::DrawPawnUnderPointer() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return -1;
    const std::optional<RayHit> hit = BoxCollider::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
    if (!hit) return -1;
    for (size_t i = 0; i < drawPawns.size(); ++i) {
        if (drawPawns[i].node.Get() == &hit->collider->GetNode()) return static_cast<int>(i);
    }
    return -1;
}

void ColourChainBench::ShowStroke(const Stroke& stroke) const {
    const Ref<Line> line = stroke.node ? stroke.node->Get<Line>() : nullptr;
    if (!line) return;
    std::vector<Vec3> points;
    for (Vec2 p : stroke.points) points.emplace_back(p, 0);
    line->SetPoints(std::move(points));
    const ColorConfig* config = GameManager::Ins()->GetColorConfig(stroke.color);
    // White when the colour has no config.
    const Color tint = config ? config->color : Color(1, 1, 1, 1);
    line->SetColors(tint, tint);
}

// Handles press, hold and release in that order, so one frame can start a stroke and extend it.
// There is at most one active stroke; finished ones are kept by colour, one each.
void ColourChainBench::UpdateDraw() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || over) return;
    if (Input::PointerDown()) {
        const int pressed = DrawPawnUnderPointer();
        if (pressed >= 0) {
            const ChessColorEnum color = drawPawns[static_cast<size_t>(pressed)].color;
            // Pressing a pawn of a joined colour takes its old stroke away, which also stops that
            // stroke from blocking the new one.
            if (auto done = completedStrokes.find(color); done != completedStrokes.end()) {
                if (done->second.node) done->second.node->Destroy();
                completedStrokes.erase(done);
            }
            if (activeStroke && activeStroke->node) activeStroke->node->Destroy();
            Stroke stroke;
            stroke.node = lineTemplate.Instantiate(drawArea);
            stroke.color = color;
            // The stroke starts at the pawn's centre, wherever on the pawn the press fell. It also
            // means points is never empty, which the back() calls below rely on.
            stroke.points = {Vec2(drawPawns[static_cast<size_t>(pressed)].node->Position())};
            activeStroke = stroke;
            startPawn = pressed;
            ShowStroke(*activeStroke);
        }
    }
    if (Input::PointerHeld() && activeStroke) {
        const Vec2 at(camera->ScreenToWorld(Vec3(Input::PointerPosition(), 0)));
        // Pointer moves of 0.1 units or less add no point, so a resting pointer does not grow the
        // stroke.
        if (glm::distance(activeStroke->points.back(), at) > 0.1f) {
            std::vector<std::vector<Vec2>> finished;
            for (const auto& [color, stroke] : completedStrokes) finished.push_back(stroke.points);
            // Only the new segment is tested, against the area and the finished strokes, as the
            // earlier ones passed when they were added. One bad segment drops the whole stroke,
            // and drawing resumes only with a new press on a pawn.
            if (!IsMoveValid(kDrawArea, activeStroke->points.back(), at, finished)) {
                if (activeStroke->node) activeStroke->node->Destroy();
                activeStroke.reset();
                return;
            }
            activeStroke->points.push_back(at);
            const int reached = DrawPawnUnderPointer();
            // The start pawn is left out because the pointer is still over it for the first few
            // points.
            if (reached >= 0 && reached != startPawn &&
                drawPawns[static_cast<size_t>(reached)].color == activeStroke->color) {
                activeStroke->points.push_back(Vec2(drawPawns[static_cast<size_t>(reached)].node->Position()));
                const ChessColorEnum color = activeStroke->color;
                // The copy keeps the same line node, so the active stroke is reset without
                // destroying it. The colour is saved first, since DrawPairJoined needs it after
                // the reset.
                completedStrokes[color] = *activeStroke;
                ShowStroke(completedStrokes[color]);
                activeStroke.reset();
                DrawPairJoined(color);
                return;
            }
            ShowStroke(*activeStroke);
        }
    }
    // Let go before reaching the partner. A joined stroke is no longer active by now and stays on
    // screen.
    if (Input::PointerUp() && activeStroke) {
        if (activeStroke->node) activeStroke->node->Destroy();
        activeStroke.reset();
    }
}

void ColourChainBench::DrawPairJoined(ChessColorEnum color) {
    DrawMatch(goals, color, ChessType::PAWN);
    const int waves = static_cast<int>(data->levelGoalWaveConfigs.size());
    const Outcome outcome = EvaluateGameState(goals, currentWave, waves, turns);
    if (outcome == Outcome::Won) {
        over = true;
        if (statusLabel) statusLabel->SetText("Level won: N for the next");
    } else if (outcome == Outcome::Lost) {
        over = true;
        if (statusLabel) statusLabel->SetText("Out of moves: R to retry");
    }
    ShowTexts();
}

void ColourChainBench::UpdateChainLine() {
    if (!chainLine) return;
    if (!gate.isDragging || selection.empty()) {
        // Cleared once when the drag ends, not again on each idle frame.
        if (!chainLine->Points().empty()) chainLine->SetPoints({});
        return;
    }
    std::vector<Vec3> points;
    for (int id : selection) {
        // The offset in z keeps the line off the pieces' own depth.
        if (const Ref<Node>& node = nodes[id]) points.push_back(node->Position() + Vec3(0, 0, -0.2f));
    }
    chainLine->SetPoints(std::move(points));
    // The whole line takes the colour of the first piece, and its far end is slightly transparent.
    const Piece* first = pieces.Find(selection.front());
    const ColorConfig* config = first ? GameManager::Ins()->GetColorConfig(first->color) : nullptr;
    const Color tint = config ? config->color : Color(1, 1, 1, 1);
    chainLine->SetColors(tint, config ? tint.WithAlpha(0.7f) : tint);
}

void ColourChainBench::ShowTexts() {
    if (movesLabel) {
        // A negative turns means no move limit, and the text then starts with the keys.
        movesLabel->SetText(fmt::format("{}Keys {}   ${}", turns >= 0 ? fmt::format("Moves {}   ", turns) : "",
                                        keys.Text(), GroupedNumber(static_cast<long long>(money))));
    }
    std::string text;
    for (const GameGoal& goal : goals) text += (text.empty() ? "" : "   ") + GoalText(goal);
    if (goalsLabel) goalsLabel->SetText(text);
}

// Makes nodes for new pieces, renames all to their current cells and destroys those whose piece
// has gone. With snap each node jumps to its cell; without it, existing nodes stay where they are
// and OnUpdate lets them fall.
void ColourChainBench::Sync(bool snap) {
    std::vector<int> alive;
    for (const Piece& piece : pieces.Balls()) {
        alive.push_back(piece.id);
        Ref<Node>& node = nodes[piece.id];
        if (!node) {
            node = pieceTemplate.Instantiate(board);
            // The picture is set only when the id first appears; later calls refresh just the name
            // and, with snap, the position.
            if (const Ref<Image> image = node->Get<Image>()) image->SetSprite(SpriteOf(piece));
            const Vec3 target = CellCentre(piece.Row, piece.Col);
            // A new piece starts Rows() + 1 rows above its cell, clear of the board. With 8 rows
            // that is 18 units for each, so a refilled column keeps its spacing and lands together
            // after about 18 / 28 = 0.64 seconds.
            node->SetLocalPosition(
                snap ? target : Vec3(target.x, (1 - pieces.Rows()) + Pitch * (pieces.Rows() + 1 + piece.Row), 0));
        }
        node->SetName(fmt::format("{}_{}_{}_{}", TypeName(piece.type), ColorName(piece.color), piece.Col, piece.Row));
        if (snap) node->SetLocalPosition(CellCentre(piece.Row, piece.Col));
    }
    for (auto it = nodes.begin(); it != nodes.end();) {
        if (std::find(alive.begin(), alive.end(), it->first) == alive.end()) {
            if (it->second) it->second->Destroy();
            it = nodes.erase(it);
        } else {
            ++it;
        }
    }
}

// Null when there is no camera, no hit, or the collider belongs to no piece. Callers keep the id
// in selection, not this pointer.
const Piece* ColourChainBench::PieceUnderPointer() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    const std::optional<RayHit> hit = BoxCollider::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
    if (!hit) return nullptr;
    const Node* node = &hit->collider->GetNode();
    for (const auto& [id, piece] : nodes) {
        if (piece.Get() == node) return pieces.Find(id);
    }
    return nullptr;
}

// Follows the drag, taking at most one step of the chain each fixed update. OnUpdate puts in the
// first pawn, so an empty selection means there is nothing to extend.
void ColourChainBench::OnFixedUpdate() {
    if (!gate.CanDrag() || selection.empty()) return;
    const Piece* hit = PieceUnderPointer();
    if (!hit) return;
    std::vector<const Piece*> chain;
    for (int id : selection) chain.push_back(pieces.Find(id));
    switch (StepChain(chain, *hit)) {
        case ChainStep::Extend:
            selection.push_back(hit->id);
            // The size already counts the new piece, so the pulse goes with its place in the
            // chain; the first pawn gets PulseScale(1) in OnUpdate.
            nodes[hit->id]->SetLocalScale(Vec3(PulseScale(selection.size())));
            break;
        case ChainStep::BackTrack:
            // The scale is put back while back() still names the piece being dropped.
            nodes[selection.back()]->SetLocalScale(Vec3(1));
            selection.pop_back();
            break;
        case ChainStep::Ignore:
            break;
    }
}

void ColourChainBench::OnUpdate() {
    if (Input::GetKeyDown(Key::N)) StartLevel(level + 1);
    if (Input::GetKeyDown(Key::P)) StartLevel(level - 1);
    if (Input::GetKeyDown(Key::R)) StartLevel(level);
    // A draw level shares none of the grid's roll, falls or gate handling.
    if (data && data->gameMode == ZMR_GameMode::DRAW) {
        UpdateDraw();
        return;
    }
    if (!rolls.empty()) {
        UpdateRoll();
        return;
    }
    // The falls: every piece moves toward its cell; the board is busy until all have landed.
    bool moving = false;
    const float step = FallSpeed * Time::Delta();
    for (const Piece& piece : pieces.Balls()) {
        const Ref<Node>& node = nodes[piece.id];
        if (!node) continue;
        const Vec3 target = CellCentre(piece.Row, piece.Col);
        Vec3 at = node->LocalPosition();
        if (std::abs(at.y - target.y) > 0.01f || std::abs(at.x - target.x) > 0.01f) {
            moving = true;
            at.x = target.x;
            // Pieces only ever fall: one above its cell drops by at most a step and never past it,
            // one below goes up at once, and x is set without gliding. At 60 frames a second a
            // step is about 0.47 units.
            at.y = at.y > target.y ? std::max(target.y, at.y - step) : target.y;
            node->SetLocalPosition(at);
        }
    }
    // Both gate flags are set before the press is looked at, so that it is judged by this frame's
    // board.
    gate.updatingBoard = moving;
    gate.IsIngame = !over && data && data->gameMode == ZMR_GameMode::DEFAULT;
    if (Input::PointerDown() && gate.CanStartChain()) {
        const Piece* hit = PieceUnderPointer();
        if (hit && hit->type == ChessType::PAWN) {
            selection = {hit->id};
            gate.isDragging = true;
            nodes[hit->id]->SetLocalScale(Vec3(PulseScale(1)));
        }
    }
    // Comes before UpdateChainLine, so the line vanishes in the frame of the release.
    if (Input::PointerUp() && gate.isDragging) Release();
    UpdateChainLine();
}

// Ends the drag and, if the chain is accepted, scores it. Goals and ice are worked out from the
// popped pieces first; the board changes after that, and Settle finishes the move.
void ColourChainBench::Release() {
    gate.isDragging = false;
    for (int id : selection) {
        if (nodes[id]) nodes[id]->SetLocalScale(Vec3(1));
    }
    const int comboCount = ZMRGameConfig::Ins() ? ZMRGameConfig::Ins()->comboSoundCount : 6;
    // A chain that does not link pops nothing: the scales are already back, and only the selection
    // is dropped.
    if (!LinkNodes(selection.size(), turns, comboCount).linked) {
        selection.clear();
        return;
    }
    // The keys fly at once here; the second to land may fill the bar and open the bonus case.
    if (keys.TryAwardKey(static_cast<int>(selection.size()))) {
        keys.KeyLanded();
        if (keys.KeyLanded()) {
            const std::vector<float>& values = GameManager::Ins()->caseValueArray;
            // An empty list of case values gives 0. The pick uses the level's stream, so it shifts
            // the draws of the refill that follows.
            const float value = values.empty() ? 0 : values[random.Index(values.size())];
            money += value;
            if (statusLabel)
                statusLabel->SetText(fmt::format("Bonus case: +${}", GroupedNumber(static_cast<long long>(value))));
        }
    }
    std::vector<Piece> popped;
    // Copies, because the ice loops need the cells these pieces stood on.
    for (int id : selection) popped.push_back(*pieces.Find(id));
    UpdateGoalCount(goals, popped, pieces.Balls().empty() ? SpriteId{} : GameManager::Ins()->MoneyIcon());
    for (const Piece& piece : popped) {
        if (!ice.HitIce(piece.Row, piece.Col)) continue;
        IceBroken(goals);
        // Broken ice is only hidden; its node stays in iceNodes until the next StartLevel.
        if (const Ref<Node> cell = iceNodes[piece.Col + piece.Row * pieces.Cols()]) cell->SetActive(false);
    }
    // Runs after all the hits, so each cell that still has ice shows its final layer count.
    for (const Piece& piece : popped) {
        if (ice.IsIce(piece.Row, piece.Col)) {
            if (const Ref<Node> cell = iceNodes[piece.Col + piece.Row * pieces.Cols()]) {
                if (const Ref<Image> image = cell->Get<Image>())
                    image->SetSprite(IceSprite(ice.Layers(piece.Row, piece.Col)));
            }
        }
    }
    const std::vector<LevelGoalConfig>& waveGoals =
        data->levelGoalWaveConfigs[static_cast<size_t>(currentWave - 1)].levelGoalConfigs;
    pieces.UpdateBoard(selection, waveGoals, budget, random);
    selection.clear();
    Settle();
}

// Finishes a move: clears the bottom row of items, makes sure a move is left, updates the nodes
// and then judges the goals. The verdict comes last so that items collected here count toward it.
void ColourChainBench::Settle() {
    const SpriteId money = GameManager::Ins()->MoneyIcon();
    const std::vector<LevelGoalConfig>& waveGoals =
        data->levelGoalWaveConfigs[static_cast<size_t>(currentWave - 1)].levelGoalConfigs;
    // The bottom-row collection, done at once here: what reaches the bottom row counts for its goal and leaves.
    while (true) {
        const std::vector<int> items = pieces.BottomRowItems();
        if (items.empty()) break;
        for (int id : items) {
            const Piece& item = *pieces.Find(id);
            bool slot = false;
            for (const GameGoal& goal : goals) {
                // A briefcase fits a money goal, or an object goal that names the money icon;
                // other items fit by their sprite. An item that fits no goal is still removed,
                // just not counted.
                slot = slot || (goal.goalType == GoalType::CollectMoney
                                    ? item.type == ChessType::BRIEFCASE
                                    : goal.objectSprite == (item.type == ChessType::BRIEFCASE ? money : item.sprite));
            }
            if (slot) UpdateGoalCount(goals, {item}, money);
        }
        pieces.Remove(items);
        pieces.RefillBoard(waveGoals, budget, random);
    }
    if (!pieces.CanSolveBoard()) {
        pieces.DoShuffleBalls(random);
        // After a shuffle the pieces jump to their cells, which leaves the next Sync nothing to
        // move. Without one, that call lets old and new pieces fall.
        Sync(true);
    }
    Sync(false);
    const int waves = static_cast<int>(data->levelGoalWaveConfigs.size());
    switch (EvaluateGameState(goals, currentWave, waves, turns)) {
        case Outcome::WaveDone:
            // currentWave already names the new wave here. After wave 1 it is 2, so index 0 gives
            // the bonus of the finished wave and index 1 the next goals.
            turns += data->levelGoalWaveConfigs[static_cast<size_t>(currentWave - 2)].waveCompleteBonusMoves;
            goals = GoalsOfWave(data->levelGoalWaveConfigs[static_cast<size_t>(currentWave - 1)], money);
            if (statusLabel) statusLabel->SetText(fmt::format("Wave {} of {}", currentWave, waves));
            break;
        case Outcome::Won:
            over = true;
            if (statusLabel) statusLabel->SetText("Level won: N for the next");
            break;
        case Outcome::Lost:
            over = true;
            if (statusLabel) statusLabel->SetText("Out of moves: R to retry");
            break;
        case Outcome::Playing:
            break;
    }
    ShowTexts();
}

} // namespace ZMR
