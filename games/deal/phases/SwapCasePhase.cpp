/*
 * Entering the phase plays the question and opens the swap dialog.
 */
#include "games/deal/phases/SwapCasePhase.h"

#include "games/deal/dialogs/SwapCaseDialog.h"
#include "games/deal/sound/SoundPlayerManager.h"

REGISTER_CLASS(SwapCasePhase);

void SwapCasePhase::Show() {
    GamePhase::Show();
    Sounds().StopAndPlaySfx("AskSwap");
    SwapCaseDialog::Show();
}
