/*
 * Registers the grid, whose one override is in its header.
 */
#include "framework/ui/layout/GridLayoutGroupExt.h"

namespace zelto {

REGISTER_CLASS(GridLayoutGroupExt);

} // namespace zelto
