// The chain board apart from pictures: the pieces and their cells, the first board, the spawn queue and colour list
// of the refills, the falls after a chain and after the bottom-row collection, the solvable test and the shuffle.
// The board view moves its pieces to what these leave in each piece's Row and Col.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "games/colourchain/level/LevelData.h"

namespace ZMR {

struct Piece {
    int id = 0;
    int Row = 0;
    int Col = 0;
    ChessType type = ChessType::PAWN;
    ChessColorEnum color = ChessColorEnum::NONE;
    // The main sprite of an object or briefcase; empty for a pawn.
    SpriteId sprite;
    int moneyValue = 0;
    bool isKickedOut = false;

    bool IsSpecial() const { return type == ChessType::OBJECT || type == ChessType::BRIEFCASE; }
    // Rows and columns each differ by at most 1, diagonals included.
    bool IsNeighbour(const Piece& other) const;
};

// How many more of each object sprite the board may drop.
using SpawnBudget = std::map<SpriteId, int>;

// One piece's move: from a row (above the board for a new piece) to its cell.
struct Fall {
    int id = 0;
    int col = 0;
    float fromRow = 0;
    int toRow = 0;
};

class Board {
public:
    // The level's colours and the money icon that every briefcase shows.
    void Prepare(int rows, int cols, std::vector<ChessColorEnum> colors, SpriteId moneyIcon);
    void Clear();

    // The first board of a level: the goals' start pieces above the bottom row where there is room, pawns elsewhere.
    void SpawnRealPieces(const std::vector<LevelGoalConfig>& goals, RandomStream& random);

    // The dropping goals' pieces for the next `slots` new cells, in goal order.
    std::vector<const LevelGoalConfig*> GenerateSpawnQueue(int slots, const std::vector<LevelGoalConfig>& goals,
                                                           const SpawnBudget& budget, RandomStream& random) const;
    // Every palette colour about as often, mixed.
    std::vector<ChessColorEnum> GetColorSpawnList(int count, RandomStream& random) const;

    // The pieces with these ids have left; the rest fall and new ones fill each column from above.
    std::vector<Fall> UpdateBoard(const std::vector<int>& removed, const std::vector<LevelGoalConfig>& goals,
                                  SpawnBudget& budget, RandomStream& random);
    // The special pieces of the bottom row and those stacked on them, in that order, each once.
    std::vector<int> BottomRowItems() const;
    void Remove(const std::vector<int>& ids);
    // After the collection: gaps close downward, new pieces fill each column's top cells.
    std::vector<Fall> RefillBoard(const std::vector<LevelGoalConfig>& goals, SpawnBudget& budget, RandomStream& random);

    // Some four-connected group of three pieces of one type and colour.
    bool CanSolveBoard() const;
    // Reseats the pieces at random until the board is solvable, at most `attempts` times; false when no try passed,
    // which leaves the last try on the board.
    bool DoShuffleBalls(RandomStream& random, int attempts = 200);

    // The queries an attack on the board picks its pieces with. A target differs in colour and is in play.
    static bool CanBeTarget(const Piece& piece, ChessColorEnum color);
    std::vector<const Piece*> GetAllChessesByColor(ChessType type, ChessColorEnum color) const;
    // One of the four pieces beside `ball` (above, below, right, left) that is a target for its colour and not
    // picked yet, at random; none when there is none.
    const Piece* GetRandomHorizonAndVerticalBall(const Piece& ball, const std::vector<int>* selected,
                                                 RandomStream& random) const;
    // One of the three-cell groups above, below, right of and left of `ball`, each keeping its targets that are not
    // picked yet, at random among those left with a piece; empty when none is.
    std::vector<const Piece*> GetRandomThreeHorizonAndVerticalChess(const Piece& ball, const std::vector<int>& selected,
                                                                    RandomStream& random) const;
    // As above, preferring the pieces whose type some wanted pair has; without one, any.
    const Piece* GetChessByTarget(const Piece& chess, const std::vector<std::pair<ChessType, ChessColorEnum>>& wanted,
                                  const std::vector<int>* selected, RandomStream& random) const;
    // The group holding the most pieces of a wanted type and colour, the earlier on a tie; without one, any group.
    std::vector<const Piece*> GetThreeChessesByTarget(const Piece& ball,
                                                      const std::vector<std::pair<ChessType, ChessColorEnum>>& wanted,
                                                      const std::vector<int>& selected, RandomStream& random) const;

    const Piece* GetBall(int row, int col) const;
    const Piece* Find(int id) const;
    std::vector<const Piece*> GetAllNeighbors(const Piece& piece) const;
    std::vector<Piece>& Balls() { return balls; }
    const std::vector<Piece>& Balls() const { return balls; }
    int Rows() const { return rows; }
    int Cols() const { return cols; }
    const std::vector<ChessColorEnum>& Colors() const { return colors; }

    // A new piece, kept in the list.
    Piece& Add(int row, int col, ChessType type, ChessColorEnum color, SpriteId sprite = {}, int moneyValue = 0);

private:
    std::vector<ChessColorEnum> Palette() const;
    std::vector<const Piece*> SideTargets(const Piece& ball, const std::vector<int>* selected) const;
    std::vector<std::vector<const Piece*>> ThreeGroups(const Piece& ball, const std::vector<int>& selected) const;
    Piece NewPieceData(std::vector<const LevelGoalConfig*>& queue, std::vector<ChessColorEnum>& list,
                       SpawnBudget& budget, RandomStream& random, int row, int col);

    int rows = 0;
    int cols = 0;
    std::vector<ChessColorEnum> colors;
    SpriteId moneyIcon;
    std::vector<Piece> balls;
    int nextId = 1;
};

// The ice of the board's cells: 3 layers on an iced cell.
class IceGrid {
public:
    // The level's mapped ice when a Manual ice goal asks for it, and the Random goals' cells drawn from the rest.
    void Prepare(const LevelData& level, RandomStream& random);
    bool IsIce(int row, int col) const;
    int Layers(int row, int col) const;
    // One layer off; true when that broke the ice.
    bool HitIce(int row, int col);
    int IcedCells() const;

private:
    int rows = 0;
    int cols = 0;
    std::vector<int> layers;
};

} // namespace ZMR
