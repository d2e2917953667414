// The one path by which a bar press arms a booster and a tapped piece fires it. The controller shows what each press
// did: the voice line and the bar's highlight on Armed, the highlight off on Disarmed.
#pragma once

#include <memory>
#include <optional>

#include "games/colourchain/boosters/BoosterAbility.h"
#include "games/colourchain/play/PlayGate.h"

namespace ZMR {

class BoosterArming {
public:
    enum class Press { Nothing, Disarmed, Armed };

    // A bar press. The armed type's button disarms; another type with stock takes its place, one at 0 leaves the
    // first armed. A booster without a target (the colour blast) runs at once and stays in use until it completes.
    Press OnBoosterBtnClick(BoostType type, IBoosterGame& game, PlayGate& gate);
    // A press on a piece while a bomb or rocket waits: true when it took one from the stock and fired. A press with
    // nothing armed, on no piece, or with the stock at 0 does nothing.
    bool OnPiecePressed(const Piece* piece, IBoosterGame& game, PlayGate& gate);
    // Only while a targeted booster waits; a running one is never cancelled.
    bool CancelActiveBooster(IBoosterGame& game, PlayGate& gate);
    // The effect is over.
    static void Finished(PlayGate& gate);

    std::optional<BoostType> ArmedType() const;
    // Targeted boosters fired in this level.
    int BoosterUse = 0;

private:
    std::shared_ptr<BoosterAbility> activeBoosterAbility;
};

} // namespace ZMR
