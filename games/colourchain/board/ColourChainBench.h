// The colour chain's workbench: plays any level of the chain on the real rules, with the pieces drawn through the
// piece material. Drag across pawns of one colour and let go; N and P go to the next and the previous level, R plays
// the level again. Each piece is named like PAWN_RED_3_0 (type, colour, column, row) for the driver.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/Line.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "games/colourchain/board/Board.h"
#include "games/colourchain/play/GameRules.h"
#include "games/colourchain/play/PlayGate.h"

namespace ZMR {

class ColourChainBench : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void StartLevel(int number);
    void StartDraw();
    void UpdateDraw();
    void DrawPairJoined(ChessColorEnum color);
    void UpdateChainLine();
    void StartRoll();
    void UpdateRoll();
    void Release();
    void Settle();
    void Sync(bool snap);
    void ShowTexts();
    const Piece* PieceUnderPointer() const;
    Vec3 CellCentre(int row, int col) const;

    Template<> pieceTemplate;
    Template<> iceTemplate;
    Ref<Node> board;
    Ref<Node> frame;
    Ref<Line> chainLine;
    Ref<Node> drawArea;
    Template<> lineTemplate;
    Ref<Label> levelLabel;
    Ref<Label> movesLabel;
    Ref<Label> goalsLabel;
    Ref<Label> statusLabel;
    int level = 1;

    std::shared_ptr<LevelData> data;
    Board pieces;
    IceGrid ice;
    SpawnBudget budget;
    std::vector<GameGoal> goals;
    PlayGate gate;
    int currentWave = 1;
    int turns = -1;
    // Two keys for a chain of ten or more; three open the bonus case, whose money the level keeps.
    KeyBar keys;
    float money = 0;
    bool over = false;
    std::vector<int> selection;
    std::map<int, Ref<Node>> nodes;
    std::map<int, Ref<Node>> iceNodes;
    RandomStream random{1};

    // The draw board: two pawns a goal, and the strokes between them.
    struct Stroke {
        Ref<Node> node;
        ChessColorEnum color = ChessColorEnum::NONE;
        std::vector<Vec2> points;
    };
    struct DrawPawn {
        Ref<Node> node;
        ChessColorEnum color = ChessColorEnum::NONE;
    };
    std::vector<DrawPawn> drawPawns;
    std::optional<Stroke> activeStroke;
    int startPawn = -1;
    std::map<ChessColorEnum, Stroke> completedStrokes;
    int DrawPawnUnderPointer() const;

    // The roulette roll that reveals a board and every new wave: each column scrolls, then slows into place.
    struct ColumnRoll {
        float speed = 0;
        float startOffset = 0;
        float offset = 0;
        float elapsed = 0;
        float stopTime = 0;
        float decelerating = 0;
        bool done = false;
    };
    std::vector<ColumnRoll> rolls;
    RandomStream rollRandom{7};
    void ShowStroke(const Stroke& stroke) const;
};

} // namespace ZMR
