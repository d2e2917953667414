/*
 * Writes a booster's remaining quantity into an optional label each time the component is enabled;
 * the number does not follow later changes while it stays enabled.
 */
#include "games/screwpuzzle/streak/WinStreakBoosterUI.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/screwpuzzle/boosters/BoosterManager.h"
#include "games/screwpuzzle/shell/HZManager.h"

namespace HZ {

REGISTER_CLASS(WinStreakBoosterUI);

void WinStreakBoosterUI::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("boosterType", boosterType);
    f.Optional("quantityTxt", quantityTxt);
}

void WinStreakBoosterUI::OnEnable() {
    UpdateUI();
}

void WinStreakBoosterUI::UpdateUI() {
    const Ref<HZManager> manager = HZManager::Ins();
    // In the MENU state the label keeps the text it had before.
    if (!quantityTxt || !manager || manager->State() == GameState::MENU) return;
    if (const Booster* booster = BoosterManager::Ins().GetBooster(boosterType))
        quantityTxt->SetText(std::to_string(booster->QuantityLeft()));
}

} // namespace HZ
