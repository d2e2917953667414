// The triple mode's summary of a won level that was settled outside play: a skipped level, or the developer's
// shortcut. It pays the level's Cash, twice after an ad, and goes on into the next level. One claim per popup: either
// button disables both, and an ad reward that arrives after a claim pays nothing.
#pragma once

#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
}

namespace Match3 {

namespace Feature::FortunePath {
class FortuneHandler;
}
namespace Feature {
class UIFeatureUnlockNoti;
}

// What both modes' summaries share: the level and stars they were given, where they show, their Cash, the one claim,
// and the dim behind them. The modes' classes are not of one another's, so that each finds its own popup by name.
class LevelCompleteBase : public zelto::BasePopup {
public:
    void SetParams(int level, int stars, bool home, bool skip);
    bool Claimed() const { return claimed; }
    int WinCoinAmount() const { return winCoinAmount; }

    void Describe(Fields& f) override;

protected:
    // The dim of a level skipped from the home, or of one over play.
    void TintOverlay() const;

    Ref<Node> overlay;
    Color colorOverlayInGame{0.03f, 0.02f, 0.12f, 0.77f};
    Color colorOverlayInHome{0.03f, 0.02f, 0.12f, 0.92f};
    float timeShowText = 0.2f;
    float timePerTween = 0.4f;

    int bLevel = 0;
    int bStar = 0;
    bool inHome = false;
    bool skipLevel = false;
    int winCoinAmount = 0;
    bool claimed = false;
};

class LevelCompletePopup : public LevelCompleteBase {
public:
    static Ref<LevelCompletePopup> Show(int bLevel, int bStar, bool inHome, bool skipLevel);
    // The developer's shortcut: level 1000 with five stars, outside the daily puzzle.
    static Ref<LevelCompletePopup> ShowDebug();

    void ClaimButtonClick();
    void ClaimAdsButtonClick();
    // The stars that the level earned, paid when no level was played here to count them.
    void SetEarned(int stars);

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void Reveal();
    // The fortune path climbs once the bank's coins have landed, so that its chest opens over no other popup.
    void ClimbFortunePath();
    void Pay(int64_t amount, const char* source);

    Ref<Label> coinAmount;
    Ref<Label> decorAmount;
    Ref<Node> levelChestMask;
    Ref<Label> levelChestText;
    Ref<Node> claimAdsButton;
    Ref<Node> claimButton;
    Ref<Node> container;
    Ref<Node> topLabel;
    Ref<Node> textCongra;
    Ref<Node> currencyReward;
    Ref<Node> progressBar;
    Ref<Feature::FortunePath::FortuneHandler> fortuneHandler;
    Ref<Feature::UIFeatureUnlockNoti> uiFeatureUnlockNoti;
    Ref<Node> continueButtons;

    int earnedStars = 0;
    bool started = false;
    // The bank's coins are flying, and the path waits for them.
    bool bankFilling = false;
    bool climbWaiting = false;
};

} // namespace Match3
