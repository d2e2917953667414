/*
 * Chooses on every frame which help buttons are visible, from the state of the game and the
 * in-game view. Peeking hides them all.
 */
#include "games/deal/helps/HelpUI.h"

#include "engine/scene/SceneFields.h"
#include "games/deal/GameBroker.h"
#include "games/deal/GameManager.h"
#include "games/deal/helps/HelpButton.h"
#include "games/deal/phases/BankOfferPhase.h"
#include "games/deal/screens/InGameView.h"

REGISTER_CLASS(HelpUI);

void HelpUI::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("helpButtons", helpButtons);
    f.Required("infoButton", infoButton);
}

void HelpUI::OnLateUpdate() {
    const GameManager& game = *GameManager::Ins();
    const bool isPeeking = GameBroker::IngameView()->IsPeeking();
    const bool atCases = !isPeeking && game.CanOpenCase();
    const bool atOffer = !isPeeking && game.BankOffer()->OfferRevealed();
    infoButton->SetActive(atCases);
    for (const Ref<HelpButton>& button : helpButtons) {
        // Profit maximization needs a revealed offer to answer; the other helps work on closed
        // cases, so they appear while one can be opened.
        const bool shown = button->helpType == HelpType::ProfitMaximization ? atOffer : atCases;
        button->SetActive(shown);
        // Hidden buttons are skipped, as their state is read again once they show.
        if (shown) button->UpdateButtonState();
    }
}
