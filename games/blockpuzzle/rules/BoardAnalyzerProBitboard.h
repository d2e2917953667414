// A second way to choose an offer: every catalogue shape is scored by its best placement on the board, then a set that
// works well together is picked with a little chance, so that offers vary. Rows are bit words (bit c is column c),
// which makes a placement test a shift and an AND per shape row.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "games/blockpuzzle/rules/BoardMatrix.h"

namespace tevrinquass {

class BoardAnalyzerProBitboard {
public:
    using Bits = std::vector<uint64_t>;
    // The top-left anchor of a shape's matrix.
    struct Placement {
        bool operator==(const Placement&) const = default;
        int row = -1;
        int col = -1;
    };
    struct Candidate {
        const ShapeData* shape = nullptr;
        float score = 0;
        Placement placement;
    };
    struct Pick {
        const ShapeData* shape = nullptr;
        float score = 0;
    };

    // Throws std::invalid_argument for a board wider than 64 columns.
    BoardAnalyzerProBitboard(const BoardMatrix& board, RandomStream& random);

    std::vector<const ShapeData*> SelectBestShapes(std::span<const ShapeData* const> pool, int count);
    std::pair<float, Placement> EvaluateShapeWithBestPlacement(const ShapeData& shape);
    std::vector<Pick> SelectCoordinatedWithMildDiversity(std::span<const Candidate> top, int count);
    void FillMissingShapes(std::vector<Pick>& current, std::span<const Candidate> candidates, int targetCount) const;
    std::vector<Placement> GetSmartCandidatePositions(const ShapeData& shape);

    bool CanPlaceBit(int startRow, int startCol, const ShapeData& shape) const;
    void PlaceShapeBit(Bits& bits, const ShapeData& shape, int startRow, int startCol) const;
    // The board's value with a shape just placed on it, before anything is cleared.
    float CalculateBoardScore(const Bits& bits, int nodesPlaced) const;

    int CountClearsBit(const Bits& bits) const;
    int CountNewNearCompleteBit(const Bits& bits) const;
    int EvaluateCompactnessBit(const Bits& bits) const;
    float EvaluateRectangularityBit(const Bits& bits) const;
    int EvaluateHolePenaltyBit(const Bits& bits) const;
    int CountEmptyComponents(const Bits& bits) const;
    // The same count as the hole penalty.
    int CountNewHolesCreated(const Bits& bits) const { return EvaluateHolePenaltyBit(bits); }
    int EvaluateNewPerimeterPenalty(const Bits& bits) const;

    static int PopCount(uint64_t word);
    int CountEmptyInCol(int col) const;
    bool IsEmpty(const Bits& bits, int row, int col) const;
    void FloodFill(const Bits& bits, std::vector<std::vector<bool>>& visited, int row, int col) const;

    // Two swaps of places drawn at random (they may coincide); nothing for fewer than two items.
    template <class T>
    void ShuffleListLight(std::vector<T>& list) {
        if (list.size() < 2) return;
        for (int i = 0; i < 2; ++i) {
            const size_t a = random.Index(list.size());
            const size_t b = random.Index(list.size());
            std::swap(list[a], list[b]);
        }
    }

    const Bits& BoardBits() const { return boardBits; }
    uint64_t FullRowMask() const { return fullRowMask; }
    const std::vector<int>& NearRows() const { return nearRows; }
    const std::vector<int>& NearCols() const { return nearCols; }

    static constexpr float notFound = -999999.0f;

private:
    void AnalyzeBoard();
    uint64_t RowBits(const ShapeData& shape, int shapeRow) const;

    RandomStream& random;
    Bits boardBits;
    int rows = 0;
    int cols = 0;
    uint64_t fullRowMask = 0;
    std::vector<int> nearRows;
    std::vector<int> nearCols;
};

} // namespace tevrinquass
