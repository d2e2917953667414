/*
 * Keeps the piece count of a chain: additions are ignored while `isResetting` is set, removals
 * stop at zero, and letting the chain go kills the node's tweens without touching the count.
 */
#include "games/colourchain/ui/ChainLinkController.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "games/colourchain/screens/GameBroker.h"

namespace ZMR {

REGISTER_CLASS(ChainLinkController);

void ChainLinkController::IncreaseChain(int amount) {
    if (isResetting) return;
    currentChain += amount;
    GameBroker::NotifyHaptic("Tolm - chain link");
}

void ChainLinkController::DecreaseChain(int amount) {
    if (currentChain > 0) currentChain = std::max(0, currentChain - amount);
}

void ChainLinkController::ResetChainAnim() {
    if (currentChain > 0) Tween::Kill(Ref<Node>(&GetNode()));
}

} // namespace ZMR
