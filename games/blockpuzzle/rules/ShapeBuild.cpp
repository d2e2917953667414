/*
 * Turns a shape's cell list into local positions and draws or filters the square indexes that
 * carry gems and money. The functions keep no state: each works from its arguments, and the draws
 * advance only the random stream passed in. An index is a square's place in the order of
 * `ShapeData::Squares`, so positions, gems and money line up.
 */
#include "games/blockpuzzle/rules/ShapeBuild.h"

#include <numeric>

namespace tevrinquass::ShapeBuild {

// With 3 columns and a pitch of 10, the columns land at x -10, 0 and 10. The row is flipped, so
// with a positive pitch row 0 gets the largest y.
std::vector<Vec2> SquarePositions(const ShapeData& shape, Vec2 pitch) {
    std::vector<Vec2> positions;
    const float midColumn = static_cast<float>(shape.columns - 1) / 2;
    const float midRow = static_cast<float>(shape.rows - 1) / 2;
    for (const TileAddress& square : shape.Squares()) {
        positions.push_back({pitch.x * (static_cast<float>(square.columnIndex) - midColumn),
                             pitch.y * (static_cast<float>(shape.rows - 1 - square.rowIndex) - midRow)});
    }
    return positions;
}

float GetCenteredOffset(int index, int total, float move) {
    return (static_cast<float>(index) - static_cast<float>(total - 1) * 0.5f) * move;
}

bool RollsMoney(Kind kind, PlayMode mode, bool ladderPresent, bool newAdventure) {
    if (kind != Kind::Offered) return false;
    return mode == PlayMode::Classic || (ladderPresent && !newAdventure);
}

std::vector<int> RollGemSquares(int squares, RandomStream& random) {
    if (squares < 1) return {};
    // The upper bound of the integer range is exclusive, hence the plus one to let every square be
    // chosen.
    const int count = random.Range(1, squares + 1);
    std::vector<int> order(static_cast<size_t>(squares));
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < squares; ++i)
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(random.Range(i, squares))]);
    order.resize(static_cast<size_t>(count));
    return order;
}

std::vector<int> RollMoneySquares(std::span<const GoalItemType> gems, int maxMoney, RandomStream& random) {
    std::vector<int> money;
    for (size_t i = 0; i < gems.size() && static_cast<int>(money.size()) < maxMoney; ++i) {
        // A square with a gem is skipped before the roll, so it uses up no random draw.
        if (gems[i] == GoalItemType::None && random.Range(0.0f, 3.0f) <= 1) money.push_back(static_cast<int>(i));
    }
    return money;
}

std::vector<int> ApplicableIndexes(std::span<const int> indexes, int squares) {
    if (indexes.empty() || static_cast<int>(indexes.size()) > squares) return {};
    std::vector<int> kept;
    // Repeated indexes are kept as they come; for 4 squares, {0, 5} gives {0}.
    for (int index : indexes) {
        if (index >= 0 && index < squares) kept.push_back(index);
    }
    return kept;
}

} // namespace tevrinquass::ShapeBuild
