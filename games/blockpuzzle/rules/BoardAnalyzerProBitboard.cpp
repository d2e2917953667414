/*
 * Chooses an offer of shapes by scoring simulated boards held as one bit word per row.
 * Construction copies the board into words and notes the rows and columns that are close to full;
 * these steer where placements are tried. Selection then runs in stages: each shape gets its best
 * placement and score, a few of the leaders are picked one after another on a simulated board that
 * fills up with each pick, and any places left are filled from the remaining ranking. The stages
 * share the random stream, so each draw shifts the later ones. The copied board itself stays
 * unchanged after construction.
 */
#include "games/blockpuzzle/rules/BoardAnalyzerProBitboard.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/core/Log.h"

namespace tevrinquass {

namespace {

// Each exposed side costs 32 (compactness and perimeter), each enclosed hole 90, each empty group 40, each line 180.
constexpr float clearWeight = 180, nearWeight = 65, compactWeight = 22, rectWeight = 20, holeWeight = 35,
                groupWeight = 40, newHoleWeight = 55, perimeterWeight = 10, nodeWeight = 7;
// The first is the number of random anchors tried per shape, on top of those near almost full
// lines. The second limits how many leaders of the ranking take part in the coordinated picking.
constexpr int randomPositions = 45;
constexpr size_t coordinatedTop = 15;

std::string Named(const ShapeData* shape) {
    return shape == nullptr || shape->name.empty() ? "NoName" : shape->name;
}

} // namespace

// The stream is kept by reference and must outlive the analyzer. The board is only read here, so
// later changes to it need a new analyzer.
BoardAnalyzerProBitboard::BoardAnalyzerProBitboard(const BoardMatrix& board, RandomStream& random)
    : random(random), rows(board.Rows()), cols(board.Columns()) {
    // This must precede the mask, because a row has to fit into one 64-bit word. For 8 columns the
    // mask is (1 << 8) - 1 = 255, the eight lowest bits.
    if (cols > 64) throw std::invalid_argument("Board columns > 64 is not supported.");
    // A full 64-bit row is every bit: shifting 1 by 64 is undefined.
    fullRowMask = cols >= 64 ? ~uint64_t{0} : (uint64_t{1} << cols) - 1;
    boardBits.assign(static_cast<size_t>(rows), 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            if (board(r, c) == 1) boardBits[static_cast<size_t>(r)] |= uint64_t{1} << c;
    }
    AnalyzeBoard();
}

// Collects lines of the real board that lack 1 to 4 cells; full lines are not listed. Both lists
// serve as anchors for candidate positions and decide whether the final offer is shuffled. It
// needs boardBits and fullRowMask's size fields in place, so it runs last in the constructor.
void BoardAnalyzerProBitboard::AnalyzeBoard() {
    nearRows.clear();
    nearCols.clear();
    for (int r = 0; r < rows; ++r) {
        const int empty = cols - PopCount(boardBits[static_cast<size_t>(r)]);
        if (empty >= 1 && empty <= 4) nearRows.push_back(r);
    }
    for (int c = 0; c < cols; ++c) {
        const int empty = CountEmptyInCol(c);
        if (empty >= 1 && empty <= 4) nearCols.push_back(c);
    }
}

// The result can hold fewer than count shapes, because a shape without a legal placement is never
// picked or filled in. Each pool entry is dereferenced, so the pool must not contain null.
std::vector<const ShapeData*> BoardAnalyzerProBitboard::SelectBestShapes(std::span<const ShapeData* const> pool,
                                                                         int count) {
    if (pool.empty()) return {};
    std::vector<Candidate> candidates;
    candidates.reserve(pool.size());
    for (const ShapeData* shape : pool) {
        const auto [score, placement] = EvaluateShapeWithBestPlacement(*shape);
        candidates.push_back({shape, score, placement});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });

    std::string top;
    for (size_t i = 0; i < std::min<size_t>(6, candidates.size()); ++i) {
        if (i > 0) top += " | ";
        top += fmt::format("{}:{:.1f}", Named(candidates[i].shape), candidates[i].score);
    }
    Log::Info("[Analyzer] Top 6: {}", top);

    // Since the candidates are sorted by now, the first ones are the best. Shapes beyond this
    // group can still enter through FillMissingShapes.
    std::vector<Pick> picks = SelectCoordinatedWithMildDiversity(
        std::span(candidates).first(std::min(coordinatedTop, candidates.size())), count);
    Log::Info("[Analyzer] After Coordinated: {}/{}", picks.size(), count);
    if (static_cast<int>(picks.size()) < count) FillMissingShapes(picks, candidates, count);

