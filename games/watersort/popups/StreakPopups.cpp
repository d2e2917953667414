/*
 * Presents the end of a streak: a reward to claim plain or doubled, or the lose popup. OnShow
 * starts the celebration and brings in the doubling button before the plain one. Either click
 * passes through the one `claimed` latch into Claimed, which swaps the buttons for their disabled
 * look, sends the coins flying and runs the caller's callback once they have had time to land. The
 * lose popup runs its action as it begins to hide.
 */
#include "games/watersort/popups/StreakPopups.h"

#include "app/shell/common/MoneyText.h"
#include "app/shell/flying/UIObjectFlyingAnimation.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Control.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/services/analytics/TrackingManager.h"
#include "games/watersort/ads/AdsExt.h"
#include "games/watersort/sound/StreakAudioController.h"
#include "games/watersort/sound/WaterSortSound.h"
#include "games/watersort/tracking/TrackingHandler.h"

namespace CoreKavo {

REGISTER_CLASS(ClaimRewardPopup);
REGISTER_CLASS(YouLosePopup);

Ref<ClaimRewardPopup> ClaimRewardPopup::Show(int value, std::string trackingName, Callback<> onClaimNormal,
                                             Callback<> onClaimAds) {
    const Ref<ClaimRewardPopup> popup =
        BasePopup::Show<ClaimRewardPopup>("WS_ClaimReward", zelto::PopupShowMethod::NO_QUEUE);
    popup->reward = value;
    popup->trackingName = std::move(trackingName);
    popup->onClaimNormal = onClaimNormal;
    popup->onClaimAds = std::move(onClaimAds);
    return popup;
}

void ClaimRewardPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("rewardText", rewardText);
    f.Optional("claimButtonContainer", claimButtonContainer);
    f.Optional("disableButtonContainer", disableButtonContainer);
    f.Optional("claimButton", claimButton);
    f.Optional("claimAdsButton", claimAdsButton);
    f.Optional("coinAnimation", coinAnimation);
    f.Optional("collectDelay", collectDelay);
    f.Optional("timePerTween", timePerTween);
    f.Action("ClaimButtonClick", &ClaimRewardPopup::ClaimButtonClick);
    f.Action("ClaimAdsButtonClick", &ClaimRewardPopup::ClaimAdsButtonClick);
}

// The doubling ad is asked for and reported under the mode's own placement.
void ClaimRewardPopup::OnCreate() {
    BasePopup::OnCreate();
    if (const Ref<zelto::ads::UIRewardAdsButton> ad =
            claimAdsButton ? claimAdsButton->Get<zelto::ads::UIRewardAdsButton>() : nullptr) {
        ad->adsPlacementName = ad->action = AdsExt::Placement("_claim_x2");
    }
}

void ClaimRewardPopup::OnShow() {
    BasePopup::OnShow();
    if (claimButtonContainer) claimButtonContainer->SetActive(true);
    if (disableButtonContainer) disableButtonContainer->SetActive(false);
    FadeLoadingController::ToggleConfettiRain(true);
    FadeLoadingController::PlayFireworkEffect(-1, 0.5f, 1);
    WaterSortSound::PlaySfx(SfxKey::level_complete_sfx);
    StreakAudioController::PlayWinReward();
    TrackingHandler::OnShowPopup("claim_reward");
    // `rewardText` is the one required field, so it is used without the check the optional ones
    // get.
    rewardText->SetText(MoneyText(reward));
    if (claimAdsButton) {
        // Starts at nothing and waits half a second, then grows to 1.2 in 0.4 s and settles at 1
        // in 0.2 s, so it has its size at 1.1 s.
        claimAdsButton->SetLocalScale(0);
        Tween::Scale(claimAdsButton, 1.2f, 0.4f)
            .Delay(0.5f)
            .Unscaled()
            .Then(Tween::Scale(claimAdsButton, 1, 0.2f).Unscaled())
            // Then it breathes, to 1.05 and back each second, until the popup goes.
            .ThenCall(this, [this] {
                if (claimAdsButton) Tween::Scale(claimAdsButton, 1.05f, 0.5f).Yoyo().Unscaled();
            });
    }
    if (claimButton) {
        // A second after the doubling ad's button has come back to its size, 2.1 s in, the plain claim grows in.
        claimButton->SetLocalScale(0);
        // Full size is reached 2.6 s in.
        Tween::Scale(claimButton, 1, 0.5f).Delay(2.1f).Unscaled();
    }
}

