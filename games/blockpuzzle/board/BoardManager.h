// The board of the gameplay screen: it starts and restarts games, lays out levels and saved boards, previews and
// carries out the drop of a shape, clears full lines, and decides that a game is lost. The rules it asks are those of
// rules/ and data/, on a BoardMatrix built from its tiles.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/motion/Routine.h"
#include "games/blockpuzzle/board/BoardBuilder.h"
#include "games/blockpuzzle/data/SaveData.h"

namespace tevrinquass {

class BoardOutlineRenderer;
class Shape;

// The level of the running Adventure game.
namespace BoardLevelLoader {
// The current level number: the player's, or the test level while the test switch is on.
int CurrentLevel();
// After a win: the stored level moves on.
void SelectLevel(bool firstStreak);
} // namespace BoardLevelLoader

class BoardManager : public Component {
public:
    static Ref<BoardManager> Ins() { return instance; }

    void Describe(Fields& f) override;

    int RowCount() const { return context.RowsCount; }
    int ColumnCount() const { return context.ColumnsCount; }
    Vec2 SquareScale() const { return builder ? builder->SquareScale() : Vec2(1, 1); }
    const BoardContext& Context() const { return context; }
    const std::vector<Ref<Shape>>& Shapes() const { return shapes; }
    // The slots' holder, which grows in as a level's intro ends.
    const Ref<Node>& ShapeContainer() const { return shapeContainer; }

    // The board as the rules see it, and as a level or a save lays it out.
    BoardMatrix Matrix() const;
    BoardCells Cells() const;
    BoardData Snapshot() const;
    // The cell under a square of a held shape; (-1, -1) off the board.
    TileAddress GetIndexRowColByTransform(const Node& square) const;
    // One half of that cell: its row for "Row", its column for "Column"; -1 off the board, and for any other option,
    // which is logged.
    int GetIndex(const Node& square, std::string_view option) const;
    bool CanPlaceByShapeData(const ShapeData& data) const;

    // Whether the first game has started: until then the board starts itself as its view first shows.
    bool HasStarted() const { return started; }
    // A later entry into the gameplay screen: the level or the Classic game starts again.
    void OnEnterGameplay();
    void StartGame();
    void RestartGame(const TargetData* target);
    void RestartLevel();
    void NextLevel();
    void OnClickReplay();
    // The release of a held shape.
    void OnPlaceOnGrid();
    void CheckLoseGame();
    void CheatLose();
    // The level editor's play test, 0.1 s later: the designed cells over the board's own size, every cell reset
    // first (a plain cell whose colour is not in the palette stays empty), then a new game with this target and a new
    // offer.
    void SetPlayTest(const BoardCells& cells, const TargetData& targetData);

    // The cells of the lines that the last drop completed, before they are cleared.
    const ScoredCells& Scored() const { return scored; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    // The level's goal, or none in Classic or without a level file.
    const TargetData* LoadLevel();
    void LoadBoardBaseOnLevel();
    void LayOut(const BoardCells& cells);
    void LoadBoardSaved();
    // A new game on the laid-out board: its target, the saved cells, the intro, and the progress saved.
    void BeginBoard(const TargetData* target);
    void LoadBoardFromSave(const BoardData& data);
    void PlayAnimOfNewAdventure();
    // The older start, which no flow plays: 0.1 s later the rung panel goes, and the board's wave and the goal play.
    void PlayAnimOfOldAdventure();
    void OnLose();
    void NoSpaceLeft();
    void TryPlayScoreEffect(const TileColor* colour);
    void ClearPreview();
    std::vector<TileAddress> CellsUnder(const Shape& shape) const;
    // The level's intro lights the tiles in turn and then grows the offer in; a lost board's end lights them once more.
    enum class TileWave { Intro, End };
    // Rows start one after another; each row's tiles take a random colour of the tile set, one by one.
    Routine PlayTileWave(TileWave wave);
    void StartIntroWave();
    Routine PlayRowWave(int row, TileWave wave);

    static inline Ref<BoardManager> instance;

    Ref<Node> noSpaceLeft;
    Ref<Node> shapeContainer;
    std::vector<Ref<Shape>> shapes;
    int rowsCount = 8;
    int columnsCount = 8;
    // Whether the board starts its level as it first starts; the level editor's play view waits for its play test.
    bool startsOnLoad = true;

    BoardContext context;
    Ref<BoardBuilder> builder;
    Ref<BoardOutlineRenderer> outlines;
    // The shape that the preview was drawn for.
    Ref<Shape> previewShape;
    std::shared_ptr<LevelJsonData> currentLevelData;
    ScoredCells scored;
    std::vector<TileAddress> previewed;
    std::vector<TileAddress> highlighted;
    bool started = false;
};

} // namespace tevrinquass
