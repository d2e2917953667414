// The matching modes' reward for a won level settled outside play: the level's stars, multiplied by a needle that
// swings over a strip of seven segments, plus the level's coins, decor and a life. The triple mode's claim hands on to
// the level-complete summary, the pair mode's to the play core's own completion. `LevelParticlePopup` is its particle
// intro.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
}
namespace tilematch {
struct MatchSettings;
namespace shell {
class MatchSaveRecord;
}
} // namespace tilematch

namespace Match3 {

// The design of both modes' copies, with the triple mode's answers; the copies are not of one another's class, so that
// each finds its own popup by name.
class LevelRewardBase : public zelto::BasePopup {
public:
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

protected:
    // What the two modes' copies differ in.
    virtual const tilematch::MatchSettings& Config() const;
    virtual tilematch::shell::MatchSaveRecord& Save() const;
    virtual int RemoteInt(std::string_view key, int fallback) const;
    virtual std::string_view Sounds() const { return "Sfx_Match3"; }
    // The won level's loss count starts again, so the skip offer waits for new losses.
    virtual void ResetSkipCount() const;
    // The triple mode's pending won level, now paid, is pending no more; the pair mode keeps none.
    virtual void RemoveLevelCompleted() const;
    // The triple mode's end-of-level interstitial as the claims open, unless skipped; the pair mode shows none here.
    virtual void ShowEndInterstitial() const;
    virtual int ModeLevel() const;
    virtual void SetModeLevel(int level) const;
    virtual bool DPMode() const;
    // The ad claim and the plain one are offered from this level on; the plain one comes so long after the ad one.
    virtual bool AdChoiceOpen() const;
    virtual float PlainClaimDelay() const { return 4; }
    virtual void NextStep();

    void OnShow() override;
    void OpenContainer();

    Ref<Node> animOverlay;
    Ref<Node> animBG;
    int star = 0;
    int bLevel = 0;
    int bStar = 0;
    bool _fadeLoading = false;
    bool skipInterstitialAds = false;

private:
    void OnStart() override;
    void OnDestroy() override;
    void PickMultiplier();
    void UpdateCoeff(int value);
    void RevealButtons();
    // Pays the claim: a life, the stars times `multiplier`, and the level's own rewards, in one save.
    void Claim(int multiplier);

    Ref<Label> starTMP;
    Ref<Node> bonusCoeffContainer;
    Ref<Node> needle;
    std::vector<Ref<Node>> lsCoeffs;
    Ref<Node> claimAdsButton;
    Ref<Node> claimButton;
    Ref<Node> claimNoAdsButton;
    Ref<Label> claimAdsButtonLabel;
    Ref<Label> claimNoAdButtonLabel;
    Ref<Node> claimContainer;
    float _timePerTween = 0.3f;

    int coeff = 0;
    Tween coeffTween;
    int winCoinAmount = 0;
    int dailyPuzzleWinCoins = 0;
    bool claimed = false;
};

class LevelRewardPopup : public LevelRewardBase {
public:
    static Ref<LevelRewardPopup> Show(int star, bool fadeLoading, bool skipInterstitialAds);
    void SetParams(int star, bool fadeLoading, bool skipInterstitialAds);
};

// A burst of stars over a flash; it opens the reward popup with the stars it was given and closes under it.
class LevelParticleBase : public zelto::BasePopup {
public:
    void SetParams(int star) { _star = star; }

    void Describe(Fields& f) override;

protected:
    virtual void OpenReward(int star) = 0;

private:
    void OnShow() override;

    Ref<Node> particle;
    Ref<Node> animBG;
    int _star = 0;
};

class LevelParticlePopup : public LevelParticleBase {
public:
    static Ref<LevelParticlePopup> Show(int star);

private:
    void OpenReward(int star) override { LevelRewardPopup::Show(star, true, false); }
};

} // namespace Match3

namespace Ziriz2 {

// The pair mode's copy: shown through the queue, over a level unless `inHome`, and its claim runs the play core's
// completion.
class LevelRewardPopup : public Match3::LevelRewardBase {
public:
    static Ref<LevelRewardPopup> Show(int star, bool inHome);
    void SetParams(int star, bool inHome);

private:
    const tilematch::MatchSettings& Config() const override;
    tilematch::shell::MatchSaveRecord& Save() const override;
    int RemoteInt(std::string_view key, int fallback) const override;
    std::string_view Sounds() const override { return "Sfx_Match"; }
    void ResetSkipCount() const override;
    void RemoveLevelCompleted() const override {}
    void ShowEndInterstitial() const override {}
    int ModeLevel() const override;
    void SetModeLevel(int level) const override;
    bool AdChoiceOpen() const override;
    float PlainClaimDelay() const override { return 1; }
    void NextStep() override;
    void OnShow() override;

    bool inHome = false;
};

class LevelParticlePopup : public Match3::LevelParticleBase {
public:
    static Ref<LevelParticlePopup> Show(int star);

private:
    void OpenReward(int star) override { LevelRewardPopup::Show(star, false); }
};

} // namespace Ziriz2
