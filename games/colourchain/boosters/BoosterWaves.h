// Which pieces a bomb or a rocket clears, in the order they pop, and when each pops.
#pragma once

#include <array>
#include <vector>

#include "games/colourchain/board/Board.h"
#include "games/colourchain/play/ChallengeHooks.h"

namespace ZMR {

// A piece to clear and its distance from the target in cells.
struct MatchWave {
    const Piece* chess = nullptr;
    int wave = 0;
};

// Every present piece within Chebyshev distance `radius` of the centre, by distance, then row, then column.
std::vector<MatchWave> BuildBombWave(const Board& board, const Piece& center, int radius = 2);
// The centre, then for each distance i up to max(rows, columns): left, right, below, above, where a piece stands. When
// two pieces share a cell the later one in the board's list counts.
std::vector<MatchWave> BuildCrossWave(const Board& board, const Piece& center);
// The rocket's four trails from the centre outwards: down, up, left, right, each holding only cells with a piece.
std::array<std::vector<const Piece*>, 4> CrossDirections(const Board& board, const Piece& center);

// Piece i pops at popInterval x its distance.
std::vector<float> WavePopTimes(const std::vector<MatchWave>& waves, float popInterval);
// A rocket trail's hop: 0.6 of a pop interval, kept within 0.05 s and 0.18 s.
float MiniWaveHop(float popInterval);

// The extra wait before the board updates after a booster's clear.
float BoosterExtraDelay(BoostType type);

} // namespace ZMR
