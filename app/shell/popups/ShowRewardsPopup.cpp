/*
 * Plays the reveal of rewards that the player already owns. OnShow shrinks the chest and the
 * buttons to nothing and creates a row and a target slot for each reward; once the popup has
 * opened, Reveal triggers the chest, flies the rows to their slots one after another and only then
 * brings in the buttons. The list of flights carries each pair from CreateRewards to Reveal.
 */
#include "app/shell/popups/ShowRewardsPopup.h"

#include "engine/motion/Animator.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/feedback/SoundyPlayer.h"
#include "framework/core/hub/RewardConsumer.h"

namespace {

constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 1;

// The sounds are optional in the scene, so one that is absent is passed over.
void Play(const Ref<zelto::SoundyPlayer>& sound) {
    if (sound) sound->Play();
}

} // namespace

REGISTER_CLASS(ShowRewardsPopup);

Ref<ShowRewardsPopup> ShowRewardsPopup::Show(const ConsumedRewards& rewards, std::string_view title,
                                             std::string_view description, std::string_view showChestTrigger) {
    const Ref<ShowRewardsPopup> popup = BasePopup::Show<ShowRewardsPopup>("ShowRewardsPopup");
    // OnShow builds its rows from these rewards, so it has to run after this assignment.
    popup->rewards = rewards;
    if (popup->titleText && !title.empty()) popup->titleText->SetText(title);
    if (popup->descriptionText && !description.empty()) popup->descriptionText->SetText(description);
    // An empty trigger keeps the popup's own, "open" unless the scene says otherwise.
    if (!showChestTrigger.empty()) popup->showChestTrigger = showChestTrigger;
    return popup;
}

void ShowRewardsPopup::Describe(Fields& f) {
    UIPopupExt::Describe(f);
    f.Optional("titleText", titleText);
    f.Optional("descriptionText", descriptionText);
    f.Required("chestImage", chestImage);
    f.Optional("chestAnimator", chestAnimator);
    f.Required("claimButton", claimButton);
    f.Optional("claimWithAdsButton", claimWithAdsButton);
    f.Optional("claimWithAdsText", claimWithAdsText);
    f.Required("rewardStartContainer", rewardStartContainer);
    f.Required("rewardTargetContainer", rewardTargetContainer);
    f.Required("rewardSlotPrefab", rewardSlotPrefab);
    f.Required("rewardPrefab", rewardPrefab);
    f.Required("appearCurve", appearCurve);
    f.Optional("appearSfx", appearSfx);
    f.Optional("showChestSfx", showChestSfx);
    f.Optional("rewardSfx", rewardSfx);
    f.Optional("multipleAdsClaim", multipleAdsClaim);
    f.Optional("delayStartDuration", delayStartDuration);
    f.Optional("appearDuration", appearDuration);
    f.Optional("showChestDuration", showChestDuration);
    f.Optional("rewardMovingDuration", rewardMovingDuration);
    f.Optional("rewardMovingInterval", rewardMovingInterval);
    f.Optional("showChestTrigger", showChestTrigger);
}

void ShowRewardsPopup::OnCreate() {
    UIPopupExt::OnCreate();
    // Claiming grants nothing, as the rewards were granted before the popup opened.
    claimButton->onClick.Add(this, [this] { Hide(); });
    if (claimWithAdsButton) claimWithAdsButton->onAdsRewarded.Add(this, &ShowRewardsPopup::OnClaimWithAds);
}

void ShowRewardsPopup::OnShow() {
    UIPopupExt::OnShow();
    // Held off until Reveal, so that the chest doesn't animate while the popup is still opening.
    if (chestAnimator) chestAnimator->SetEnabled(false);
    chestImage->SetLocalScale(0);
    claimButton->GetNode().SetLocalScale(0);
    if (claimWithAdsButton) claimWithAdsButton->GetNode().SetLocalScale(0);
    if (claimWithAdsText) claimWithAdsText->SetText(fmt::format("x{}", multipleAdsClaim));
    CreateRewards();
}

void ShowRewardsPopup::OnShowDone() {
    UIPopupExt::OnShowDone();
    StartRoutine(this, Reveal());
}

void ShowRewardsPopup::CreateRewards() {
    for (const auto& reward : rewards.list) {
        const Ref<zelto::UIConsumedReward> row = rewardPrefab.Instantiate(rewardStartContainer);
        // Stays invisible at its starting place until its flight begins.
        row->GetNode().SetLocalScale(0);
        row->SetData(reward);
        uiRewards.push_back({&row->GetNode(), rewardSlotPrefab.Instantiate(rewardTargetContainer)});
    }
}

Routine ShowRewardsPopup::Reveal() {
    co_await Seconds(delayStartDuration);
    if (chestAnimator) {
        chestAnimator->SetEnabled(true);
        chestAnimator->SetTrigger(showChestTrigger);
    }
    Play(showChestSfx);
    co_await Seconds(showChestDuration);
    for (const Flight& flight : uiRewards) {
        // Growing takes as long as moving, so a row reaches full size just as it lands.
        Appear(flight.reward, rewardMovingDuration);
        // The slot's position is read as the flight starts, not when the slot is made, so it takes
        // in any layout done since.
        Tween::Move(flight.reward, flight.slot->Position(), rewardMovingDuration).OnComplete(this, [this] {
            Play(rewardSfx);
        });
        // By default a row leaves every 0.5 + 0.5 = 1 second, after the one before has landed.
        // With three rewards the buttons come 1 + 0.5 + 3 = 4.5 seconds after the popup has
        // opened.
        co_await Seconds(rewardMovingDuration + rewardMovingInterval);
    }
    ShowButtons();
}

void ShowRewardsPopup::ShowButtons() {
    if (claimWithAdsButton) {
        // The endless pulse waits for the appearance to finish, since both drive the same scale.
        Appear(claimWithAdsButton, appearDuration).OnComplete(this, [this] {
            Tween::Scale(claimWithAdsButton, PulseScale, PulseSeconds).Yoyo();
        });
        Play(appearSfx);
    }
    // Each button's appearance has its sound.
    Appear(claimButton, appearDuration);
    Play(appearSfx);
}

// Returns the tween so that a caller can chain what follows the appearance.
Tween ShowRewardsPopup::Appear(const TweenTarget& target, float seconds) const {
    return Tween::Scale(target, 1, seconds).Ease(appearCurve);
}

void ShowRewardsPopup::OnClaimWithAds() {
    // Added to the grant made before the popup opened, this makes two in all.
    zelto::RewardConsumer::ConsumeReward(rewards);
    Hide();
}
