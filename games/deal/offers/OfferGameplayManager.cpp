/*
 * Saves an offer with a deadline and shows its button until the offer is accepted or time runs
 * out. The flag and deadline live in the save data, so after a restart OnStart brings the button
 * back and OnUpdate removes it if the deadline has passed.
 */
#include "games/deal/offers/OfferGameplayManager.h"

#include "app/shell/player/UserSaveData.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/texts/ClockText.h"
#include "games/deal/offers/OfferGameplayPopup.h"

namespace {

constexpr double CooldownSeconds = 5 * 60;

} // namespace

REGISTER_CLASS(OfferGameplayManager);

void OfferGameplayManager::SaveForLater() {
    UserSaveData& saved = *UserSaveData::Ins();
    if (saved.isShowingOfferGameplay) return;
    // Holds the deadline, not the moment of saving. It is set before SetOfferSaved, which writes
    // the save.
    saved.timeOfferGameplayAccepted = Calendar::UtcNow().AddSeconds(CooldownSeconds);
    SetOfferSaved(true);
}

void OfferGameplayManager::Accept() {
    UserSaveData::Ins()->isOfferGameplayAccepted = true;
    SetOfferSaved(false);
}

void OfferGameplayManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("offerGameplaybtn", offerGameplaybtn);
    f.Required("timeText", timeText);
    f.Action("OnShowGameplayOffer", &OfferGameplayManager::OnShowGameplayOffer);
}

void OfferGameplayManager::OnUpdate() {
    if (!offerGameplaybtn->IsActive()) return;
    // Saved at 12:00:00, the offer has 50 seconds left at 12:04:10.
    const double remaining = UserSaveData::Ins()->timeOfferGameplayAccepted.SecondsSince(Calendar::UtcNow());
    if (remaining <= 0) return SetOfferSaved(false);
    timeText->SetText(ToMinuteFormat(remaining));
}

void OfferGameplayManager::SetOfferSaved(bool isSaved) {
    UserSaveData::Ins()->isShowingOfferGameplay = isSaved;
    UserSaveData::Ins()->Save();
    UpdateUIButton();
}

void OfferGameplayManager::UpdateUIButton() {
    // Clears the old countdown until the next update writes a new one.
    timeText->SetText("");
    offerGameplaybtn->SetActive(UserSaveData::Ins()->isShowingOfferGameplay);
}

void OfferGameplayManager::OnShowGameplayOffer() {
    OfferGameplayPopup::Show();
}
