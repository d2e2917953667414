// The triple mode's reward for a won level settled outside play: the level's stars, multiplied by a needle that swings
// over a strip of seven segments, plus the level's coins, decor and a life. A claim hands on to the level-complete
// summary. `LevelParticlePopup` is its particle intro.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
}

namespace Match3 {

class LevelRewardPopup : public zelto::BasePopup {
public:
    static Ref<LevelRewardPopup> Show(int star, bool fadeLoading, bool skipInterstitialAds);

    void SetParams(int star, bool fadeLoading, bool skipInterstitialAds);
    void SetStar(int value);
    void ClaimButtonClick();
    void OnClaimNoAdButton();
    void OnClaimAds();
    void PauseCoeffTween();
    void ResumeCoeffTween();
    // The level-milestone events for the mode level before its raise.
    static void CheckSendEventsToAppsflyer(int level);

    int Coeff() const { return coeff; }
    int Star() const { return star; }
    bool Claimed() const { return claimed; }

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnShow() override;
    void OnDestroy() override;
    void OpenContainer();
    void PickMultiplier();
    void UpdateCoeff(int value);
    void RevealButtons();
    // Pays the claim: a life, the stars times `multiplier`, and the level's own rewards, in one save.
    void Claim(int multiplier);
    void NextStep();

    Ref<Label> starTMP;
    Ref<Node> bonusCoeffContainer;
    Ref<Node> needle;
    std::vector<Ref<Node>> lsCoeffs;
    Ref<Node> claimAdsButton;
    Ref<Node> claimButton;
    Ref<Node> claimNoAdsButton;
    Ref<Label> claimAdsButtonLabel;
    Ref<Label> claimNoAdButtonLabel;
    Ref<Node> animOverlay;
    Ref<Node> animBG;
    Ref<Node> claimContainer;
    float _timePerTween = 0.3f;

    int star = 0;
    int coeff = 0;
    Tween coeffTween;
    int bLevel = 0;
    int bStar = 0;
    int winCoinAmount = 0;
    int dailyPuzzleWinCoins = 0;
    bool _fadeLoading = false;
    bool skipInterstitialAds = false;
    bool claimed = false;
};

// A burst of stars over a flash; it opens the reward popup with the stars it was given and closes under it.
class LevelParticlePopup : public zelto::BasePopup {
public:
    static Ref<LevelParticlePopup> Show(int star);
    void SetParams(int star) { _star = star; }

    void Describe(Fields& f) override;

private:
    void OnShow() override;

    Ref<Node> particle;
    Ref<Node> animBG;
    int _star = 0;
};

} // namespace Match3
