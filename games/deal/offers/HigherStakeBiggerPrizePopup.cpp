/*
 * Shows the buttons for either 16 or 24 cases and starts a game from a button, from Continue or
 * after a purchase. All three ways meet in PlayMode, which lets one through, closes the popup and
 * passes the mode to the main view.
 */
#include "games/deal/offers/HigherStakeBiggerPrizePopup.h"

#include "app/shell/common/GameUIManager.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "games/deal/GameBroker.h"
#include "games/deal/GameManager.h"
#include "games/deal/screens/MainView.h"

REGISTER_CLASS(HigherStakeBiggerPrizePopup);

Ref<HigherStakeBiggerPrizePopup> HigherStakeBiggerPrizePopup::Show(DealModeType mode) {
    return ShowWithParams<HigherStakeBiggerPrizePopup>("HigherStakeBiggerPrize", mode);
}

void HigherStakeBiggerPrizePopup::SetParams(DealModeType mode) {
    currentMode = mode;
    Log::Info("Trigger Popup Mode {}", EnumName(mode));
}

void HigherStakeBiggerPrizePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("mode16ButtonGroup", mode16ButtonGroup);
    f.Required("mode24ButtonGroup", mode24ButtonGroup);
    f.Action("PlayMode", &HigherStakeBiggerPrizePopup::PlayMode);
    f.Action("Continue", &HigherStakeBiggerPrizePopup::Continue);
}

void HigherStakeBiggerPrizePopup::OnCreate() {
    BasePopup::OnCreate();
    GameBroker::Subscribe("PurchaseCompleted", this, &HigherStakeBiggerPrizePopup::PurchaseCompleted);
}

void HigherStakeBiggerPrizePopup::OnShow() {
    Log::Info("Show HigherStakeBiggerPrizePopup");
    BasePopup::OnShow();
    mode16ButtonGroup->SetActive(currentMode == DealModeType::case16);
    mode24ButtonGroup->SetActive(currentMode == DealModeType::case24);
    // Showing the popup starts the count of games towards the next offer again from 0.
    UserSaveData::Ins()->gameCountBeforeTriggerOffer = 0;
}

// The menu hears of a purchase too, and starts no second game.
void HigherStakeBiggerPrizePopup::PlayMode(DealMode mode) {
    // A purchase and a tap may both arrive; the first sets the flag, and the second leaves here.
    if (std::exchange(hasPressPlay, true)) return;
    Hide();
    MainView::Ins()->PlayMode(mode);
}

void HigherStakeBiggerPrizePopup::Continue() {
    // This is the game's own mode, not the popup's currentMode, which only tells the number of
    // cases.
    PlayMode(GameManager::Ins()->currentMode);
}

void HigherStakeBiggerPrizePopup::PurchaseCompleted() {
    // A purchase that removed ads starts no game.
    if (!GameUIManager::isNoAds) PlayMode(GameUIManager::isPlayMode24_10Mil ? DealMode::p24_10Mil : DealMode::p10Mil);
}
