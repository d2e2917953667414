// Asks the banker for more than he has offered. It ends with his answer.
#pragma once

#include "games/deal/helps/HelpFeature.h"

class ProfitMaximizationHelp : public HelpFeature {
public:
    ProfitMaximizationHelp() : HelpFeature(HelpType::ProfitMaximization) {}
    bool CanActivate() const override;

private:
    void OnCreate() override;
    void OnActivated() override;
    void OnBankerDecision() { Deactivate(); }
};
