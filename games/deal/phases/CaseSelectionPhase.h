// Current while the player chooses a case to open; it also holds the undo window before the banker's call.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "games/deal/phases/GamePhase.h"

class CaseSelectionPhase : public GamePhase {
public:
    void OnRegistered() override;
    void Show() override;
    void ShowWithParams(const PhaseParams& params) override;
    void Hide() override;

private:
    void ShowBoard();
    void HandleUndoWindow();
    void PickACase(Ref<CaseInGame> picked);
    Routine TakeToOpening(Ref<CaseInGame> picked);

    Tween deactivateTween;
    bool casesFadedOut = false;
};
