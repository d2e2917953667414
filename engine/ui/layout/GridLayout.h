// Lays a node's children out in cells of one size.
#pragma once

#include "engine/core/maths/Vectors.h"
#include "engine/ui/layout/LayoutGroup.h"

inline namespace engine {

class GridLayout : public LayoutGroup {
public:
    enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { Change(cellSize, value); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { Change(spacing, value); }
    // With neither fixed (0), there are as many as fit.
    void SetColumns(int value) { Change(columns, value); }
    void SetRows(int value) { Change(rows, value); }

    LayoutSize Measure(Axis axis) const override;
    void Describe(Fields& f) override;

protected:
    void Arrange(Axis axis) override;

    // The axis along which the children fill a line.
    Axis StartAxis() const { return startAxis; }
    // How many cells a line counts as when it is aligned. The base aligns the grid as one block.
    virtual int AlignedLength(int cellsInLine, int longestLine) const { return longestLine; }

private:
    // The columns and rows in use.
    Int2 Shape(int childCount) const;
    int CellsThatFit(Axis axis) const;
    float Extent(Axis axis, int cells) const;
    bool IsMirrored(Axis axis) const;

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0;
    int rows = 0;
    Corner startCorner = Corner::TopLeft;
    Axis startAxis = Axis::Horizontal;
};

} // namespace engine
