/*
 * Searches for a way to place a whole set of shapes by trying each ordering and, within it, each
 * anchor, depth first. `IsSequencePossible` checks the input, picks the bit or the matrix search
 * once for the whole set, and stops at the first ordering that works. Both searches place a shape
 * on a copy, clear its full lines and go on with the next shape.
 */
#include "games/blockpuzzle/rules/SmartBoardSim.h"

#include <algorithm>

namespace tevrinquass::SmartBoardSim {

// Each shape in turn becomes the head, and the orderings of the others follow it, so n shapes give
// n! results. Shapes are told apart by position: A, A gives two orderings.
std::vector<Sequence> GetPermutations(std::span<const ShapeData* const> shapes) {
    if (shapes.empty()) return {};
    if (shapes.size() == 1) return {Sequence(shapes.begin(), shapes.end())};
    std::vector<Sequence> orderings;
    for (size_t i = 0; i < shapes.size(); ++i) {
        Sequence rest(shapes.begin(), shapes.end());
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        for (Sequence& tail : GetPermutations(rest)) {
            tail.insert(tail.begin(), shapes[i]);
            orderings.push_back(std::move(tail));
        }
    }
    return orderings;
}

bool CanFitRecursive(const BoardMatrix& board, std::span<const ShapeData* const> ordering, int index) {
    // Getting past the last shape means that all were placed, so an empty ordering succeeds.
    if (index == static_cast<int>(ordering.size())) return true;
    const ShapeData& shape = *ordering[static_cast<size_t>(index)];
    for (int row = 0; row < board.Rows(); ++row) {
        for (int col = 0; col < board.Columns(); ++col) {
            if (!CanPlace(board, shape, row, col)) continue;
            // Each branch has its own board, so a failed branch needs no undo. Lines must clear
            // before the next shape is tried, as the room they free may be what it needs.
            BoardMatrix next = CloneAndPlace(board, shape, row, col);
            SimulateClearLines(next);
            if (CanFitRecursive(next, ordering, index + 1)) return true;
        }
    }
    return false;
}

bool CanFitRecursive(const Bitboard& board, std::span<const ShapeData* const> ordering, int index) {
    if (index == static_cast<int>(ordering.size())) return true;
    const ShapeMask& shape = *ordering[static_cast<size_t>(index)]->Mask();
    // Anchors beyond these leave a filled cell off the board; a shape without cells fits at the first anchor.
    for (int row = 0; row + std::max(shape.height, 1) <= board.Rows(); ++row) {
        // On 8 columns, a shape of width 3 tries columns 0 to 5.
        for (int col = 0; col + std::max(shape.width, 1) <= board.Columns(); ++col) {
            if (!board.CanPlace(shape, row, col)) continue;
            Bitboard next = board.Placed(shape, row, col);
            next.ClearLines();
            if (CanFitRecursive(next, ordering, index + 1)) return true;
        }
    }
    return false;
}

bool IsSequencePossible(const BoardMatrix& board, std::span<const ShapeData* const> shapes) {
    // This must come before the mask test and the searches, which follow the pointers without a
    // check.
    if (shapes.empty() || std::ranges::find(shapes, nullptr) != shapes.end()) return false;
    const std::optional<Bitboard> bits = Bitboard::From(board);
    const bool onBits =
        bits && std::ranges::all_of(shapes, [](const ShapeData* shape) { return shape->Mask().has_value(); });
    for (const Sequence& ordering : GetPermutations(shapes)) {
        if (onBits ? CanFitRecursive(*bits, ordering, 0) : CanFitRecursive(board, ordering, 0)) return true;
    }
    return false;
}

} // namespace tevrinquass::SmartBoardSim
