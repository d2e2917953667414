/*
 * Holds the one targeted booster that waits for a piece and keeps the gate's flags in step with
 * it. A bar press arms, swaps or disarms; a piece press takes one from the stock and fires.
 * IsUsingBooster spans arming to the end of the effect, while boosterArmed covers only the wait
 * for a piece.
 */
#include "games/colourchain/boosters/BoosterArming.h"

#include "games/colourchain/boosters/BoosterConfig.h"

namespace ZMR {

std::optional<BoostType> BoosterArming::ArmedType() const {
    if (!activeBoosterAbility) return std::nullopt;
    return GetBoostTypeFromAbility(activeBoosterAbility.get());
}

BoosterArming::Press BoosterArming::OnBoosterBtnClick(BoostType type, IBoosterGame& game, PlayGate& gate) {
    const Ref<BoosterSaveData> stock = BoosterSaveData::Ins();
    if (const std::optional<BoostType> armed = ArmedType()) {
        if (*armed == type) {
            CancelActiveBooster(game, gate);
            return Press::Disarmed;
        }
        // Checked before the cancel, so that a press on an empty type leaves the armed one
        // untouched.
        if (!stock->HasBooster(type)) return Press::Nothing;
        CancelActiveBooster(game, gate);
    } else if (!gate.CanUseBooster() || !stock->HasBooster(type)) {
        return Press::Nothing;
    }
    std::shared_ptr<BoosterAbility> ability = CreateAbilityForType(type);
    if (!ability) return Press::Nothing;
    gate.IsUsingBooster = true;
    if (ability->RequiresTarget()) {
        activeBoosterAbility = std::move(ability);
        gate.boosterArmed = true;
    } else {
        ability->Execute(game, nullptr);
    }
    return Press::Armed;
}

bool BoosterArming::OnPiecePressed(const Piece* piece, IBoosterGame& game, PlayGate& gate) {
    if (!activeBoosterAbility || !piece || !gate.CanPick()) return false;
    const BoostType type = GetBoostTypeFromAbility(activeBoosterAbility.get());
    // A failed Use leaves the booster armed and the gate as it was.
    if (!BoosterSaveData::Ins()->Use(type)) return false;
    ++BoosterUse;
    // Moved out first, so that ArmedType already reports none while Execute runs.
    const std::shared_ptr<BoosterAbility> ability = std::move(activeBoosterAbility);
    activeBoosterAbility.reset();
    gate.boosterArmed = false;
    ability->Execute(game, piece);
    // Shown after the throw; the drop's landing hides it again.
    ability->ShowPreview(game, piece);
    return true;
}

bool BoosterArming::CancelActiveBooster(IBoosterGame& game, PlayGate& gate) {
    // A fired booster is no longer held here, so its IsUsingBooster flag survives a cancel until
    // Finished.
    if (!activeBoosterAbility) return false;
    activeBoosterAbility->HidePreview(game);
    activeBoosterAbility.reset();
    gate.IsUsingBooster = false;
    gate.boosterArmed = false;
    return true;
}

void BoosterArming::Finished(PlayGate& gate) {
    gate.IsUsingBooster = false;
    gate.boosterArmed = false;
}

} // namespace ZMR
