/*
 * Draws a counter offer above the revealed bank offer and shows both amounts in a popup. The help
 * then stays active until the manager's onBankDecision.
 */
#include "games/deal/helps/ProfitMaximizationHelp.h"

#include "engine/scene/SceneFields.h"
#include "games/deal/GameManager.h"
#include "games/deal/helps/CounterBankerPopup.h"
#include "games/deal/helps/HelpSystemManager.h"
#include "games/deal/phases/BankOfferPhase.h"

REGISTER_CLASS(ProfitMaximizationHelp);

bool ProfitMaximizationHelp::CanActivate() const {
    return GameManager::Ins()->BankOffer()->OfferRevealed();
}

void ProfitMaximizationHelp::OnCreate() {
    // The manager has to exist before this component is created. Acceptance and refusal both end
    // the help.
    HelpSystemManager::Ins()->onBankDecision.Add(this, &ProfitMaximizationHelp::OnBankerDecision);
}

void ProfitMaximizationHelp::OnActivated() {
    const int bankOffer = GameManager::Ins()->BankOffer()->GetCurrentOffer();
    CounterBankerPopup::Show(bankOffer, HelpSystemManager::Ins()->CalculateCounterOffer(bankOffer));
}
