// The case that the player taps next trades places with their own. The values trade too, so the player keeps theirs.
#pragma once

#include "engine/motion/Routine.h"
#include "games/deal/helps/HelpFeature.h"

class CaseInGame;

class MarketManipulationHelp : public HelpFeature {
public:
    MarketManipulationHelp() : HelpFeature(HelpType::MarketManipulation) {}
    bool CanActivate() const override;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUserPickSwapCase(Ref<CaseInGame> tableCase);
    Routine Swap(Ref<CaseInGame> userCase, Ref<CaseInGame> tableCase);
};
