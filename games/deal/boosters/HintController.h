// The deal game's hint: it lights the richer half of the cases for the own pick, and the cheaper half afterwards.
#pragma once

#include "games/deal/boosters/HintControllerBase.h"

class HintController : public HintControllerBase {
private:
    void OnEnable() override;
    void OnDisable() override;

    void Hint_Click() override;
    void Hint_Action() override;

    void RefreshState();
    void UserClickedCaseHandle();
};
