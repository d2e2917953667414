/*
 * Suggests shapes for the current board in two independent ways. The first splits the free cells
 * into connected pockets, crops each pocket of suitable size to a mask and looks its text
 * signature up in a cache shared by all calls; only a pattern not met before is compared with the
 * catalogue. The second ignores pockets: it slides each shape over the board, values each legal
 * placement as if the shape lay there, and ranks shapes by their best value. Neither writes to the
 * board, and both return pointers to the caller's shapes rather than copies.
 */
#include "games/blockpuzzle/rules/BoardAnalyzer.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/Log.h"

namespace tevrinquass {

namespace BoardAnalyzer {

namespace {

// The map is built on the first call and handed out by reference, so entries added by one analysis
// are found by the next. It holds bare pointers, so the shapes must stay alive for as long as
// hints are asked for.
std::map<std::string, std::vector<const ShapeData*>>& RegionHintCache() {
    static std::map<std::string, std::vector<const ShapeData*>> cache;
    return cache;
}

int Height(const auto& grid) {
    return static_cast<int>(grid.size());
}
// The first row stands for all of them, so grids must be rectangular. The empty test comes first
// because grid[0] does not exist without rows.
int Width(const auto& grid) {
    return grid.empty() ? 0 : static_cast<int>(grid[0].size());
}

} // namespace

std::vector<const ShapeData*> AnalyzeBoardAndSuggestShapes(const BoardMatrix& board,
                                                           std::span<const ShapeData* const> allShapes) {
    // The grid starts all false, then each cell that holds 0 is marked true. From here on true
    // means free, the reverse of the board's own non-zero for occupied.
    BoolGrid freeMap(static_cast<size_t>(board.Rows()), std::vector<bool>(static_cast<size_t>(board.Columns())));
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Columns(); ++c)
            freeMap[static_cast<size_t>(r)][static_cast<size_t>(c)] = board(r, c) == 0;
    }
    std::vector<const ShapeData*> suggestions;
    for (const Region& region : GetFreeRegions(freeMap)) {
        const int cells = static_cast<int>(region.size());
        // Single free cells and pockets of 10 or more get no suggestion, and are dropped before
        // any mask or signature is built for them.
        if (cells < 2 || cells > 9) continue;
        Log::Info("Region size: {}", cells);
        const BoolGrid mask = NormalizeRegion(region);
        const std::string signature = GenerateRegionSignature(mask);
        auto cached = RegionHintCache().find(signature);
        // A pattern without any match is stored too, with an empty list, so the catalogue is not
        // searched again for it. The stored answer comes from the allShapes given when the pattern
        // was first met.
        if (cached == RegionHintCache().end()) {
            std::vector<const ShapeData*> matches;
            for (const ShapeData* shape : allShapes) {
                if (!shape || shape->GetCountNode() == 0) continue;
                const BoolGrid& matrix = shape->CachedMatrix();
                // The exact comparison includes the matrix size and orientation. The mask is
                // cropped to its pocket, so a shape whose matrix has an empty outer row or column
                // equals no pocket, and a turned copy counts as a different shape.
                if (cells <= 6 ? IsSameShape(mask, matrix) : IsGoodFit(mask, matrix)) matches.push_back(shape);
            }
            cached = RegionHintCache().emplace(signature, std::move(matches)).first;
        }
        suggestions.insert(suggestions.end(), cached->second.begin(), cached->second.end());
    }
    return suggestions;
}

