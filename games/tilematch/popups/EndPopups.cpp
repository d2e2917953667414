/*
 * Runs the two popups that can close a run in either matching mode: the reward claim, plain or
 * doubled by an ad, and the loss notice. The ShellMode passed along picks the popup's name, the
 * tracker, the sounds and the settings, so one set of base classes serves both modes. A claim
 * first locks the buttons and shows the amount, then runs the caller's callback after a delay; the
 * popup itself pays nothing. The loss popup runs its callback as it starts to hide.
 */
#include "games/tilematch/popups/EndPopups.h"

#include "app/features/tracking/MatchTracking.h"
#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/common/MoneyText.h"
#include "app/shell/flying/UIObjectFlyingAnimation.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Control.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/streak/StreakAudioController.h"

namespace Match3 {
REGISTER_CLASS(ClaimRewardPopup);
REGISTER_CLASS(YouLosePopup);
} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(ClaimRewardPopup);
REGISTER_CLASS(YouLosePopup);
} // namespace Ziriz2

namespace tilematch::popups {

namespace {

// The Triple fork reports to the Match3 tracker and any other fork to the Ziriz2 one; Click below
// splits the same way.
void Report(const ShellMode& mode, std::string_view popup) {
    if (mode.fork == streak::Fork::Triple) return Match3::GameTrackingManager::SendShowPopup(popup);
    Ziriz2::Tracking::GameTrackingManager::SendShowPopup(popup);
}

void Click(const ShellMode& mode, std::string_view button) {
    if (mode.fork == streak::Fork::Triple) return Match3::GameTrackingManager::SendButtonClick(button);
    Ziriz2::Tracking::GameTrackingManager::SendButtonClick(button);
}

} // namespace

Ref<ClaimRewardPopupBase> ShowClaimReward(const ShellMode& mode, int64_t value, std::string tracking,
                                          Callback<> claimNormal, Callback<> claimAds) {
    return ClaimRewardPopupBase::Show(mode, value, std::move(tracking), std::move(claimNormal), std::move(claimAds));
}

Ref<YouLosePopupBase> ShowYouLose(const ShellMode& mode, Callback<> onClose) {
    return YouLosePopupBase::Show(mode, std::move(onClose));
}

Ref<ClaimRewardPopupBase> ClaimRewardPopupBase::Show(const ShellMode& mode, int64_t value, std::string tracking,
                                                     Callback<> claimNormal, Callback<> claimAds) {
    // The name comes from the mode, so each mode can bring its own layout; the arguments after the
    // method reach SetParams in this order.
    return ShowWithParamsAndMethod<ClaimRewardPopupBase>(mode.Popup("ClaimReward"), zelto::PopupShowMethod::NO_QUEUE,
                                                         value, std::move(tracking), std::move(claimNormal),
                                                         std::move(claimAds));
}

Ref<YouLosePopupBase> YouLosePopupBase::Show(const ShellMode& mode, Callback<> onClose) {
    return ShowWithParamsAndMethod<YouLosePopupBase>(mode.Popup("YouLose"), zelto::PopupShowMethod::NO_QUEUE,
                                                     std::move(onClose));
}

void ClaimRewardPopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("rewardText", rewardText);
    f.Optional("claimButtonContainer", claimButtonContainer);
    f.Optional("disableButtonContainer", disableButtonContainer);
    f.Optional("claimButton", claimButton);
    f.Optional("claimAdsButton", claimAdsButton);
    f.Optional("coinAnimation", coinAnimation);
    f.Optional("timePerTween", timePerTween);
    f.Action("ClaimButtonClick", &ClaimRewardPopupBase::ClaimButtonClick);
    f.Action("ClaimAdsButtonClick", &ClaimRewardPopupBase::ClaimAdsButtonClick);
}

void ClaimRewardPopupBase::SetParams(int64_t value, std::string tracking, Callback<> claimNormal, Callback<> claimAds) {
    reward = value;
    trackingName = std::move(tracking);
    onClaimNormal = std::move(claimNormal);
    onClaimAds = std::move(claimAds);
}

void ClaimRewardPopupBase::OnStart() {
    if (!claimAdsButton) return;
    // A button without the ad component keeps working as a plain one, with no placement set.
    if (const Ref<zelto::ads::UIRewardAdsButton> ad = claimAdsButton->Get<zelto::ads::UIRewardAdsButton>()) {
        // The mode's placement name gets a suffix, so a mode named abc would report abc_claim_x2;
        // placement and action carry the same text.
        const std::string placement = GameModeAdsController::GetAdsPlacementName(mode.gameMode) + "_claim_x2";
        ad->adsPlacementName = placement;
        ad->action = placement;
    }
}

void ClaimRewardPopupBase::OnShow() {
    BasePopup::OnShow();
    // Exactly one of the two containers shows at a time: the live buttons now, the disabled ones
    // after a claim.
    if (claimButtonContainer) claimButtonContainer->SetActive(true);
    if (disableButtonContainer) disableButtonContainer->SetActive(false);
    FadeLoadingController::ToggleConfettiRain(true);
    FadeLoadingController::PlayFireworkEffect(FadeLoadingController::UntilStopped, 0.5f, 1);
    tilematch::shell::PlayEffect(mode.soundDatabase, "win_popup");
    streak::AudioOf(mode).PlayWinReward();
    Report(mode, "claim_reward");
    rewardText->SetText(MoneyText(reward));
    // Comes after the containers are switched, so the buttons start from scale zero in their live
    // state.
    AnimateButtons();
}

