// A phase that keeps the screen as it is: entering and leaving it show and hide nothing. No phase of a game leads to
// it, so it has no phase value of its own.
#pragma once

#include "games/deal/phases/GamePhase.h"

class ShowVKRLPhase : public GamePhase {
public:
    void Show() override {}
    void Hide() override {}
};
