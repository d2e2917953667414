// The pair mode's summary of a won level: the level's Cash, twice after an ad, paid once its coins have flown, then
// the way on into the next level or home. The streak ladder's tier completes as it shows. One claim per popup: either
// claim disables both, and an ad reward that arrives after a claim pays nothing.
#pragma once

#include "engine/motion/Routine.h"
#include "games/tilematch/rewards/LevelCompletePopup.h"

class UIObjectFlyingAnimation;

namespace Ziriz2 {
namespace Feature {
class UIFeatureUnlockNoti;
}

class LevelCompletePopup : public Match3::LevelCompleteBase {
public:
    static Ref<LevelCompletePopup> Show(int bLevel, int bStar, bool inHome, bool skipLevel);

    void ClaimButtonClick();
    void ClaimAdsButtonClick();
    void ContinueButtonClick();
    void HomeButtonClick();
    // The claim and ad buttons in, the continue and home buttons out; and the reverse.
    void ShowClaimButtons();
    void ShowHomeButtons();
    void PlayShowAnimation();
    Routine ButtonSparkle();

    // From a claim to its payout: the coins' flight and the pause before the next level.
    float PayoutDelay() const;

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnWillHide() override;
    void OnHide() override;
    void OnUpdate() override;
    void Claim(int64_t amount, const char* source);
    void PlayCoinFlight();
    void NextLevel();
    void SwapButtons(bool claim);

    Ref<Label> coinAmount;
    Ref<Label> decorAmount;
    Ref<UIObjectFlyingAnimation> coinAnimation;
    Ref<Node> claimButton;
    Ref<Node> claimAdsButton;
    Ref<Node> continueButton;
    Ref<Node> homeButton;
    Ref<Node> showAnimator;
    Ref<Node> fortuneGroup;
    Ref<Node> starChest;
    Ref<Node> levelChest;
    // The badge of a home feature that the level just reached unlocks.
    Ref<Feature::UIFeatureUnlockNoti> uiFeatureUnlockNoti;
    float timeShowResource = 0.3f;
    float nextLevelDelay = 2;

    bool leaving = false;
};

} // namespace Ziriz2
