/*
 * Entering requests the ad slots and leaves the active state untouched.
 */
#include "games/deal/phases/PickACasePhase.h"

#include "app/shell/ads/AdsManager.h"

REGISTER_CLASS(PickACasePhase);

void PickACasePhase::Show() {
    AdsManager::Ins()->ShowSlots(ImmersiveAdsPlacementName::PickACase);
}
