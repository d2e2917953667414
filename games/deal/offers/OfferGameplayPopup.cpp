/*
 * Passes the player's choice to OfferGameplayManager and closes; accepting also starts the 24-case
 * game from the menu. Both click handlers are reached through the names registered in Describe, so
 * a button must use exactly those strings.
 */
#include "games/deal/offers/OfferGameplayPopup.h"

#include "engine/scene/SceneFields.h"
#include "games/deal/offers/OfferGameplayManager.h"
#include "games/deal/screens/MainView.h"

REGISTER_CLASS(OfferGameplayPopup);

Ref<OfferGameplayPopup> OfferGameplayPopup::Show() {
    return BasePopup::Show<OfferGameplayPopup>("OfferGameplay");
}

void OfferGameplayPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Action("PlayNow_Click", &OfferGameplayPopup::PlayNow_Click);
    f.Action("SaveLater_Click", &OfferGameplayPopup::SaveLater_Click);
}

void OfferGameplayPopup::PlayNow_Click() {
    OfferGameplayManager::Ins()->Accept();
    MainView::Ins()->PlayMode(DealMode::p24_1000);
    Hide();
}

void OfferGameplayPopup::SaveLater_Click() {
    OfferGameplayManager::Ins()->SaveForLater();
    Hide();
}
