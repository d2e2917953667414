// The matching modes' request for a rating, "Rating": a row of stars, four lit to begin with; five send the player on
// to the store's review and open the "rating" bonus chest of the mode's configuration, any rating closes the popup.
#pragma once

#include <vector>

#include "engine/scene/Signal.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/shell/ShellMode.h"

inline namespace engine {
class Button;
}
namespace zelto {
class UIRatingStar;
}

namespace tilematch::popups {

class RatingStars : public Component {
public:
    // Lights the stars up to `star`.
    void OnStartSelect(int star);
    // Above `openStoreStar` the store's review, then the rating.
    void DoRate();
    int CurrentRating() const { return currentRating; }

    void Describe(Fields& f) override;

    Signal<int> onRated;
    Signal<> onOpenStore;

protected:
    virtual void OpenStoreReview() = 0;

private:
    void OnStart() override;

    int initStar = 4;
    int openStoreStar = 4;
    std::vector<Ref<zelto::UIRatingStar>> stars;
    Ref<Button> ratingButton;
    int currentRating = 0;
};

class RatingPopupBase : public zelto::BasePopup {
public:
    void SetParams() {}
    void OnRating(int star);
    void OnBackButtonClick();
    // The configuration's "rating" bonus as a chest, when there is one.
    void ClaimBonus();

    void Describe(Fields& f) override;

protected:
    explicit RatingPopupBase(const ShellMode& mode) : mode(mode) {}

private:
    void OnStart() override;

    const ShellMode& mode;
    Ref<RatingStars> UIRating;
    Ref<Button> backButton;
};

} // namespace tilematch::popups

namespace Match3 {

// Five stars start the platform's own review card.
class UIRatingCustom : public tilematch::popups::RatingStars {
    void OpenStoreReview() override;
};

class RatingPopup : public tilematch::popups::RatingPopupBase {
public:
    RatingPopup() : RatingPopupBase(tilematch::kMatch3Shell) {}
    static Ref<RatingPopup> Show();
};

} // namespace Match3

namespace Ziriz2 {

// Five stars open the app's page in the store.
class UIRatingCustom : public tilematch::popups::RatingStars {
    void OpenStoreReview() override;
};

class RatingPopup : public tilematch::popups::RatingPopupBase {
public:
    RatingPopup() : RatingPopupBase(tilematch::kZiriz2Shell) {}
    static Ref<RatingPopup> Show();
};

} // namespace Ziriz2
