/*
 * Registers the purchase notifier, whose whole behaviour is inline in its header.
 */
#include "games/colourchain/boosters/BoosterPurchaseHandler.h"

#include "engine/scene/SceneFields.h"

namespace ZMR {

REGISTER_CLASS(BoosterPurchaseHandler);

} // namespace ZMR
