/*
 * Runs the draw board: SpawnPawns lays out the pawns and fits the camera, then UpdateInput, meant
 * for one call a frame, takes a stroke from press through drag to release. At most one stroke is
 * active; on reaching its start pawn's twin it moves to completedStrokes, keyed by colour, and
 * from then on blocks other strokes. DrawRules supplies the geometry, and results leave through
 * onPairJoined and onStrokeDropped. Pawn and stroke nodes are destroyed here, so dropping a
 * stroke's record must go with destroying its node.
 */
#include "games/colourchain/draw/DrawBoardController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Line.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"
#include "games/colourchain/board/Board.h"
#include "games/colourchain/board/CameraSetup.h"
#include "games/colourchain/board/ChessEntity.h"
#include "games/colourchain/draw/DrawRules.h"
#include "games/colourchain/level/ChainBot.h"
#include "games/colourchain/level/GameConfig.h"

namespace ZMR {

REGISTER_CLASS(DrawBoardController);

void DrawBoardController::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("pawnTemplate", pawnTemplate);
    f.Required("lineTemplate", lineTemplate);
    f.Required("drawArea", drawArea);
    f.Optional("frame", frame);
}

void DrawBoardController::OnDestroy() {
    ClearAll();
}

// Destroys the nodes before the lists that refer to them are emptied. Clearing countedPairs as
// well lets the next wave's joins count as first ones again.
void DrawBoardController::ClearAll() {
    for (DrawPawn& pawn : pawns) {
        if (pawn.node) pawn.node->Destroy();
    }
    for (auto& [color, stroke] : completedStrokes) {
        if (stroke.node) stroke.node->Destroy();
    }
    if (activeStroke && activeStroke->node) activeStroke->node->Destroy();
    pawns.clear();
    completedStrokes.clear();
    countedPairs.clear();
    activeStroke.reset();
    startPawn = -1;
}

// Strokes and joins are keyed by colour alone, so each goal of a wave needs a colour of its own.
void DrawBoardController::SpawnPawns(const std::vector<LevelGoalConfig>& goals, RandomStream& random) {
    ClearAll();
    const Vec3 centre(kDrawArea.xMin + kDrawArea.width / 2, kDrawArea.yMin + kDrawArea.height / 2, 0);
    if (const Ref<Camera> camera = Camera::Main()) {
        // The figures 250 and 170 are set for a screen height of 960 and scale with it: at 1920
        // they become 500 and 340.
        const float h = Screen::Size().y;
        SetupCamera(camera.Get(), centre - Vec3(0, 0.6f, 0), kDrawArea.width, kDrawArea.height, 250 * h / 960,
                    170 * h / 960, 1.5f, 0.9f);
    }
    if (frame) {
        frame->SetActive(true);
        frame->SetPosition(centre);
        // One unit larger than the draw area both ways, which leaves half a unit of margin on each
        // side.
        frame->SetSize({kDrawArea.width + 1, kDrawArea.height + 1});
    }
    // Pawns stand apart, a little more than a pawn between any two, and wholly inside the frame.
    const std::vector<Vec2> places = PlacePawns(kDrawArea, goals.size() * 2, 1.0f, 2.4f, random);
    size_t next = 0;
    // Twins are pushed one after the other, so goal g owns pawns 2g and 2g + 1. Pairs relies on
    // this order.
    for (const LevelGoalConfig& goal : goals) {
        for (int i = 0; i < 2; ++i) {
            const Vec2 at = places[next++];
            const Ref<Node> node = pawnTemplate.Instantiate(drawArea);
            if (const Ref<ChessEntity> chess = ChessEntity::Of(node)) {
                const GameManager* manager = GameManager::Ins();
                chess->SetupChess(ChessType::PAWN, manager ? manager->GetColorConfig(goal.chessColor) : nullptr, 0, i,
                                  Sprite(), 0, false);
            }
            node->SetName(fmt::format("{}_{}_{}_0", TypeName(goal.chessType), ColorName(goal.chessColor), i));
            // Pawns stand at z -0.1, apart from the strokes, whose points lie at z 0.
            node->SetPosition(Vec3(at, -0.1f));
            pawns.push_back({node, goal.chessColor});
        }
    }
}

std::vector<DrawBoardController::PawnPair> DrawBoardController::Pairs() const {
    std::vector<PawnPair> pairs;
    // Steps by two over the twins that SpawnPawns placed side by side; a pair that lacks either
    // node is left out.
    for (size_t i = 0; i + 1 < pawns.size(); i += 2) {
        if (!pawns[i].node || !pawns[i + 1].node) continue;
        pairs.push_back({pawns[i].color, pawns[i].node->Position(), pawns[i + 1].node->Position()});
    }
    return pairs;
}

std::vector<std::vector<Vec2>> DrawBoardController::JoinedStrokes() const {
    std::vector<std::vector<Vec2>> strokes;
    for (const auto& [color, stroke] : completedStrokes) strokes.push_back(stroke.points);
    return strokes;
}

// Gives an index into pawns, or -1 when there is no camera, nothing is hit, or the hit belongs to
// no pawn. The collider must sit on the pawn's own node, since a hit on a child's node matches
// none.
int DrawBoardController::PawnUnderPointer() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return -1;
    const std::optional<RayHit> hit = BoxCollider::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
    if (!hit) return -1;
    for (size_t i = 0; i < pawns.size(); ++i) {
        if (pawns[i].node.Get() == &hit->collider->GetNode()) return static_cast<int>(i);
    }
    return -1;
}