std::vector<Region> GetFreeRegions(const BoolGrid& freeMap) {
    const int rows = Height(freeMap);
    const int cols = Width(freeMap);
    BoolGrid visited(static_cast<size_t>(rows), std::vector<bool>(static_cast<size_t>(cols)));
    // The bounds are tested before either grid is read, and the short circuit keeps it that way.
    // The lambda captures visited by reference, so it sees cells marked after it was created.
    const auto open = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < rows && c < cols && freeMap[static_cast<size_t>(r)][static_cast<size_t>(c)] &&
               !visited[static_cast<size_t>(r)][static_cast<size_t>(c)];
    };
    std::vector<Region> regions;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (!open(r, c)) continue;
            Region region;
            std::deque<TileAddress> queue{{r, c}};
            // Cells are marked when they enter the queue, not when they leave it. In a 2x2 pocket
            // the far corner is reached from two neighbours, and marking late would put it into
            // the region twice and spoil the cell count.
            visited[static_cast<size_t>(r)][static_cast<size_t>(c)] = true;
            while (!queue.empty()) {
                // Taken by value, because pop_front destroys the element before its neighbours are
                // worked out.
                const TileAddress cell = queue.front();
                queue.pop_front();
                region.push_back(cell);
                for (const TileAddress next : {TileAddress{cell.rowIndex + 1, cell.columnIndex},
                                               TileAddress{cell.rowIndex - 1, cell.columnIndex},
                                               TileAddress{cell.rowIndex, cell.columnIndex + 1},
                                               TileAddress{cell.rowIndex, cell.columnIndex - 1}}) {
                    if (!open(next.rowIndex, next.columnIndex)) continue;
                    visited[static_cast<size_t>(next.rowIndex)][static_cast<size_t>(next.columnIndex)] = true;
                    queue.push_back(next);
                }
            }
            regions.push_back(std::move(region));
        }
    }
    return regions;
}

// Shifts the region to the origin so that equal pockets give equal masks wherever they lie. Cells
// (4,5), (5,5), (5,6) have minima 4 and 5 and maxima 5 and 6, which gives a 2x2 mask with (0,0),
// (1,0), (1,1) set. Cells of the bounding box that are not in the region stay false.
BoolGrid NormalizeRegion(const Region& region) {
    if (region.empty()) return {};
    int minR = region[0].rowIndex, maxR = minR, minC = region[0].columnIndex, maxC = minC;
    for (const TileAddress& cell : region) {
        minR = std::min(minR, cell.rowIndex);
        maxR = std::max(maxR, cell.rowIndex);
        minC = std::min(minC, cell.columnIndex);
        maxC = std::max(maxC, cell.columnIndex);
    }
    BoolGrid mask(static_cast<size_t>(maxR - minR + 1), std::vector<bool>(static_cast<size_t>(maxC - minC + 1)));
    for (const TileAddress& cell : region) {
        mask[static_cast<size_t>(cell.rowIndex - minR)][static_cast<size_t>(cell.columnIndex - minC)] = true;
    }
    return mask;
}

std::string GenerateRegionSignature(const BoolGrid& mask) {
    // The size is part of the key because the cells alone are ambiguous: full masks of 2x3 and 3x2
    // both list six times True.
    std::string signature = std::to_string(Width(mask)) + "x" + std::to_string(Height(mask)) + "|";
    for (const std::vector<bool>& row : mask) {
        for (const bool cell : row) signature += cell ? "True" : "False";
    }
    return signature;
}

bool IsSameShape(const BoolGrid& a, const BoolGrid& b) {
    return a == b;
}

int CountShapeCells(const BoolGrid& grid) {
    int count = 0;
    for (const std::vector<bool>& row : grid) count += static_cast<int>(std::ranges::count(row, true));
    return count;
}

