// Current while the player picks their own case. It has nothing to show: the pick happens on the board.
#pragma once

#include "games/deal/phases/GamePhase.h"

class PickACasePhase : public GamePhase {
public:
    void Show() override;
};
