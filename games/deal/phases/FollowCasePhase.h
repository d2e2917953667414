// A small demonstration of following a case, shown with the banner before the shuffle.
#pragma once

#include "engine/motion/Routine.h"
#include "games/deal/phases/GamePhase.h"

class FollowCasePhase : public GamePhase {
public:
    void Show() override;
    void Hide() override {}
    void ResetPhase() override;

private:
    Routine Demonstrate(std::vector<Ref<CaseInGame>> cases);

    std::vector<Ref<CaseInGame>> caseInGames;
    // As authored.
    std::vector<Placement> casePos;
};
