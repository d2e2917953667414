/*
 * Searches for a win by trying pours on copies of the board and backing out of those that lead
 * nowhere. `MovesOf` ranks the pours, `PourAndSettle` plays one to its end, and `BoardKey` turns
 * the result into a string that is looked up among the boards already seen. `Search` carries the
 * budget, the seen keys and the current path through the recursion.
 */
#include "games/watersort/rules/LevelSearch.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace CoreKavo {

bool PourAndSettle(WaterSortBoard& board, int from, int to) {
    if (board.Pour(from, to) == 0) return false;
    // Both the emptied and the filled tube can open chains, so the two lists are joined before any
    // chain is ended.
    std::vector<int> chains = board.EndPourOut(from);
    const ReceiveEnd end = board.EndReceive(to);
    chains.insert(chains.end(), end.chainsOpened.begin(), end.chainsOpened.end());
    for (const int tube : end.uncovering) board.EndUncover(tube);
    for (const int tube : chains) board.EndOpenChain(tube);
    return true;
}

// The layer count comes first, so neighbouring tubes can't run together. An unblocked tube with
// two layers of colour 5, the bottom one hidden, gives the bytes 2, 5, 5, 1, 0.
std::string BoardKey(const WaterSortBoard& board) {
    std::string key;
    for (const TubeModel& tube : board.Tubes()) {
        int hidden = 0;
        for (size_t p = 0; p < tube.hideColors.size(); ++p) hidden |= tube.hideColors[p] ? 1 << p : 0;
        const int flags = (tube.isCovered ? 1 : 0) | (tube.isPlaceLocked ? 2 : 0) | (tube.isChainLocked ? 4 : 0) |
                          (tube.hasKey ? 8 : 0);
        key.push_back(static_cast<char>(tube.colors.size()));
        for (const int color : tube.colors) key.push_back(static_cast<char>(color));
        key.push_back(static_cast<char>(hidden));
        key.push_back(static_cast<char>(flags));
    }
    return key;
}

namespace {

struct Move {
    int from;
    int to;
    int point;
};

// Greedy points first; pours that only move a whole plain tube into an empty one are left out.
std::vector<Move> MovesOf(const WaterSortBoard& board) {
    std::vector<Move> moves;
    for (const TubeModel& source : board.Tubes()) {
        if (source.IsEmpty() || !source.CanBeSelectedAsSource() || source.IsTubeCompleted()) continue;
        const int run = source.CountTopSameColor();
        if (run < 1) continue;
        // Moving a whole tube into an empty one just swaps their places, unless it holds a key,
        // which emptying the tube can release.
        const bool whole = run == source.CurrentCapacity() && !source.hasKey;
        for (const TubeModel& target : board.Tubes()) {
            const int amount = board.PourAmount(source.id, target.id);
            if (amount == 0 || (whole && target.IsEmpty())) continue;
            const int left = source.CurrentCapacity() - amount;
            int point = amount;
            // Emptying the source onto a matching colour counts double, and leaving the same
            // colour on top counts nothing. Two layers that empty their tube and complete the
            // target score 2 * 2 + 4 = 8.
            if (left < 1) {
                point = target.IsEmpty() ? 0 : 2 * amount;
            } else if (source.colors[static_cast<size_t>(left - 1)] == source.GetTopColorId()) {
                point = 0;
            }
            if (target.CurrentCapacity() + amount == target.maxCapacity &&
                std::ranges::all_of(target.colors, [&](int c) { return c == source.GetTopColorId(); })) {
                point += 4;
            }
            moves.push_back({source.id, target.id, point});
        }
    }
    // Equal points keep board order, so the same board is searched the same way each time.
    std::ranges::stable_sort(moves, [](const Move& a, const Move& b) { return a.point > b.point; });
    return moves;
}

struct Search {
    int64_t maxNodes;
    SearchResult result;
    std::unordered_set<std::string> seen;

    bool Visit(const WaterSortBoard& board) {
        if (board.CheckIsLevelCompleted()) return true;
        // Comes after the win test, so a won board counts even with the budget spent.
        if (result.nodes >= maxNodes) {
            result.gaveUp = true;
            return false;
        }
        ++result.nodes;
        for (const Move& move : MovesOf(board)) {
            WaterSortBoard next = board;
            PourAndSettle(next, move.from, move.to);
            // The key is stored before the visit, so a board that failed by one route isn't tried
            // again by another.
            if (!seen.insert(BoardKey(next)).second) continue;
            result.steps.push_back({move.from, move.to});
            if (Visit(next)) return true;
            result.steps.pop_back();
            if (result.gaveUp) return false;
        }
        return false;
    }
};

} // namespace

SearchResult SearchBoard(const WaterSortBoard& board, int64_t maxNodes) {
    Search search{maxNodes, {}, {}};
    search.seen.insert(BoardKey(board));
    // A loss with `gaveUp` unset means the listed moves ran out; with it set, the board may still
    // be winnable.
    search.result.won = search.Visit(board);
    if (!search.result.won) search.result.steps.clear();
    return search.result;
}

SearchResult SearchLevel(const LevelDetailConfig& level, int64_t maxNodes) {
    WaterSortBoard board;
    board.Build(level);
    return SearchBoard(board, maxNodes);
}

} // namespace CoreKavo
