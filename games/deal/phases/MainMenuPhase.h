// Current while the menu is up; it starts the game that the menu asks for.
#pragma once

#include "games/deal/phases/GamePhase.h"

class MainMenuPhase : public GamePhase {
public:
    void OnRegistered() override;

private:
    void OnPlay();
};
