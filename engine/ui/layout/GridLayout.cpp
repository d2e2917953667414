/*
 * Places children in equal cells, line after line along the start axis. Shape decides the columns
 * and rows from the fixed counts or from the room, and both Measure and Arrange build on it, so
 * the size asked for matches the cells placed. Arrange handles one axis at a time: it finds a
 * child's cell, mirrors it for the start corner and turns it into an offset.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/core/maths/Numbers.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {
namespace {

// Keeps a cell that fits exactly from being lost to rounding.
constexpr float FitTolerance = 0.001f;

int LinesFor(int cells, int perLine) {
    // Rounds up: 7 cells at 3 per line take 6 / 3 + 1 = 3 lines. Zero is caught first, because
    // Shape then passes a perLine of 0.
    return cells == 0 ? 0 : (cells - 1) / perLine + 1;
}

} // namespace

REGISTER_CLASS(GridLayout);

void GridLayout::Describe(Fields& f) {
    LayoutGroup::Describe(f);
    f.Optional("cellSize", cellSize);
    f.Optional("spacing", spacing);
    f.Optional("columns", columns);
    f.Optional("rows", rows);
    f.Optional("startCorner", startCorner);
    f.Optional("startAxis", startAxis);
}

LayoutSize GridLayout::Measure(Axis axis) const {
    const float size = Extent(axis, Shape(Count(LaidOutChildren()))[IndexOf(axis)]) + GetPadding().Along(axis);
    return {size, size};
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<Ref<Node>> children = LaidOutChildren();
    const int count = Count(children);
    const Int2 shape = Shape(count);
    const int perLine = shape[IndexOf(startAxis)];
    const int along = IndexOf(axis);
    // Across its lines, a grid of as many cells as fit aligns on no more lines than fit, as it measures all of them.
    const bool fitsItsRoom = columns <= 0 && rows <= 0 && axis != startAxis;
    const int used = fitsItsRoom ? std::min(shape[along], CellsThatFit(axis)) : shape[along];

    for (int index = 0; index < count; ++index) {
        const int line = index / perLine;
        int cell = line;
        int cells = used;
        if (axis == startAxis) {
            cell = index % perLine;
            // With 7 children at 3 per line, the last line holds 1. The base still aligns it as 3;
            // an override can answer 1 to align the short line by itself.
            cells = AlignedLength(std::min(perLine, count - line * perLine), perLine);
        }
        // Counts from the far end: of 3 cells, cell 0 becomes 2.
        if (IsMirrored(axis)) cell = cells - 1 - cell;
        const float offset = (cellSize[along] + spacing[along]) * static_cast<float>(cell);
        PlaceChild(*children[index], axis, StartOffset(axis, Extent(axis, cells)) + offset, cellSize[along]);
    }
}

Int2 GridLayout::Shape(int childCount) const {
    Int2 room(CellsThatFit(Axis::Horizontal), CellsThatFit(Axis::Vertical));
    // A fixed column count wins over a fixed row count. Two rows for 7 children give 4 columns.
    if (columns > 0) {
        room = {columns, LinesFor(childCount, columns)};
    } else if (rows > 0) {
        room = {LinesFor(childCount, rows), rows};
    }
    // A line is no longer than the number of children, which also tames the huge count that
    // CellsThatFit can return.
    const int perLine = std::min(room[IndexOf(startAxis)], childCount);
    const int lines = LinesFor(childCount, perLine);
    return startAxis == Axis::Horizontal ? Int2(perLine, lines) : Int2(lines, perLine);
}

int GridLayout::CellsThatFit(Axis axis) const {
    const int along = IndexOf(axis);
    const float step = cellSize[along] + spacing[along];
    if (step <= 0) return std::numeric_limits<int>::max();
    // The last cell has no spacing behind it, so one spacing is added to the room: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. At least one cell is placed, even where none
    // fits.
    return std::max(1, FloorToInt((Room(axis) + spacing[along] + FitTolerance) / step));
}

float GridLayout::Extent(Axis axis, int cells) const {
    const int along = IndexOf(axis);
    // Three cells of 100 with spacing 10 take 330 - 10 = 320; no cells take 0, not -10.
    return cells == 0 ? 0 : (cellSize[along] + spacing[along]) * static_cast<float>(cells) - spacing[along];
}

bool GridLayout::IsMirrored(Axis axis) const {
    return startCorner == Corner::BottomRight ||
           startCorner == (axis == Axis::Horizontal ? Corner::TopRight : Corner::BottomLeft);
}

} // namespace engine
