// The chain that an idle hand draws: the longest same-colour walk on the board of a colour that the goals want.
#pragma once

#include <vector>

#include "games/colourchain/board/Board.h"
#include "games/colourchain/play/GameRules.h"

namespace ZMR {

// A greedy walk from the start through orthogonal neighbours of the colour (down, up, left, right first), never
// branching or turning back.
std::vector<const Piece*> GrowPath(const Board& board, const Piece& start, ChessColorEnum color);
// The longest walk of the colour from any start, the first found among equals; empty below 3 pieces.
std::vector<const Piece*> FindLongestPathForColor(const Board& board, ChessColorEnum color);
// The longest path over the colours still wanted by the wave's goals; only when none of them has a walk of 3, the
// longest over the board's colours. A tie keeps the one found first. Empty when no colour has a walk of 3.
std::vector<const Piece*> FindTutorialLine(const Board& board, const std::vector<GameGoal>& goals,
                                           const std::vector<ChessColorEnum>& boardColors);

} // namespace ZMR