// Looks for one offset at which each solid cell of the shape lies on a region cell. The two early
// tests need only the cell counts and spare the search. A shape without cells has ratio 0 and is
// refused, and one larger than the region in either direction never enters the loops.
bool IsGoodFit(const BoolGrid& region, const BoolGrid& shape) {
    const int regionCells = CountShapeCells(region);
    const int shapeCells = CountShapeCells(shape);
    if (regionCells < shapeCells || regionCells == 0) return false;
    // In a region of 9 cells a shape needs at least 6 (6/9 is about 0.67, 5/9 about 0.56); in one
    // of 7 cells, 5 are enough.
    if (static_cast<float>(shapeCells) / static_cast<float>(regionCells) < 0.65f) return false;
    for (int i = 0; i + Height(shape) <= Height(region); ++i) {
        for (int j = 0; j + Width(shape) <= Width(region); ++j) {
            bool inside = true;
            for (int r = 0; r < Height(shape) && inside; ++r) {
                for (int c = 0; c < Width(shape) && inside; ++c) {
                    inside = !shape[static_cast<size_t>(r)][static_cast<size_t>(c)] ||
                             region[static_cast<size_t>(i + r)][static_cast<size_t>(j + c)];
                }
            }
            if (inside) return true;
        }
    }
    return false;
}

IntGrid ConvertShapeToMatrix(const ShapeData& shape) {
    // A negative size would turn into a huge size_t, so it is raised to 0 and gives an empty
    // matrix.
    IntGrid matrix(static_cast<size_t>(std::max(shape.rows, 0)),
                   std::vector<int>(static_cast<size_t>(std::max(shape.columns, 0))));
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c)
            matrix[static_cast<size_t>(r)][static_cast<size_t>(c)] = shape(r, c) ? 1 : 0;
    }
    return matrix;
}

// Only the shape's solid cells are tested, so its empty margins may hang over the region's edge
// and the offsets may be negative. A shape without solid cells passes at any offset.
bool CheckFitAtPosition(const IntGrid& region, const IntGrid& shape, int offR, int offC) {
    for (int r = 0; r < Height(shape); ++r) {
        for (int c = 0; c < Width(shape); ++c) {
            if (shape[static_cast<size_t>(r)][static_cast<size_t>(c)] != 1) continue;
            const int rr = offR + r, cc = offC + c;
            if (rr < 0 || cc < 0 || rr >= Height(region) || cc >= Width(region)) return false;
            if (region[static_cast<size_t>(rr)][static_cast<size_t>(cc)] != 1) return false;
        }
    }
    return true;
}

// The score is the share of the region that the shape covers, so it is the same at each offset
// where the shape fits: 6 cells in a region of 9 give about 0.67. The search only decides between
// that share and 0. The caller supplies the region's cell count, which must be that of the same
// grid.
float GetBestFitScore(const IntGrid& region, int regionTotalCells, const IntGrid& shape) {
    int count = 0;
    for (const std::vector<int>& row : shape) count += static_cast<int>(std::ranges::count(row, 1));
    if (regionTotalCells < count || regionTotalCells <= 0) return 0;
    float best = 0;
    for (int i = 0; i + Height(shape) <= Height(region); ++i) {
        for (int j = 0; j + Width(shape) <= Width(region); ++j) {
            if (!CheckFitAtPosition(region, shape, i, j)) continue;
            best = std::max(best, static_cast<float>(count) / static_cast<float>(regionTotalCells));
            // From 0.99 upwards the cover counts as complete and is rounded to 1; no other offset
            // could do better.
            if (best >= 0.99f) return 1;
        }
    }
    return best;
}

} // namespace BoardAnalyzer