// Hands the line its full set of points each time, so it can be called after any change to the
// stroke. Without a colour config the line is white.
void DrawBoardController::ShowStroke(const Stroke& stroke) const {
    const Ref<Line> line = stroke.node ? stroke.node->Get<Line>() : nullptr;
    if (!line) return;
    std::vector<Vec3> points;
    for (Vec2 p : stroke.points) points.emplace_back(p, 0);
    line->SetPoints(std::move(points));
    const GameManager* manager = GameManager::Ins();
    const ColorConfig* config = manager ? manager->GetColorConfig(stroke.color) : nullptr;
    const Color tint = config ? config->color : Color(1, 1, 1, 1);
    line->SetColors(tint, tint);
}

void DrawBoardController::UpdateInput(bool canDraw) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Losing the right to draw discards the active stroke quietly: onStrokeDropped is not called.
    if (!canDraw) {
        if (activeStroke && activeStroke->node) activeStroke->node->Destroy();
        activeStroke.reset();
        return;
    }
    if (Input::PointerDown()) {
        const int pressed = PawnUnderPointer();
        if (pressed >= 0) {
            const ChessColorEnum color = pawns[static_cast<size_t>(pressed)].color;
            // A joined pair's stroke is erased to be drawn again, so that no stroke can wall another pair off for good.
            if (const auto joined = completedStrokes.find(color); joined != completedStrokes.end()) {
                if (joined->second.node) joined->second.node->Destroy();
                completedStrokes.erase(joined);
            }
            // A stroke can still be active here if its release was never handled, for example
            // while there was no camera. Its node must go before the new stroke takes its place.
            if (activeStroke && activeStroke->node) activeStroke->node->Destroy();
            Stroke stroke;
            stroke.node = lineTemplate.Instantiate(drawArea);
            stroke.color = color;
            // The stroke starts at the pawn's position, not at the point pressed, so the line
            // meets the pawn wherever it was touched.
            stroke.points = {Vec2(pawns[static_cast<size_t>(pressed)].node->Position())};
            activeStroke = stroke;
            startPawn = pressed;
            Log::Info("Tolm - start drawing from {}", stroke.node->Name());
            ShowStroke(*activeStroke);
        }
    }
    // The frame of the press runs on into this block, so a press more than 0.1 from the pawn's
    // position can add a second point at once.
    if (Input::PointerHeld() && activeStroke) {
        Log::Info("Tolm - continue drawing");
        const Vec2 at(camera->ScreenToWorld(Vec3(Input::PointerPosition(), 0)));
        // Measured from the last point kept, so a resting pointer adds nothing, while slow
        // movement builds up until it passes 0.1.
        if (glm::distance(activeStroke->points.back(), at) > 0.1f) {
            std::vector<std::vector<Vec2>> finished;
            for (const auto& [color, stroke] : completedStrokes) finished.push_back(stroke.points);
            // Tested against joined strokes only, so the active stroke may cross itself. Its own
            // pair's earlier stroke was erased at the press and does not count.
            if (!IsMoveValid(kDrawArea, activeStroke->points.back(), at, finished)) {
                if (activeStroke->node) activeStroke->node->Destroy();
                activeStroke.reset();
                Log::Info("Tolm - stop drawing");
                if (onStrokeDropped) onStrokeDropped();
                return;
            }
            activeStroke->points.push_back(at);
            const int reached = PawnUnderPointer();
            // Only the twin ends the stroke: the start pawn is ignored, and pawns of other colours
            // may be passed over.
            if (reached >= 0 && reached != startPawn &&
                pawns[static_cast<size_t>(reached)].color == activeStroke->color) {
                // The stroke's start and end, so a and b follow the direction drawn, not the order
                // of the pawns.
                const Vec3 a = pawns[static_cast<size_t>(startPawn)].node->Position();
                const Vec3 b = pawns[static_cast<size_t>(reached)].node->Position();
                activeStroke->points.push_back(Vec2(b));
                const ChessColorEnum color = activeStroke->color;
                // The copy takes over the line node, which is why activeStroke is then reset
                // without destroying it. The colour was copied out beforehand because it is still
                // needed after the reset.
                completedStrokes[color] = *activeStroke;
                ShowStroke(completedStrokes[color]);
                activeStroke.reset();
                // The level itself ends through its goals, and a pair joined again takes nothing more off its goal.
                if (completedStrokes.size() * 2 >= pawns.size()) Log::Info("All lines connected! Level Complete.");
                // insert reports true only for a colour not yet joined since the last ClearAll, so
                // a redrawn pair passes false.
                const bool first = countedPairs.insert(color).second;
                // Called once the join is fully recorded. The return must follow, as activeStroke
                // is now empty and the code below would read it.
                if (onPairJoined) onPairJoined(color, a, b, first);
                return;
            }
            ShowStroke(*activeStroke);
        }
    }
    // Letting go before the twin discards the stroke without onStrokeDropped, which is kept for
    // strokes that break a rule.
    if (Input::PointerUp() && activeStroke) {
        if (activeStroke->node) activeStroke->node->Destroy();
        activeStroke.reset();
        Log::Info("Tolm - stop drawing");
    }
}

} // namespace ZMR
