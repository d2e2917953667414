/*
 * Keeps the chosen star and lights the row up to it. DoRate may open the store's review first, but
 * it ends in Close just as a dismissal does, so either way the game is saved as rated.
 */
#include "app/shell/popups/RatingPopup.h"

#include "app/shell/player/UserSaveData.h"
#include "engine/scene/SceneFields.h"
#include "framework/services/appstore/GameRating.h"

REGISTER_CLASS(RatingPopup);

Ref<RatingPopup> RatingPopup::Show() {
    return BasePopup::Show<RatingPopup>("Rating");
}

void RatingPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("stars", stars);
    f.Optional("initStar", initStar);
    f.Optional("openStoreStar", openStoreStar);
    f.Action("DoRate", &RatingPopup::DoRate);
    f.Action("Close", &RatingPopup::Close);
}

void RatingPopup::OnCreate() {
    BasePopup::OnCreate();
    for (int index = 0; const Ref<ButtonRatingStar>& star : stars) {
        star->SetData(index++);
        star->onClick.Add(this, &RatingPopup::OnStartSelect);
    }
    // Goes the way of a tap, so that the lit stars and currentRating agree from the start.
    OnStartSelect(initStar);
}

void RatingPopup::OnStartSelect(int star) {
    currentRating = star;
    // A choice of 2 lights stars 0, 1 and 2 and darkens the rest.
    for (int index = 0; const Ref<ButtonRatingStar>& button : stars) button->SetActiveStar(index++ <= star);
}

void RatingPopup::DoRate() {
    // A second tap while the popup closes would otherwise ask for the review again.
    if (GetPopup().IsHiding()) return;
    if (currentRating >= openStoreStar) zelto::GameRating::Show();
    Close();
}

void RatingPopup::Close() {
    Hide();
    UserSaveData::Ins()->OnRatingGame();
}
