// Lays buttons over the deal game's menu for the popups that the game itself never opens.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "games/deal/rules/DealTypes.h"

class OffersWorkbench : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;

    void Open(std::string popupName);
    void OpenHigherStakes(DealModeType mode);
};