    std::vector<const ShapeData*> result;
    for (const Pick& pick : picks) result.push_back(pick.shape);
    // With two or more nearly full rows, or two or more such columns, the order of picking is
    // kept; otherwise a few swaps loosen it.
    if (nearRows.size() <= 1 && nearCols.size() <= 1) ShuffleListLight(result);
    return result;
}

// Scores each legal candidate on its own copy of the board and keeps the highest. Only sampled
// positions are tried, so the outcome is the best of those and not necessarily of the whole board.
// When none is legal, the score is notFound and the placement keeps row -1, the mark by which the
// later stages skip the shape.
std::pair<float, BoardAnalyzerProBitboard::Placement> BoardAnalyzerProBitboard::EvaluateShapeWithBestPlacement(
    const ShapeData& shape) {
    float best = -99999.0f;
    Placement bestPlacement;
    bool found = false;
    for (const Placement& position : GetSmartCandidatePositions(shape)) {
        if (!CanPlaceBit(position.row, position.col, shape)) continue;
        Bits copy = boardBits;
        PlaceShapeBit(copy, shape, position.row, position.col);
        // The noise of up to 3 either way is smaller than the 7 points for one placed cell, so it
        // mainly settles near ties.
        const float score = CalculateBoardScore(copy, shape.GetCountNode()) + random.Range(-3.0f, 3.0f);
        found = true;
        if (score > best) {
            best = score;
            bestPlacement = position;
        }
    }
    if (!found) return {notFound, Placement{}};
    return {best, bestPlacement};
}

