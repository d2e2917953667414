// One booster of the ladder popup's row: its icon and the stock the player holds, read each time it appears.
#pragma once

#include "engine/scene/Component.h"
#include "games/screwpuzzle/rules/Types.h"

inline namespace engine {
class Label;
}

namespace HZ {

class WinStreakBoosterUI : public Component {
public:
    void Describe(Fields& f) override;

    BoosterType boosterType = BoosterType::UNDO;

private:
    void OnEnable() override;
    // Out of the menu, the stock in decimal.
    void UpdateUI();

    Ref<Label> quantityTxt;
};

} // namespace HZ
