/*
 * Ties the stars and the confirm button to one rating. A star's click brings its number to
 * OnStartSelect, which redraws the row and stores it; Rate then acts on what was stored.
 */
#include "framework/ui/widgets/UIRating.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/device/ApplicationExt.h"
#include "framework/ui/widgets/UIRatingStar.h"

namespace zelto {

REGISTER_CLASS(UIRating);

void UIRating::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("initStar", initStar);
    f.Optional("openStoreStar", openStoreStar);
    f.Required("stars", stars);
    f.Required("ratingButton", ratingButton);
    f.Optional("onRated", onRated);
}

void UIRating::OnStart() {
    for (const Ref<UIRatingStar>& star : stars) star->onClick.Add(this, &UIRating::OnStartSelect);
    ratingButton->onClick.Add(this, &UIRating::Rate);
    // Takes the same path as a click, so confirming without a pick gives initStar.
    OnStartSelect(initStar);
}

void UIRating::OnStartSelect(int rating) {
    for (const Ref<UIRatingStar>& star : stars) star->ShowRating(rating);
    currentRating = rating;
}

void UIRating::Rate() {
    // With the default of 4, a rating of 5 opens the store and 4 doesn't; onRated is raised either
    // way.
    if (currentRating > openStoreStar) ApplicationExt::OpenStoreReview();
    onRated(currentRating);
}

} // namespace zelto
