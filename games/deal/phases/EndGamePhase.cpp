/*
 * Entering this phase activates it and requests the end screen's ad slots.
 */
#include "games/deal/phases/EndGamePhase.h"

#include "app/shell/ads/AdsManager.h"

REGISTER_CLASS(EndGamePhase);

void EndGamePhase::Show() {
    GamePhase::Show();
    AdsManager::Ins()->ShowSlots(ImmersiveAdsPlacementName::EndGame);
}
