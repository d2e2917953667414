// The popups that end a cash-streak run: the claim of the reached rung, once plain or twice after an ad, and the loss
// of a run that won nothing.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/shell/ShellMode.h"

inline namespace engine {
class Label;
class Button;
} // namespace engine

class UIObjectFlyingAnimation;

namespace tilematch::popups {

class ClaimRewardPopupBase : public zelto::BasePopup {
public:
    static Ref<ClaimRewardPopupBase> Show(const ShellMode& mode, int64_t value, std::string tracking,
                                          Callback<> claimNormal, Callback<> claimAds);
    void SetParams(int64_t value, std::string tracking, Callback<> claimNormal, Callback<> claimAds);
    void ClaimButtonClick();
    void ClaimAdsButtonClick();
    bool Claimed() const { return claimed; }
    // Both claims scale in over `timePerTween`, taking no press until they stand.
    void ShowClaimButtons();
    // Seconds from a claim to its payout: one coin flight and the mode's collect delay.
    float PayoutDelay() const;

    void Describe(Fields& f) override;

protected:
    explicit ClaimRewardPopupBase(const ShellMode& mode) : mode(mode) {}

private:
    void OnStart() override;
    void OnShow() override;
    void OnWillHide() override;
    void Claim(int64_t shown, Callback<> action);
    void AnimateButtons();

    const ShellMode& mode;
    Ref<Label> rewardText;
    Ref<Node> claimButtonContainer;
    Ref<Node> disableButtonContainer;
    Ref<Node> claimButton;
    Ref<Node> claimAdsButton;
    Ref<UIObjectFlyingAnimation> coinAnimation;
    float timePerTween = 0.4f;
    Tween buttonSequence;

    int64_t reward = 0;
    std::string trackingName;
    Callback<> onClaimNormal, onClaimAds;
    bool claimed = false;
};

class YouLosePopupBase : public zelto::BasePopup {
public:
    static Ref<YouLosePopupBase> Show(const ShellMode& mode, Callback<> onClose);
    void SetParams(Callback<> onClose);
    void Close();

    void Describe(Fields& f) override;

protected:
    explicit YouLosePopupBase(const ShellMode& mode) : mode(mode) {}

private:
    void OnShow() override;
    void OnWillHide() override;

    const ShellMode& mode;
    Callback<> closeAction;
    bool closing = false;
};

// "Match3_ClaimReward" or "Match_ClaimReward", at once.
Ref<ClaimRewardPopupBase> ShowClaimReward(const ShellMode& mode, int64_t value, std::string tracking,
                                          Callback<> claimNormal, Callback<> claimAds);
// "Match3_YouLose" or "Match_YouLose"; its hide runs `onClose`.
Ref<YouLosePopupBase> ShowYouLose(const ShellMode& mode, Callback<> onClose);

} // namespace tilematch::popups

namespace Match3 {
class ClaimRewardPopup : public tilematch::popups::ClaimRewardPopupBase {
public:
    ClaimRewardPopup() : ClaimRewardPopupBase(tilematch::kMatch3Shell) {}
};
class YouLosePopup : public tilematch::popups::YouLosePopupBase {
public:
    YouLosePopup() : YouLosePopupBase(tilematch::kMatch3Shell) {}
};
} // namespace Match3

namespace Ziriz2 {
class ClaimRewardPopup : public tilematch::popups::ClaimRewardPopupBase {
public:
    ClaimRewardPopup() : ClaimRewardPopupBase(tilematch::kZiriz2Shell) {}
};
class YouLosePopup : public tilematch::popups::YouLosePopupBase {
public:
    YouLosePopup() : YouLosePopupBase(tilematch::kZiriz2Shell) {}
};
} // namespace Ziriz2
