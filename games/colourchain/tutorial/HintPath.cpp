/*
 * Finds a line of neighbouring pieces of one colour: a walk is grown from every piece of a colour
 * that is not kicked out, the longest is kept per colour, and then the longest over the colours.
 * Results point at the board's own pieces, so they hold only while those stay in place.
 */
#include "games/colourchain/tutorial/HintPath.h"

#include <algorithm>
#include <set>

namespace ZMR {

std::vector<const Piece*> GrowPath(const Board& board, const Piece& start, ChessColorEnum color) {
    std::vector<const Piece*> path;
    std::set<std::pair<int, int>> visited;
    const Piece* current = &start;
    while (current && !visited.contains({current->Row, current->Col})) {
        visited.insert({current->Row, current->Col});
        path.push_back(current);
        const Piece* next = nullptr;
        // The walk takes the first fitting neighbour and never turns back, so it can end short of
        // the longest chain; the visited set stops it from circling.
        for (const Piece* neighbour : board.GetAllNeighbors(*current)) {
            if (neighbour && neighbour->color == color && !visited.contains({neighbour->Row, neighbour->Col})) {
                next = neighbour;
                break;
            }
        }
        current = next;
    }
    return path;
}

std::vector<const Piece*> FindLongestPathForColor(const Board& board, ChessColorEnum color) {
    std::vector<const Piece*> best;
    for (const Piece& piece : board.Balls()) {
        if (piece.isKickedOut || piece.color != color) continue;
        std::vector<const Piece*> path = GrowPath(board, piece, color);
        if (path.size() > best.size()) best = std::move(path);
    }
    // A walk of 1 or 2 pieces is no line: the result is then empty.
    if (best.size() < 3) best.clear();
    return best;
}

std::vector<const Piece*> FindTutorialLine(const Board& board, const std::vector<GameGoal>& goals,
                                           const std::vector<ChessColorEnum>& boardColors) {
    std::vector<ChessColorEnum> wanted;
    for (const GameGoal& goal : goals) {
        // Goals already met are skipped, and a colour named by two goals is searched once.
        if (goal.countRemaining > 0 && std::ranges::find(wanted, goal.chessColor) == wanted.end()) {
            wanted.push_back(goal.chessColor);
        }
    }
    std::vector<const Piece*> best;
    const auto consider = [&](ChessColorEnum color) {
        std::vector<const Piece*> path = FindLongestPathForColor(board, color);
        if (path.size() > best.size()) best = std::move(path);
    };
    // The goals' colours first, so that they win a tie; a board colour only with a strictly longer walk.
    std::ranges::for_each(wanted, consider);
    std::ranges::for_each(boardColors, consider);
    return best;
}

} // namespace ZMR
