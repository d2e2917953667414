// The chain board's pieces on screen: one node a piece, named like PAWN_RED_3_0 (type, colour, column, row) for the
// driver, the ice of its cells, the falls to each piece's cell, and the roulette roll that reveals a board and every
// new wave. The rules of the board are `Board`'s; this moves the nodes to what it leaves.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "games/colourchain/board/Board.h"
#include "games/colourchain/play/PlayGate.h"

inline namespace engine {
class Image;
} // namespace engine

namespace ZMR {

class GridEntity;

class ChessController : public Component {
public:
    void Describe(Fields& f) override;

    // Lays the first board of a level and fits the camera to it; the roll starts with `TriggerRoulette`.
    void PrepareBoard(const LevelData& level, const std::vector<LevelGoalConfig>& goals,
                      std::vector<ChessColorEnum> colors, RandomStream& random);
    // Every piece, cell and running roll goes.
    void ClearAllChess();

    // Every column scrolls, then slows into place one after another; `gate` counts the columns still rolling.
    // With `recolour`, each pawn takes that colour as its column stops (the colour blast).
    // `waits`: seconds before each column starts its roll, its pieces out of sight until then (none: all at once).
    // A level's reveal (no recolour, no waits) ends only after the last column's stop and bounce, 0.2 s to spare.
    void TriggerRoulette(PlayGate& gate, std::optional<ChessColorEnum> recolour = std::nullopt,
                         const std::vector<float>& waits = {});
    // The money level's showcase: briefcases with the goal's values (the 16 smallest, in order) grow in the middle of
    // the board, form a block, open for `caseDisplayTime`, close, line up in the middle rows and drop out while the
    // board rolls in behind them. `onOpen` and `onClose` let the view show and hide their values.
    void RunShowcase(std::vector<int> values, PlayGate& gate,
                     std::function<void(const std::vector<Ref<Node>>&, const std::vector<int>&)> onOpen,
                     std::function<void()> onClose);
    // One frame of the roll; true on the frame that the last column stops.
    bool UpdateRoll(PlayGate& gate);
    // Puts a column's pieces in sight or out of it.
    void ShowColumn(int col, bool shown);
    bool Rolling() const { return !rolls.empty(); }

    // The falls after a chain ease in at 28 units a second and bounce on landing; those that close the gaps after the
    // bottom-row collection run at 15 units a second, each after a tenth of a second for the row it starts from.
    enum class FallStyle { AfterChain, AfterCollection };
    // Each falling piece moves from its start to its cell on its own delay; the board counts as falling until the
    // last has landed.
    void AnimateFalls(const std::vector<Fall>& falls, FallStyle style);
    // One frame of the falls; true while a piece still moves.
    bool UpdateFalls();
    // New pieces get nodes above the board, gone pieces lose theirs; `snap` puts every node on its cell.
    void Sync(bool snap);

    // One piece pops: it shrinks to nothing over `seconds`, then hides.
    void PopChess(int id, float seconds);
    // A collected object or briefcase opens where it stands, and closes before it leaves: its case animation plays.
    void SetCaseState(int id, bool open);
    // A chain's pulse on a piece, or back at rest.
    void Pulse(int id, size_t chainLength);
    void StopAndResetChess(int id);
    // The idle shine wave: a glint sweeps over each diagonal of pieces from the bottom-left corner, `waveInterval`
    // apart; a board that starts to move stops it.
    void TriggerBoardWave(float waveInterval);
    void PlayShinyWave(float waveInterval);
    // The ring around a piece of the chain being drawn, in the chain's colour.
    void SetSelectedOutline(int id, bool isSelected, Color chessColor);
    bool IsOutlined(int id) const;
    // Where the piece's glint stands now; -9999 for none.
    float ShineLocation(int id) const;
    // The cells a booster would clear light up: a square of `radius` cells round the target, or its row and column.
    // Each mark grows in a tenth of a second and shrinks away as fast.
    void ShowAreaPreview(const Piece& target, int radius);
    void ShowCrossPreview(const Piece& target);
    void HideAreaPreview();
    size_t PreviewCount() const { return activePreviewTiles.size(); }
    // A pop on an iced cell takes a layer; true when that broke the ice, whose picture then hides.
    bool HitIce(int row, int col);
    // The cell objects: an inner, edge or corner cell for each board position, each with its ice.
    void ClearBoard();
    Ref<GridEntity> GetGrid(int row, int col) const;
    const std::vector<Ref<GridEntity>>& Grids() const { return grids; }

    const Piece* PieceAt(const Node& node) const;
    Ref<Node> NodeOf(int id) const;
    Vec3 WorldCentre(int row, int col) const;

    Board& Pieces() { return pieces; }
    const Board& Pieces() const { return pieces; }
    IceGrid& Ice() { return ice; }
    const IceGrid& Ice() const { return ice; }

private:
    void OnDestroy() override;
    Vec3 CellCentre(int row, int col) const;

    // The game manager's piece template, else this one.
    const Template<>& PieceTemplate() const;
    Template<> pieceTemplate;
    Template<> gridEntity;
    Template<> gridSide;
    Template<> gridCorner;
    Ref<Node> gridContainer;
    std::vector<Ref<GridEntity>> grids;
    void LayCells();
    Ref<Node> board;
    Ref<Node> frame;
    // Clips the showcase to the board.
    Ref<Node> showcaseClip;

    Board pieces;
    IceGrid ice;
    std::map<int, Ref<Node>> nodes;
    Template<> previewTemplate;
    Ref<Node> previewContainer;
    std::vector<Ref<Node>> activePreviewTiles;
    std::vector<Ref<Node>> showcase;
    float caseDisplayTime = 1.2f;
    int showcaseGeneration = 0;
    void ClearShowcase();
    void ShowPreview(const std::function<bool(const GridEntity&)>& marks);

    struct ColumnRoll {
        float wait = 0;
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
    float fallTimeLeft = 0;
    // Counts the board's falls, so that a shine wave knows the board moved after it began.
    int fallsStarted = 0;
    bool fallUnscaled = false;
    std::optional<ChessColorEnum> rollColour;
    // Seconds the roll still holds play after its columns have stopped.
    float rollHold = 0;
    void RevealColumnColor(int col, ChessColorEnum color);
};

} // namespace ZMR
