#include "games/tilematch/widgets/VibrateHandler.h"

namespace Match3 {
REGISTER_CLASS(VibrateHandler);
}
