// After the last offer is refused: swap the own case for the last closed one?
#pragma once

#include "games/deal/phases/GamePhase.h"

class SwapCasePhase : public GamePhase {
public:
    void Show() override;
};
