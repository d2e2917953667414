/*
 * Stays alive while the Main scene loads, then opens popups on request, by name or, for the
 * higher-stakes one, by mode type.
 */
#include "games/deal/offers/OffersWorkbench.h"

#include "engine/scene/SceneFields.h"
#include "engine/scene/Scenes.h"
#include "games/deal/offers/HigherStakeBiggerPrizePopup.h"

REGISTER_CLASS(OffersWorkbench);

void OffersWorkbench::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("Open", &OffersWorkbench::Open);
    f.Action("OpenHigherStakes", &OffersWorkbench::OpenHigherStakes);
}

void OffersWorkbench::OnStart() {
    // Marked before the load, which would otherwise take this node away with its scene.
    GetNode().KeepAcrossScenes();
    Scenes::Load("Main");
}

void OffersWorkbench::Open(std::string popupName) {
    Popups::Create(popupName)->Show(Queueing::Queued);
}

void OffersWorkbench::OpenHigherStakes(DealModeType mode) {
    HigherStakeBiggerPrizePopup::Show(mode);
}