namespace BoardAnalyzerBeauty {

std::vector<const ShapeData*> AnalyzeBoardAndSuggestBeautifulShapes(const BoardMatrix& board,
                                                                    std::span<const ShapeData* const> allShapes) {
    std::vector<ShapeScore> kept;
    for (const ShapeData* shape : allShapes) {
        if (!shape || shape->GetCountNode() == 0) continue;
        const float score = GetBestBeautyScore(board, *shape);
        // A score of 0 also covers shapes whose placements are all worth zero or less, so these
        // are left out along with the ones that do not fit.
        if (score > 0) kept.push_back({shape, score});
    }
    std::ranges::stable_sort(kept, std::greater{}, &ShapeScore::score);
    std::vector<const ShapeData*> best;
    for (size_t i = 0; i < std::min<size_t>(10, kept.size()); ++i) best.push_back(kept[i].shape);
    return best;
}

float GetBestBeautyScore(const BoardMatrix& board, const ShapeData& shape) {
    const IntGrid matrix = BoardAnalyzer::ConvertShapeToMatrix(shape);
    float best = 0;
    // The bounds keep the whole matrix on the board, empty margins included. The maximum starts at
    // 0, so a negative value never becomes the result.
    for (int r = 0; r + shape.rows <= board.Rows(); ++r) {
        for (int c = 0; c + shape.columns <= board.Columns(); ++c) {
            if (!CanPlace(board, matrix, r, c)) continue;
            best = std::max(best, EvaluatePlacementVirtual(board, matrix, r, c, board.Rows(), board.Columns()));
        }
    }
    return best;
}

bool CanPlace(const BoardMatrix& board, const IntGrid& shape, int startR, int startC) {
    for (size_t r = 0; r < shape.size(); ++r) {
        for (size_t c = 0; c < shape[r].size(); ++c) {
            if (shape[r][c] != 1) continue;
            const int rr = startR + static_cast<int>(r), cc = startC + static_cast<int>(c);
            // Inside must come first, since the board is read only for a cell known to exist.
            if (!board.Inside(rr, cc) || board(rr, cc) != 0) return false;
        }
    }
    return true;
}

// Lays the shape over the board for a single cell, which spares copying the board for each
// placement. A cell outside the shape's matrix, or on one of its empty places, falls through to
// the board, so r and c must lie on the board.
bool IsOccupied(const BoardMatrix& board, const IntGrid& shape, int startR, int startC, int r, int c) {
    const int sr = r - startR, sc = c - startC;
    if (sr >= 0 && sc >= 0 && sr < static_cast<int>(shape.size()) &&
        sc < static_cast<int>(shape[static_cast<size_t>(sr)].size()) &&
        shape[static_cast<size_t>(sr)][static_cast<size_t>(sc)] == 1) {
        return true;
    }
    return board(r, c) != 0;
}

// On an 8x8 board with 16 occupied cells, one full row and no holes the value is 16/64 x 10 + 100
// = 102.5; one hole lowers it to 97.5. For a given shape the fill is the same at each legal
// placement, so lines and holes alone choose the place, while fill favours larger shapes when
// different shapes are compared. Rows and cols must be above 0, as their product is the divisor,
// and no larger than the board.
float EvaluatePlacementVirtual(const BoardMatrix& board, const IntGrid& shape, int startR, int startC, int rows,
                               int cols) {
    const auto occupied = [&](int r, int c) { return IsOccupied(board, shape, startR, startC, r, c); };
    int filled = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) filled += occupied(r, c) ? 1 : 0;
    }
    int lines = 0;
    for (int r = 0; r < rows; ++r) {
        bool full = true;
        for (int c = 0; c < cols && full; ++c) full = occupied(r, c);
        lines += full ? 1 : 0;
    }
    for (int c = 0; c < cols; ++c) {
        bool full = true;
        for (int r = 0; r < rows && full; ++r) full = occupied(r, c);
        lines += full ? 1 : 0;
    }
    int holes = 0;
    // The outermost rows and columns are left out, which lets the four neighbour reads go without
    // bounds tests.
    for (int r = 1; r < rows - 1; ++r) {
        for (int c = 1; c < cols - 1; ++c) {
            if (occupied(r, c)) continue;
            const int around = (occupied(r + 1, c) ? 1 : 0) + (occupied(r - 1, c) ? 1 : 0) +
                               (occupied(r, c + 1) ? 1 : 0) + (occupied(r, c - 1) ? 1 : 0);
            holes += around >= 3 ? 1 : 0;
        }
    }
    return static_cast<float>(filled) / static_cast<float>(rows * cols) * 10.0f +
           static_cast<float>(lines * 100 - holes * 5);
}

} // namespace BoardAnalyzerBeauty

} // namespace tevrinquass
