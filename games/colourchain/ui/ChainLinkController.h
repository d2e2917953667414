// The chain count of the in-game view: how many pieces the chain being drawn holds and its colour, which the gauge
// shows; each piece added gives a small haptic pulse.
#pragma once

#include "engine/scene/Component.h"
#include "games/colourchain/level/LevelData.h"

namespace ZMR {

class ChainLinkController : public Component {
public:
    int currentChain = 0;
    ChessColorEnum currentChainColor = ChessColorEnum::NONE;
    // While set, the count stands still.
    bool isResetting = false;

    void IncreaseChain(int amount);
    // Never below 0.
    void DecreaseChain(int amount);
    // The chain was let go: the count's timed steps stop; the count keeps its value.
    void ResetChainAnim();
};

} // namespace ZMR