void ClaimRewardPopup::OnWillHide() {
    BasePopup::OnWillHide();
    // Rain and fireworks belong to FadeLoadingController and not to this popup, so they have to be
    // ended here or they could outlast it.
    FadeLoadingController::ToggleConfettiRain(false);
    FadeLoadingController::StopFireworkEffect();
}

void ClaimRewardPopup::ShowClaimButtons() {
    for (const Ref<Node>& button : {claimButton, claimAdsButton}) {
        if (!button) continue;
        // Ends the entrance and, on the doubling button, the breathing; left running, they would
        // work against the new growth on the same scale.
        Tween::Kill(*button);
        button->SetActive(true);
        button->SetLocalScale(0);
        const Ref<Control> control = button->Get<Control>();
        // Not clickable until it has fully grown; the control is optional, and a plain node just
        // grows.
        if (control) control->SetInteractable(false);
        Tween::Scale(button, 1, timePerTween).Unscaled().OnComplete(this, [control] {
            if (control) control->SetInteractable(true);
        });
    }
}

float ClaimRewardPopup::CollectTime() const {
    // The coins' flight plus the extra delay: 1 and 0.5 make 1.5 s. Without a coin animation only
    // the delay counts.
    return (coinAnimation ? coinAnimation->StarAnimSpeed() : 0) + collectDelay;
}

// `shown` is only what the label displays. The callback gets no amount, so the caller has to
// double the reward itself in `onClaimAds`. The popup doesn't hide itself here either.
void ClaimRewardPopup::Claimed(int shown, const Callback<>& action) {
    if (claimButtonContainer) claimButtonContainer->SetActive(false);
    if (disableButtonContainer) disableButtonContainer->SetActive(true);
    rewardText->SetText(MoneyText(shown));
    if (coinAnimation && coinAnimation->targetIcon) {
        coinAnimation->AnimateStar(coinAnimation->GetNode().Position(), coinAnimation->targetIcon->Position(), 10);
    }
    // The claim is App's to run: going home may hide this popup before the coins land.
    Tween::Delay(App, CollectTime(), [action] { action(); }).Unscaled();
}

void ClaimRewardPopup::ClaimButtonClick() {
    // The exchange gives the old value: false for the first click, which goes on, and true for
    // every later one, which returns. Both buttons share the flag, so one popup pays out once,
    // plain or doubled.
    if (std::exchange(claimed, true)) return;
    TrackingHandler::OnButtonClick("claim");
    Claimed(reward, onClaimNormal);
}

void ClaimRewardPopup::ClaimAdsButtonClick() {
    if (std::exchange(claimed, true)) return;
    TrackingHandler::OnButtonClick("claim_ad");
    // A reward of 50 is shown as 100. No ad is requested in this method.
    Claimed(reward * 2, onClaimAds);
}

Ref<YouLosePopup> YouLosePopup::Show(Callback<> onAction) {
    const Ref<YouLosePopup> popup = BasePopup::Show<YouLosePopup>("WS_YouLose", zelto::PopupShowMethod::NO_QUEUE);
    popup->onAction = std::move(onAction);
    return popup;
}

void YouLosePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
}

void YouLosePopup::OnShow() {
    BasePopup::OnShow();
    StreakAudioController::PlayLose();
}

// The action runs on any hiding, whatever caused it, and at its start, not when the popup has
// gone.
void YouLosePopup::OnWillHide() {
    BasePopup::OnWillHide();
    // Moved into a local first, so the callback stays alive for the whole call even if it affects
    // this popup.
    Callback<> call = std::move(onAction);
    call();
}

} // namespace CoreKavo