// Picks greedily. In each round the shapes not yet used are valued again on the simulated board,
// which already carries the earlier picks, and 0.7 of their original score is added. A shape that
// was good on the real board thus keeps an advantage, while one that suits the earlier picks can
// overtake it. Full lines are not cleared between rounds.
std::vector<BoardAnalyzerProBitboard::Pick> BoardAnalyzerProBitboard::SelectCoordinatedWithMildDiversity(
    std::span<const Candidate> top, int count) {
    Bits sim = boardBits;
    std::vector<const ShapeData*> used;
    std::vector<Pick> picks;
    for (int n = 0; n < count; ++n) {
        std::vector<Candidate> options;
        for (const Candidate& candidate : top) {
            if (candidate.placement.row < 0 || std::ranges::find(used, candidate.shape) != used.end()) continue;
            // The placement found on the real board goes onto the copy untested.
            Bits copy = sim;
            PlaceShapeBit(copy, *candidate.shape, candidate.placement.row, candidate.placement.col);
            options.push_back({candidate.shape,
                               0.7f * candidate.score + CalculateBoardScore(copy, candidate.shape->GetCountNode()),
                               candidate.placement});
        }
        // Happens once each placeable leader is used; the caller then tops up the list.
        if (options.empty()) break;
        std::stable_sort(options.begin(), options.end(),
                         [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
        // Chance chooses among the three best options, or among fewer when fewer are left, so the
        // offer varies without falling to weak shapes.
        const Candidate& chosen = options[random.Index(std::min<size_t>(3, options.size()))];
        used.push_back(chosen.shape);
        picks.push_back({chosen.shape, chosen.score});
        // Must follow the choice and precede the next round, or the next shape would be valued as
        // if this one had not been placed.
        PlaceShapeBit(sim, *chosen.shape, chosen.placement.row, chosen.placement.col);
    }
    return picks;
}

// Appends in order of the original scores, with no regard to how the shapes combine. Shapes
// already picked are recognised by pointer. The local sort means the caller need not pass a sorted
// list.
void BoardAnalyzerProBitboard::FillMissingShapes(std::vector<Pick>& current, std::span<const Candidate> candidates,
                                                 int targetCount) const {
    std::vector<Candidate> rest;
    for (const Candidate& candidate : candidates) {
        const bool taken = std::ranges::any_of(current, [&](const Pick& p) { return p.shape == candidate.shape; });
        if (!taken && candidate.placement.row >= 0) rest.push_back(candidate);
    }
    std::stable_sort(rest.begin(), rest.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    for (const Candidate& candidate : rest) {
        if (static_cast<int>(current.size()) >= targetCount) break;
        current.push_back({candidate.shape, candidate.score});
    }
}

std::vector<BoardAnalyzerProBitboard::Placement> BoardAnalyzerProBitboard::GetSmartCandidatePositions(
    const ShapeData& shape) {
    std::vector<Placement> all;
    // The window around an anchor must reach beyond the shape's larger side, so that each of its
    // cells can come to lie on the anchor line. A 2x3 shape gets a span of 6, so the anchor line
    // and 6 lines to either side are tried.
    const int span = std::max(shape.columns, shape.rows) + 3;
    const int lastRow = std::max(0, rows - shape.rows);
    const int lastCol = std::max(0, cols - shape.columns);
    for (int anchor : nearRows) {
        for (int i = -span; i <= span; ++i) {
            // Clamping keeps the shape on the board, but near an edge several values of i land on
            // the same row. The pass at the end removes those repeats.
            const int r = std::clamp(anchor - i, 0, lastRow);
            for (int c = 0; c <= cols - shape.columns; ++c) all.push_back({r, c});
        }
    }
    for (int anchor : nearCols) {
        for (int i = -span; i <= span; ++i) {
            const int c = std::clamp(anchor - i, 0, lastCol);
            for (int r = 0; r <= rows - shape.rows; ++r) all.push_back({r, c});
        }
    }
    for (int i = 0; i < randomPositions; ++i) {
        const int r = random.Range(0, rows - shape.rows + 1);
        const int c = random.Range(0, cols - shape.columns + 1);
        all.push_back({r, c});
    }
    std::vector<Placement> distinct;
    // Keeps the first occurrence of each position, so order is preserved. Without it a repeated
    // position would be scored again with fresh noise and gain extra chances of a high score.
    for (const Placement& p : all)
        if (std::ranges::find(distinct, p) == distinct.end()) distinct.push_back(p);
    return distinct;
}

// Bit j stands for column j of the shape, the same direction as on the board, so shifting left by
// the start column moves the row into place. Solid cells in columns 0 and 2 give 5.
uint64_t BoardAnalyzerProBitboard::RowBits(const ShapeData& shape, int shapeRow) const {
    uint64_t bits = 0;
    for (int j = 0; j < shape.columns; ++j)
        if (shape(shapeRow, j)) bits |= uint64_t{1} << j;
    return bits;
}

bool BoardAnalyzerProBitboard::CanPlaceBit(int startRow, int startCol, const ShapeData& shape) const {
    // Also turns away the default placement of -1, and makes sure the shift below is never
    // negative.
    if (startRow < 0 || startCol < 0 || startCol + shape.columns > cols) return false;
    for (int i = 0; i < shape.rows; ++i) {
        if (startRow + i >= rows) return false;
        // startCol + columns <= cols <= 64, so no bit leaves the word.
        if ((RowBits(shape, i) << startCol) & boardBits[static_cast<size_t>(startRow + i)]) return false;
    }
    return true;
}

// Sets bits without testing for overlap, so occupied cells simply stay occupied. Rows off the
// board are skipped and bits past the last column are masked away; startCol must still be 0 or
// more for the shift.
void BoardAnalyzerProBitboard::PlaceShapeBit(Bits& bits, const ShapeData& shape, int startRow, int startCol) const {
    for (int i = 0; i < shape.rows; ++i) {
        const int r = startRow + i;
        if (r < 0 || r >= rows) continue;
        bits[static_cast<size_t>(r)] |= (RowBits(shape, i) << startCol) & fullRowMask;
    }
}

// On an empty 8x8 board, one cell placed in a corner has 4 exposed sides (-128), leaves a longest
// free run of 8 (2.5 x 8 x 20 = 400) and one empty group (-40), and adds 7 for itself: 239 in all.
// An enclosed inner cell costs its 90 as a hole and another 40 as a group of its own.
float BoardAnalyzerProBitboard::CalculateBoardScore(const Bits& bits, int nodesPlaced) const {
    return clearWeight * static_cast<float>(CountClearsBit(bits)) +
           nearWeight * static_cast<float>(CountNewNearCompleteBit(bits)) +
           compactWeight * static_cast<float>(EvaluateCompactnessBit(bits)) +
           rectWeight * EvaluateRectangularityBit(bits) -
           holeWeight * static_cast<float>(EvaluateHolePenaltyBit(bits)) -
           groupWeight * static_cast<float>(CountEmptyComponents(bits)) -
           newHoleWeight * static_cast<float>(CountNewHolesCreated(bits)) -
           perimeterWeight * static_cast<float>(EvaluateNewPerimeterPenalty(bits)) +
           nodeWeight * static_cast<float>(nodesPlaced);
}

int BoardAnalyzerProBitboard::CountClearsBit(const Bits& bits) const {
    int clears = 0;
    // Starts with each column set and loses a column at the first row that lacks it, so the bits
    // that remain are full columns. Without rows nothing would be removed, hence the test on rows
    // in the return.
    uint64_t allRows = fullRowMask;
    for (uint64_t row : bits) {
        if (row == fullRowMask) ++clears;
        allRows &= row;
    }
    return clears + (rows > 0 ? PopCount(allRows) : 0);
}

// Counts the lines of the given board that lack one or two cells, without comparing them with the
// board before the placement. Full lines do not count here, as CountClearsBit rewards them.
int BoardAnalyzerProBitboard::CountNewNearCompleteBit(const Bits& bits) const {
    int near = 0;
    for (uint64_t row : bits) {
        const int empty = cols - PopCount(row);
        if (empty == 1 || empty == 2) ++near;
    }
    for (int c = 0; c < cols; ++c) {
        int empty = 0;
        for (uint64_t row : bits) empty += (row >> c & 1) == 0 ? 1 : 0;
        if (empty == 1 || empty == 2) ++near;
    }
    return near;
}

// Adds up the sides of occupied cells that face an empty cell or the board's edge. A lone cell has
// 4, a 2x2 block 8 instead of 16, so packing shapes together lowers the sum. The edge tests stand
// first in each pair and keep the neighbour read on the board.
int BoardAnalyzerProBitboard::EvaluateNewPerimeterPenalty(const Bits& bits) const {
    int exposed = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (IsEmpty(bits, r, c)) continue;
            exposed += (r == 0 || IsEmpty(bits, r - 1, c)) + (r == rows - 1 || IsEmpty(bits, r + 1, c)) +
                       (c == 0 || IsEmpty(bits, r, c - 1)) + (c == cols - 1 || IsEmpty(bits, r, c + 1));
        }
    }
    return exposed;
}

int BoardAnalyzerProBitboard::EvaluateCompactnessBit(const Bits& bits) const {
    return -EvaluateNewPerimeterPenalty(bits);
}

// Measures the longest unbroken run of empty cells within a single row. Free columns do not count,
// and the run starts afresh with each row.
float BoardAnalyzerProBitboard::EvaluateRectangularityBit(const Bits& bits) const {
    int longest = 0;
    for (int r = 0; r < rows; ++r) {
        int run = 0;
        for (int c = 0; c < cols; ++c) {
            run = IsEmpty(bits, r, c) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return 2.5f * static_cast<float>(longest);
}

// A hole here is one inner empty cell with all four sides occupied. Larger enclosed pockets and
// sealed cells on the edge are not counted, but they still show up as groups in
// CountEmptyComponents.
int BoardAnalyzerProBitboard::EvaluateHolePenaltyBit(const Bits& bits) const {
    int holes = 0;
    for (int r = 1; r < rows - 1; ++r) {
        for (int c = 1; c < cols - 1; ++c) {
            if (IsEmpty(bits, r, c) && !IsEmpty(bits, r - 1, c) && !IsEmpty(bits, r + 1, c) &&
                !IsEmpty(bits, r, c - 1) && !IsEmpty(bits, r, c + 1))
                ++holes;
        }
    }
    return holes;
}

// Each unvisited empty cell starts a new group, and the flood then marks the whole group so that
// it is counted once. A full board gives 0.
int BoardAnalyzerProBitboard::CountEmptyComponents(const Bits& bits) const {
    std::vector<std::vector<bool>> visited(static_cast<size_t>(rows), std::vector<bool>(static_cast<size_t>(cols)));
    int groups = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (!IsEmpty(bits, r, c) || visited[static_cast<size_t>(r)][static_cast<size_t>(c)]) continue;
            ++groups;
            FloodFill(bits, visited, r, c);
        }
    }
    return groups;
}

int BoardAnalyzerProBitboard::PopCount(uint64_t word) {
    return std::popcount(word);
}

int BoardAnalyzerProBitboard::CountEmptyInCol(int col) const {
    int empty = 0;
    for (uint64_t row : boardBits) empty += (row >> col & 1) == 0 ? 1 : 0;
    return empty;
}

bool BoardAnalyzerProBitboard::IsEmpty(const Bits& bits, int row, int col) const {
    // The shift binds tighter than the AND, so this reads bit col of the row. There is no bounds
    // test; callers check row and col first.
    return (bits[static_cast<size_t>(row)] >> col & 1) == 0;
}

void BoardAnalyzerProBitboard::FloodFill(const Bits& bits, std::vector<std::vector<bool>>& visited, int row,
                                         int col) const {
    // An explicit stack: a wide empty board would nest deeply.
    std::vector<std::pair<int, int>> stack{{row, col}};
    while (!stack.empty()) {
        // Copied before the pop, which removes the element.
        const auto [r, c] = stack.back();
        stack.pop_back();
        // Neighbours are pushed unchecked and filtered here, before visited or the bits are
        // indexed.
        if (r < 0 || c < 0 || r >= rows || c >= cols) continue;
        // The elements of vector<bool> are proxies, not real bool references; auto&& binds to the
        // proxy, so the assignment below reaches the grid.
        auto&& seen = visited[static_cast<size_t>(r)][static_cast<size_t>(c)];
        // A cell can be on the stack several times, once for each neighbour that pushed it. This
        // test drops the repeats and lets the loop end.
        if (seen || !IsEmpty(bits, r, c)) continue;
        seen = true;
        stack.insert(stack.end(), {{r + 1, c}, {r - 1, c}, {r, c + 1}, {r, c - 1}});
    }
}

} // namespace tevrinquass
