// Whether every shape of an offer can be placed, one after another in some order, with full lines clearing after each
// placement as in play. The spawner asks it of every drawn set; the real board is never touched.
#pragma once

#include <span>
#include <vector>

#include "games/blockpuzzle/rules/BoardMatrix.h"

namespace tevrinquass::SmartBoardSim {

using Sequence = std::vector<const ShapeData*>;

// The placement test, the placement and the clearing of full lines, on copies of the board.
using tevrinquass::CanPlace;
using tevrinquass::CloneAndPlace;
using tevrinquass::SimulateClearLines;

// False for no shapes or a missing one. Orderings are tried in the order of GetPermutations, and for each the anchors
// row by row. A failing search of three shapes visits up to 6 x 64^3 boards, so a board of 0s and 1s of at most 8 by
// 8 runs on bits; any other takes the plain search, which gives the same answers.
bool IsSequencePossible(const BoardMatrix& board, std::span<const ShapeData* const> shapes);

// For A, B, C: ABC, ACB, BAC, BCA, CAB, CBA. Equal shapes are not merged; none for an empty list.
std::vector<Sequence> GetPermutations(std::span<const ShapeData* const> shapes);

// The plain depth-first search on matrices, from shape `index` of the ordering on.
bool CanFitRecursive(const BoardMatrix& board, std::span<const ShapeData* const> ordering, int index);
// The same on bits; every shape must have a mask.
bool CanFitRecursive(const Bitboard& board, std::span<const ShapeData* const> ordering, int index);

} // namespace tevrinquass::SmartBoardSim
