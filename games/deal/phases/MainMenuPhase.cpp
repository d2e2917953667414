/*
 * Answers the menu's play action: it stops the music, sets both round counters to 0, fills the
 * bars and hands over to the transition. The handler is bound once, at registration, and not at
 * each Show.
 */
#include "games/deal/phases/MainMenuPhase.h"

#include "app/shell/common/GameUIManager.h"
#include "engine/views/GameEventBus.h"
#include "games/deal/GameManager.h"
#include "games/deal/sound/SoundPlayerManager.h"

REGISTER_CLASS(MainMenuPhase);

void MainMenuPhase::OnRegistered() {
    GameUIManager::doPlayGameAction.Add(this, &MainMenuPhase::OnPlay);
}

void MainMenuPhase::OnPlay() {
    GameEventBus::Send("GoToEmpty");
    Sounds().StopBgm();
    Game().round = 0;
    Game().gameRound = 0;
    Game().InitMoneyBars();
    Game().InitTopUpBars();
    Game().ChangePhase(Phase::CaseTransitionPhase, Leaving::StaysShown);
}
