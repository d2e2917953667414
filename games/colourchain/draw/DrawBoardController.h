// The draw board: two pawns a goal, scattered over the draw area; the player strokes from one pawn to its twin, and
// a stroke that leaves the area or crosses a joined pair's stroke drops. Pawns are named like PAWN_RED_0_0 for the
// driver.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "games/colourchain/level/LevelData.h"

inline namespace engine {
class RandomStream;
}

namespace ZMR {

class DrawBoardController : public Component {
public:
    void Describe(Fields& f) override;

    // Two pawns for each goal of the wave, and the camera fit to the area.
    void SpawnPawns(const std::vector<LevelGoalConfig>& goals, RandomStream& random);
    // Every pawn and stroke goes.
    void ClearAll();
    // One frame of input while `canDraw`.
    void UpdateInput(bool canDraw);

    // Both pawns of a pair were joined; `first` the first time, not when its erased stroke is drawn again.
    std::function<void(ChessColorEnum color, Vec3 a, Vec3 b, bool first)> onPairJoined;
    // A stroke dropped: it left the area or crossed another.
    std::function<void()> onStrokeDropped;

    bool IsDrawing() const { return activeStroke.has_value(); }
    int JoinedPairs() const { return static_cast<int>(completedStrokes.size()); }
    // A pair's two pawns where they stand in the world, in the order of the wave's goals.
    struct PawnPair {
        ChessColorEnum color = ChessColorEnum::NONE;
        Vec3 first;
        Vec3 second;
    };
    std::vector<PawnPair> Pairs() const;
    bool IsJoined(ChessColorEnum color) const { return completedStrokes.contains(color); }
    // The joined pairs' strokes, in world units.
    std::vector<std::vector<Vec2>> JoinedStrokes() const;

private:
    void OnDestroy() override;
    int PawnUnderPointer() const;

    struct Stroke {
        Ref<Node> node;
        ChessColorEnum color = ChessColorEnum::NONE;
        std::vector<Vec2> points;
    };
    struct DrawPawn {
        Ref<Node> node;
        ChessColorEnum color = ChessColorEnum::NONE;
    };
    void ShowStroke(const Stroke& stroke) const;

    Template<> pawnTemplate;
    Template<> lineTemplate;
    Ref<Node> drawArea;
    Ref<Node> frame;

    std::vector<DrawPawn> pawns;
    std::optional<Stroke> activeStroke;
    int startPawn = -1;
    std::map<ChessColorEnum, Stroke> completedStrokes;
    // The pairs whose goal a join has counted, erased since or not.
    std::set<ChessColorEnum> countedPairs;
};

} // namespace ZMR
