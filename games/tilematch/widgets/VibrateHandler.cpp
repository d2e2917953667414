/*
 * Registers both modes' handlers; their behaviour is in the header's template.
 */
#include "games/tilematch/widgets/VibrateHandler.h"

namespace Match3 {
REGISTER_CLASS(VibrateHandler);
}

namespace Ziriz2 {
REGISTER_CLASS(VibrateHandler);
}
