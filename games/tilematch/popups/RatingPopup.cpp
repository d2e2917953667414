/*
 * Turns a tap on a row of stars into a rating and, for a high enough one, also into a store review
 * and a bonus chest. `RatingStars` holds the chosen count and raises two signals;
 * `RatingPopupBase` listens to both, closing the popup on one and opening the chest on the other.
 * The mode classes at the end supply the store call and the shell whose fork selects the
 * configuration and chest type. The signals are connected in `OnStart`, so a rating sent earlier
 * would neither close the popup nor pay.
 */
#include "games/tilematch/popups/RatingPopup.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/device/ApplicationExt.h"
#include "framework/services/appstore/GameRating.h"
#include "framework/ui/widgets/UIRatingStar.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/rewards/PairChestPopup.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"

namespace tilematch::popups {

void RatingStars::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("initStar", initStar);
    f.Optional("openStoreStar", openStoreStar);
    f.Optional("stars", stars);
    f.Optional("ratingButton", ratingButton);
    f.Optional("onRated", onRated);
    f.Optional("onOpenStore", onOpenStore);
}

// Ends by selecting `initStar`, so the row is lit and `currentRating` is set before the first tap;
// without it an immediate press on the rating button would send 0.
void RatingStars::OnStart() {
    for (const Ref<zelto::UIRatingStar>& star : stars) star->onClick.Add(this, &RatingStars::OnStartSelect);
    if (ratingButton) ratingButton->onClick.Add(this, &RatingStars::DoRate);
    OnStartSelect(initStar);
}

void RatingStars::OnStartSelect(int star) {
    for (const Ref<zelto::UIRatingStar>& each : stars) each->ShowRating(star);
    currentRating = star;
}

// The comparison is strict: with the default `openStoreStar` of 4, a 5 opens the review and raises
// `onOpenStore`, while a 4 goes straight to `onRated`. `onRated` comes last, as the popup's
// listener hides it.
void RatingStars::DoRate() {
    if (currentRating > openStoreStar) {
        OpenStoreReview();
        onOpenStore();
    }
    onRated(currentRating);
}

void RatingPopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("UIRating", UIRating);
    f.Optional("backButton", backButton);
    f.Action("OnBackButtonClick", &RatingPopupBase::OnBackButtonClick);
}

// `UIRating` is used here without a check, so `Describe` has to keep it required; the back button
// may be absent.
void RatingPopupBase::OnStart() {
    UIRating->onRated.Add(this, &RatingPopupBase::OnRating);
    UIRating->onOpenStore.Add(this, &RatingPopupBase::ClaimBonus);
    if (backButton) backButton->onClick.Add(this, &RatingPopupBase::OnBackButtonClick);
}

void RatingPopupBase::OnRating(int) {
    Hide();
}

void RatingPopupBase::OnBackButtonClick() {
    Hide();
    if (shell::UserDataUpdater* updater = shell::UpdaterOf(mode)) updater->UpdateUserData(false, 0);
}

// Opens nothing when the mode's configuration isn't there or holds no bonus named "rating".
void RatingPopupBase::ClaimBonus() {
    const std::vector<Match3::BonusConfig>* bonuses = nullptr;
    if (mode.fork == streak::Fork::Triple) {
        if (const Match3::Match3GameConfig* config = Match3::Match3GameConfig::Ins()) bonuses = &config->bonusConfigs;
    } else if (const Ziriz2::MatchGameConfig* config = Ziriz2::MatchGameConfig::Ins()) {
        bonuses = &config->bonusConfigs;
    }
    if (!bonuses) return;
    const auto rating = std::ranges::find(*bonuses, std::string("rating"), &Match3::BonusConfig::name);
    if (rating == bonuses->end()) return;
    // Each mode's own chest: the pair's pays Cash.
    if (mode.fork == streak::Fork::Triple) {
        Match3::ChestPopup::OpenBundle(Match3::ChestRewardType::BONUS, rating->rewardDetail);
    } else {
        Ziriz2::ChestPopup::OpenBundle(Ziriz2::ChestRewardType::BONUS, rating->rewardDetail);
    }
}

} // namespace tilematch::popups

namespace Match3 {

REGISTER_CLASS(UIRatingCustom);
REGISTER_CLASS(RatingPopup);

void UIRatingCustom::OpenStoreReview() {
    zelto::GameRating::Show();
}

Ref<RatingPopup> RatingPopup::Show() {
    return ShowWithParamsAndMethod<RatingPopup>("Rating", zelto::PopupShowMethod::NO_QUEUE);
}

} // namespace Match3

namespace Ziriz2 {

REGISTER_CLASS(UIRatingCustom);
REGISTER_CLASS(RatingPopup);

void UIRatingCustom::OpenStoreReview() {
    ApplicationExt::OpenStoreReview();
}

Ref<RatingPopup> RatingPopup::Show() {
    return ShowWithParamsAndMethod<RatingPopup>("Rating", zelto::PopupShowMethod::NO_QUEUE);
}

} // namespace Ziriz2