void ClaimRewardPopupBase::AnimateButtons() {
    // The ad claim swells in and then keeps pulsing; the plain claim follows a second later.
    buttonSequence.Kill();
    // Both start at zero, or they would stand at full size during the opening wait.
    for (const Ref<Node>& button : {claimAdsButton, claimButton}) {
        if (button) button->SetLocalScale(Vec3(0));
    }
    // Unscaled, so the buttons still arrive when the game's time is slowed or stopped.
    buttonSequence = Tween::Sequence(this).ThenWait(0.5f).Unscaled();
    if (claimAdsButton) {
        const Ref<Node> ad = claimAdsButton;
        // The pulse is started as a tween of its own, outside the sequence, because it repeats
        // without end and would otherwise hold up the steps after it. Killing buttonSequence
        // therefore does not stop it.
        buttonSequence.Then(Tween::Scale(ad, 1.2f, timePerTween)).Then(Tween::Scale(ad, 1, 0.2f)).ThenCall(this, [ad] {
            Tween::Scale(ad, 1.05f, 1).Yoyo().Unscaled();
        });
    }
    // The plain claim starts after 0.5 + timePerTween + 0.2 + 1 seconds; without an ad button it
    // starts after 1.5.
    buttonSequence.ThenWait(1);
    if (claimButton) buttonSequence.Then(Tween::Scale(claimButton, 1, 0.5f));
}

void ClaimRewardPopupBase::ShowClaimButtons() {
    // The entry sequence writes the same scales, so it has to stop before both buttons are brought
    // in together.
    buttonSequence.Kill();
    for (const Ref<Node>& button : {claimButton, claimAdsButton}) {
        if (!button) continue;
        // Stops the pulse too, which the sequence's kill leaves running.
        Tween::Kill(*button);
        button->SetActive(true);
        button->SetLocalScale(Vec3(0));
        const Ref<Control> control = button->Get<Control>();
        // Presses are refused while the button grows and accepted once it has its full size.
        if (control) control->SetInteractable(false);
        Tween::Scale(button, 1, timePerTween).Unscaled().OnComplete(this, [control] {
            if (control) control->SetInteractable(true);
        });
    }
}

// The two modes keep separate settings objects, and the casts to the shared base let one
// expression pick between them. With a star time of 1 second and a collect delay of 0.5 the payout
// waits 1.5 seconds; without settings it comes with no delay.
float ClaimRewardPopupBase::PayoutDelay() const {
    const MatchSettings* settings = mode.fork == streak::Fork::Triple
                                        ? static_cast<const MatchSettings*>(Match3::Match3GameConfig::Ins())
                                        : static_cast<const MatchSettings*>(Ziriz2::MatchGameConfig::Ins());
    return settings ? settings->starAnimSpeed + settings->collectDelay : 0;
}

void ClaimRewardPopupBase::OnWillHide() {
    BasePopup::OnWillHide();
    buttonSequence.Kill();
    for (const Ref<Node>& button : {claimAdsButton, claimButton}) {
        // Needed beside the sequence's kill, since the ad button's pulse is a separate tween.
        if (button) Tween::Kill(*button);
    }
    // Started in OnShow with no end of their own, the confetti and fireworks have to be stopped
    // here, whichever way the popup closes.
    FadeLoadingController::ToggleConfettiRain(false);
    FadeLoadingController::StopFireworkEffect();
}

void ClaimRewardPopupBase::ClaimButtonClick() {
    // Tested before the click is tracked, so repeated presses are neither reported nor paid.
    if (claimed) return;
    Click(mode, "claim");
    Claim(reward, onClaimNormal);
}

void ClaimRewardPopupBase::ClaimAdsButtonClick() {
    if (claimed) return;
    Click(mode, "claim_ad");
    // Only the shown amount doubles here: a reward of 50 reads as 100. The amount really paid is
    // up to onClaimAds, which is not told the figure.
    Claim(2 * reward, onClaimAds);
}

void ClaimRewardPopupBase::Claim(int64_t shown, Callback<> action) {
    // The containers are the one guard against a second claim.
    claimed = true;
    if (claimButtonContainer) claimButtonContainer->SetActive(false);
    if (disableButtonContainer) disableButtonContainer->SetActive(true);
    rewardText->SetText(MoneyText(shown));
    // The flying coins need a target icon; without one the claim goes on and only the animation is
    // left out.
    if (coinAnimation && coinAnimation->targetIcon) {
        coinAnimation->AnimateStar(coinAnimation->GetNode().Position(), coinAnimation->targetIcon->Position(), 10);
    }
    tilematch::shell::PlayEffect(mode.soundDatabase, "money_gain");
    // The payout is App's: the flow that follows may hide this popup first.
    Tween::Delay(App, PayoutDelay(), [action] { action(); }).Unscaled();
}

void YouLosePopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Action("Close", &YouLosePopupBase::Close);
}

void YouLosePopupBase::SetParams(Callback<> onClose) {
    closeAction = std::move(onClose);
}

void YouLosePopupBase::OnShow() {
    BasePopup::OnShow();
    // The lose sound follows the mode's own audio set and plays at each showing.
    streak::AudioOf(mode).PlayLose();
}

void YouLosePopupBase::Close() {
    // A second press ends here. The callback is not run from this method but from OnWillHide,
    // which Hide leads to.
    if (std::exchange(closing, true)) return;
    Hide();
}

// The callback is moved out before it is called, so it cannot run twice, even if it leads back to
// this popup.
void YouLosePopupBase::OnWillHide() {
    BasePopup::OnWillHide();
    // Hiding ends the run, whoever hid it.
    std::exchange(closeAction, {})();
}

} // namespace tilematch::popups
