// A grid that aligns each line on its own, so that a short last line can be centred.
#pragma once

#include "engine/ui/layout/GridLayout.h"

namespace zelto {

class GridLayoutGroupExt : public GridLayout {
private:
    int AlignedLength(int cellsInLine, int) const override { return cellsInLine; }
};

} // namespace zelto
