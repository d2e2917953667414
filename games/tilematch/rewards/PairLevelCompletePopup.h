// The pair mode's summary of a won level: the level's Cash, twice after an ad, paid once its coins have flown, then
// the way on into the next level or home. The streak ladder's tier completes as it shows. One claim per popup: either
// claim disables both, and an ad reward that arrives after a claim pays nothing.
#pragma once

#include "engine/motion/Routine.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
}
class UIObjectFlyingAnimation;

namespace Ziriz2 {

class LevelCompletePopup : public zelto::BasePopup {
public:
    static Ref<LevelCompletePopup> Show(int bLevel, int bStar, bool inHome, bool skipLevel);

    void SetParams(int level, int stars, bool home, bool skip);
    void ClaimButtonClick();
    void ClaimAdsButtonClick();
    void ContinueButtonClick();
    void HomeButtonClick();
    // The claim and ad buttons in, the continue and home buttons out; and the reverse.
    void ShowClaimButtons();
    void ShowHomeButtons();
    void PlayShowAnimation();
    Routine ButtonSparkle();

    bool Claimed() const { return claimed; }
    int WinCoinAmount() const { return winCoinAmount; }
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
    Ref<Node> overlay;
    Color colorOverlayInGame{0.03f, 0.02f, 0.12f, 0.77f};
    Color colorOverlayInHome{0.03f, 0.02f, 0.12f, 0.92f};
    float timeShowText = 0.2f;
    float timeShowResource = 0.3f;
    float timePerTween = 0.4f;
    float nextLevelDelay = 2;

    int bLevel = 0;
    int bStar = 0;
    bool inHome = false;
    bool skipLevel = false;
    int winCoinAmount = 0;
    bool claimed = false;
    bool leaving = false;
};

} // namespace Ziriz2
