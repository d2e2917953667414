// Two readers of the board that suggest catalogue shapes suiting it; the spawner swaps drawn shapes for them. A cell
// is free where the matrix holds 0.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "games/blockpuzzle/rules/BoardMatrix.h"

namespace tevrinquass {

using BoolGrid = std::vector<std::vector<bool>>;
using IntGrid = std::vector<std::vector<int>>;

// Shapes that fill one of the board's small pockets (2 to 9 free cells joined side by side): up to 6 cells a shape
// identical to the pocket, from 7 to 9 cells one that lies wholly inside it and covers at least 65 % of it. The answer
// for each pocket pattern is kept for the life of the program.
namespace BoardAnalyzer {

using Region = std::vector<TileAddress>;

// Pocket after pocket, each pocket's matches in catalogue order; a shape may repeat.
std::vector<const ShapeData*> AnalyzeBoardAndSuggestShapes(const BoardMatrix& board,
                                                           std::span<const ShapeData* const> allShapes);
// Row by row; each region breadth-first from its top-left-most cell.
std::vector<Region> GetFreeRegions(const BoolGrid& freeMap);
BoolGrid NormalizeRegion(const Region& region);
// "3x1|TrueTrueTrue": columns, rows, then the cells.
std::string GenerateRegionSignature(const BoolGrid& mask);
bool IsSameShape(const BoolGrid& a, const BoolGrid& b);
bool IsGoodFit(const BoolGrid& region, const BoolGrid& shape);
int CountShapeCells(const BoolGrid& grid);
IntGrid ConvertShapeToMatrix(const ShapeData& shape);
float GetBestFitScore(const IntGrid& region, int regionTotalCells, const IntGrid& shape);
bool CheckFitAtPosition(const IntGrid& region, const IntGrid& shape, int offR, int offC);

} // namespace BoardAnalyzer

// The ten shapes whose best placement leaves the board fullest, with most lines and fewest holes. Scores are single
// precision.
namespace BoardAnalyzerBeauty {

struct ShapeScore {
    const ShapeData* shape = nullptr;
    float score = 0;
};

// Best first; shapes of equal scores keep their catalogue order.
std::vector<const ShapeData*> AnalyzeBoardAndSuggestBeautifulShapes(const BoardMatrix& board,
                                                                    std::span<const ShapeData* const> allShapes);
// 0 when the shape fits nowhere.
float GetBestBeautyScore(const BoardMatrix& board, const ShapeData& shape);
bool CanPlace(const BoardMatrix& board, const IntGrid& shape, int startR, int startC);
// On the board with the shape placed and nothing cleared: fill / cells x 10 + lines x 100 - holes x 5, a hole being an
// inner free cell with 3 or 4 occupied neighbours.
float EvaluatePlacementVirtual(const BoardMatrix& board, const IntGrid& shape, int startR, int startC, int rows,
                               int cols);
bool IsOccupied(const BoardMatrix& board, const IntGrid& shape, int startR, int startC, int r, int c);

} // namespace BoardAnalyzerBeauty

} // namespace tevrinquass
