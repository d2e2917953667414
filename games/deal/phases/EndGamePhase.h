// Current while the end screen is up. The fireworks are that screen's.
#pragma once

#include "games/deal/phases/GamePhase.h"

class EndGamePhase : public GamePhase {
public:
    void Show() override;
};
