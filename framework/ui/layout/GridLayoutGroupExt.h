// A grid that aligns each line on its own, so that a short last line can be centred. From a right or bottom corner
// a line is mirrored within its own cells: within all the grid's, a centred short line would be pushed off the grid.
#pragma once

#include "engine/ui/layout/GridLayout.h"

namespace zelto {

class GridLayoutGroupExt : public GridLayout {
private:
    int AlignedLength(int cellsInLine, int) const override { return cellsInLine; }
};

} // namespace zelto
