/*
 * Works out which pieces a booster hits and when each one pops. The bomb and cross builders give
 * every piece a wave number, its distance in cells from the centre, and WavePopTimes turns that
 * into a time. CrossDirections splits the same cross into four trails for the mini waves. The
 * results point into the board's pieces, so callers have to copy the ids before the board changes.
 */
#include "games/colourchain/boosters/BoosterWaves.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace ZMR {

namespace {

using CellIndex = std::map<std::pair<int, int>, const Piece*>;

CellIndex IndexCells(const Board& board) {
    CellIndex cells;
    for (const Piece& piece : board.Balls()) {
        // Kicked-out pieces are left out, so their cells count as empty for both cross functions.
        if (!piece.isKickedOut) cells[{piece.Row, piece.Col}] = &piece;
    }
    return cells;
}

const Piece* At(const CellIndex& cells, int row, int col) {
    const auto found = cells.find({row, col});
    return found == cells.end() ? nullptr : found->second;
}

} // namespace

std::vector<MatchWave> BuildBombWave(const Board& board, const Piece& center, int radius) {
    std::vector<MatchWave> waves;
    for (const Piece& piece : board.Balls()) {
        if (piece.isKickedOut) continue;
        // The larger of the two offsets makes the area a square: a piece 2 columns and 1 row away
        // is in wave 2, and so is a corner at 2 and 2.
        const int d = std::max(std::abs(piece.Col - center.Col), std::abs(piece.Row - center.Row));
        if (d <= radius) waves.push_back({&piece, d});
    }
    // Sorted by wave, then row, then column, so the result does not depend on the order of the
    // board's list. The centre comes first, as FireBomb expects.
    std::stable_sort(waves.begin(), waves.end(), [](const MatchWave& a, const MatchWave& b) {
        if (a.wave != b.wave) return a.wave < b.wave;
        if (a.chess->Row != b.chess->Row) return a.chess->Row < b.chess->Row;
        return a.chess->Col < b.chess->Col;
    });
    return waves;
}

std::vector<MatchWave> BuildCrossWave(const Board& board, const Piece& center) {
    const CellIndex cells = IndexCells(board);
    // The centre goes in directly, without a lookup, so the list is never empty.
    std::vector<MatchWave> waves{{&center, 0}};
    // The longer side reaches every edge from any cell. On 9 rows by 7 columns all four arms try 9
    // steps, and cells off the board are simply not found.
    const int reach = std::max(board.Rows(), board.Cols());
    for (int i = 1; i <= reach; ++i) {
        const std::array<std::pair<int, int>, 4> around{{{center.Row, center.Col - i},
                                                         {center.Row, center.Col + i},
                                                         {center.Row - i, center.Col},
                                                         {center.Row + i, center.Col}}};
        for (const auto& [row, col] : around) {
            if (const Piece* piece = At(cells, row, col)) waves.push_back({piece, i});
        }
    }
    return waves;
}

std::array<std::vector<const Piece*>, 4> CrossDirections(const Board& board, const Piece& center) {
    const CellIndex cells = IndexCells(board);
    // The order is lower rows, higher rows, lower columns, higher columns, which differs from the
    // order within a wave of BuildCrossWave. The two results must not be matched by index.
    const std::array<std::pair<int, int>, 4> steps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    std::array<std::vector<const Piece*>, 4> trails;
    const int reach = std::max(board.Rows(), board.Cols());
    for (size_t d = 0; d < steps.size(); ++d) {
        for (int i = 1; i <= reach; ++i) {
            // A gap does not end the trail, and it leaves no entry either: pieces at distances 1
            // and 3 sit at indexes 0 and 1.
            if (const Piece* piece = At(cells, center.Row + steps[d].first * i, center.Col + steps[d].second * i)) {
                trails[d].push_back(piece);
            }
        }
    }
    return trails;
}

std::vector<float> WavePopTimes(const std::vector<MatchWave>& waves, float popInterval) {
    std::vector<float> times;
    times.reserve(waves.size());
    // At an interval of 0.1, waves 0, 1, 1, 2 give 0, 0.1, 0.1, 0.2, so pieces of equal distance
    // pop together.
    for (const MatchWave& wave : waves) times.push_back(popInterval * static_cast<float>(wave.wave));
    return times;
}

float MiniWaveHop(float popInterval) {
    // An interval of 0.2 gives 0.12; 0.05 would give 0.03 and is raised to 0.05, and 0.4 would
    // give 0.24 and is cut to 0.18.
    return std::clamp(0.6f * popInterval, 0.05f, 0.18f);
}

float BoosterExtraDelay(BoostType type) {
    // Every type but the rocket gets the longer delay, including any added later.
    return type == BoostType::ROCKET ? 0.1f : 0.75f;
}

} // namespace ZMR
