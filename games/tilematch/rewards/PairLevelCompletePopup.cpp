/*
 * Runs the win popup from its entrance to one of two exits. Showing it records the win, tells the
 * streak ladder and grows in the claim pair of buttons. A claim locks that pair, flies the coins
 * and, after one shared delay, credits the Cash and swaps in the continue and home pair. Two flags
 * guard the flow: `claimed` lets one claim through, and `leaving` lets one exit through, whether
 * it comes from a button or from the ladder's callback.
 */
#include "games/tilematch/rewards/PairLevelCompletePopup.h"

#include "app/features/streak/StreakGameSession.h"
#include "app/features/tracking/MatchTracking.h"
#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/common/MoneyText.h"
#include "app/shell/flying/UIObjectFlyingAnimation.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/popups/SkipLevelAds.h"
#include "games/tilematch/rewards/RewardRules.h"
#include "games/tilematch/screens/PairInGameView.h"
#include "games/tilematch/shell/MatchLoadingPopup.h"
#include "games/tilematch/shell/MatchMainView.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"
#include "games/tilematch/streak/StreakManager.h"
#include "games/tilematch/unlock/FeatureUnlock.h"

namespace Ziriz2 {
REGISTER_CLASS(LevelCompletePopup);

namespace {

using tilematch::kZiriz2Shell;
using Tracking::GameTrackingManager;

constexpr std::string_view sounds = "Sfx_Match";

// Does nothing for an unset node or one without a Button, so callers can pass optional scene
// fields unchecked.
void Interactable(const Ref<Node>& node, bool on) {
    if (!node) return;
    if (const Ref<Button> button = node->Get<Button>()) button->SetInteractable(on);
}

Ref<InGameView> View() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetInGameView() : Ref<InGameView>{};
}

} // namespace

Ref<LevelCompletePopup> LevelCompletePopup::Show(int bLevel, int bStar, bool inHome, bool skipLevel) {
    return ShowWithParamsAndMethod<LevelCompletePopup>("Match_LevelComplete", zelto::PopupShowMethod::QUEUE, bLevel,
                                                       bStar, inHome, skipLevel);
}

// `coinAmount` is the one required field, so it is used below without a null test. The other nodes
// and widgets may be unset, and code that touches them has to test first.
void LevelCompletePopup::Describe(Fields& f) {
    LevelCompleteBase::Describe(f);
    f.Required("coinAmount", coinAmount);
    f.Optional("decorAmount", decorAmount);
    f.Optional("coinAnimation", coinAnimation);
    f.Optional("claimButton", claimButton);
    f.Optional("claimAdsButton", claimAdsButton);
    f.Optional("continueButton", continueButton);
    f.Optional("homeButton", homeButton);
    f.Optional("showAnimator", showAnimator);
    f.Optional("fortuneGroup", fortuneGroup);
    f.Optional("starChest", starChest);
    f.Optional("levelChest", levelChest);
    f.Optional("uiFeatureUnlockNoti", uiFeatureUnlockNoti);
    f.Optional("timeShowResource", timeShowResource);
    f.Optional("nextLevelDelay", nextLevelDelay);
    f.Optional("winCoinAmount", winCoinAmount);
    f.Action("ClaimButtonClick", &LevelCompletePopup::ClaimButtonClick);
    f.Action("ClaimAdsButtonClick", &LevelCompletePopup::ClaimAdsButtonClick);
    f.Action("ContinueButtonClick", &LevelCompletePopup::ContinueButtonClick);
    f.Action("HomeButtonClick", &LevelCompletePopup::HomeButtonClick);
}

// Scale zero hides these until something grows them; for `homeButton` that is SwapButtons, once
// the payout delay is over.
void LevelCompletePopup::OnCreate() {
    BasePopup::OnCreate();
    for (const Ref<Node>& node : {fortuneGroup, homeButton, starChest, levelChest}) {
        if (node) node->SetLocalScale(Vec3(0));
    }
}

void LevelCompletePopup::OnStart() {
    if (!claimAdsButton) return;
    if (const Ref<zelto::ads::UIRewardAdsButton> ad = claimAdsButton->Get<zelto::ads::UIRewardAdsButton>()) {
        const std::string placement = GameModeAdsController::GetAdsPlacementName(GameModeEnum::Match) + "_reward_x2";
        ad->adsPlacementName = placement;
        ad->action = placement;
    }
}

void LevelCompletePopup::OnShow() {
    BasePopup::OnShow();
    tilematch::shell::PlayEffect(sounds, "win_popup");
    GameTrackingManager::SendShowPopup("level_complete");
    coinAmount->SetText(MoneyText(winCoinAmount));
    if (decorAmount) {
        const MatchGameConfig* config = MatchGameConfig::Ins();
        decorAmount->SetText(std::to_string(config ? config->winDecorAmount : 0));
    }
    // Raised before the unlock check below and before HomeButtonClick compares it, so both work
    // with the level after the win. It rises with each OnShow, so a won level must show its popup
    // once.
    UserProperty::ProgressLevel.Set(UserProperty::ProgressLevel() + 1);
    // The level just reached may unlock a home feature.
    if (uiFeatureUnlockNoti) uiFeatureUnlockNoti->CheckFeatureUnlock();
    // The ladder's tier is the level's; without a run there is none to complete.
    const Ref<StreakManager> streak = StreakManager::Ins();
    // The callback takes the same exit as the continue button, so the ladder can move the player
    // on without a tap.
    if (streak &&
        ::Feature::Streak::StreakGameSession::selectedMode != ::Feature::Streak::StreakGameSession::NoChallenge) {
        streak->DoCompleteTier({this, [this] { NextLevel(); }});
    }
    // Counting starts at match level 11; level 10 fails the test and leaves the save untouched.
    if (UserProperty::MatchLevel() > 10) {
        if (const Ref<MatchSaveData> save = MatchSaveData::Ins()) {
            save->userContProgress += 1;
            save->Save();
        }
    }
    TintOverlay();
    UIRewardAdsSkipLevel::RestartCurrentLevelFailed();
    PlayShowAnimation();
    ShowClaimButtons();
}

void LevelCompletePopup::PlayShowAnimation() {
    if (!showAnimator) return;
    showAnimator->SetLocalScale(Vec3(0.6f));
    Tween::Scale(showAnimator, 1, timeShowResource).Ease(Ease::OutBack);
}

// The outgoing pair vanishes at once, while the incoming pair grows from zero and ignores taps
// until its tween ends. Any of the four nodes may be missing; the others still swap.
void LevelCompletePopup::SwapButtons(bool claim) {
    const Ref<Node> in[] = {claim ? claimButton : continueButton, claim ? claimAdsButton : homeButton};
    const Ref<Node> out[] = {claim ? continueButton : claimButton, claim ? homeButton : claimAdsButton};
    for (const Ref<Node>& node : out) {
        if (node) node->SetActive(false);
    }
    for (const Ref<Node>& node : in) {
        if (!node) continue;
        node->SetActive(true);
        node->SetLocalScale(Vec3(0));
        Interactable(node, false);
        Tween::Scale(node, 1, timePerTween).OnComplete(this, [this, node] {
            // A claimed popup keeps its claim buttons off.
            if (!claimed || node == continueButton || node == homeButton) Interactable(node, true);
        });
    }
}

void LevelCompletePopup::ShowClaimButtons() {
    SwapButtons(true);
}

void LevelCompletePopup::ShowHomeButtons() {
    SwapButtons(false);
}

// The two parts are added as seconds. Without a config `nextLevelDelay` remains alone, 2 s by
// default; a `starAnimSpeed` of 1.5 would make it 3.5 s.
float LevelCompletePopup::PayoutDelay() const {
    const MatchGameConfig* config = MatchGameConfig::Ins();
    return (config ? config->starAnimSpeed : 0) + nextLevelDelay;
}

void LevelCompletePopup::ClaimButtonClick() {
    if (claimed) return;
    GameTrackingManager::SendButtonClick("claim");
    Claim(winCoinAmount, "level_complete");
}

void LevelCompletePopup::ClaimAdsButtonClick() {
    // An ad that pays out after the plain claim pays nothing.
    if (claimed) return;
    GameTrackingManager::SendButtonClick("claim_ad");
    // Doubled in 64 bits, so a large `winCoinAmount` cannot overflow an int. A win of 30 becomes
    // 60, and the label shows 60 before the coins fly.
    const int64_t doubled = tilematch::rewards::Doubled(winCoinAmount);
    coinAmount->SetText(MoneyText(doubled));
    Claim(doubled, "level_complete_ad");
}

// Does not test `claimed` itself: both callers do so first, and a new caller must too, or the
// level pays twice. `source` is held as a bare pointer until the payout, so its text has to live
// that long, as the two literals do.
void LevelCompletePopup::Claim(int64_t amount, const char* source) {
    // Set first because SwapButtons' tween callback reads it: a claim made while the claim buttons
    // still grow must not see them switched on again.
    claimed = true;
    Interactable(claimButton, false);
    Interactable(claimAdsButton, false);
    PlayCoinFlight();
    tilematch::shell::PlayEffect(sounds, "money_gain");
    // The payout is App's: going on or home may hide this popup first.
    Tween::Delay(App, PayoutDelay(), [amount, source] {
        Cash::AddValue(static_cast<double>(amount), source, std::string(kZiriz2Shell.word), true);
    }).Unscaled();
    Tween::Delay(this, PayoutDelay(), [this] { ShowHomeButtons(); }).Unscaled();
}

// Purely visual: the Cash comes from Claim's timer, so a missing animation or target icon does not
// stop the payout.
void LevelCompletePopup::PlayCoinFlight() {
    if (coinAnimation && coinAnimation->targetIcon) {
        coinAnimation->AnimateStar(coinAnimation->GetNode().Position(), coinAnimation->targetIcon->Position(), 10);
    }
}

void LevelCompletePopup::OnUpdate() {
    if (Input::GetKeyDown(Key::A) || Input::GetKeyDown(Key::Space)) PlayCoinFlight();
}

void LevelCompletePopup::NextLevel() {
    FadeLoadingController::ToggleConfettiRain(false);
    ContinueButtonClick();
}

void LevelCompletePopup::ContinueButtonClick() {
    // `exchange` sets the flag and returns its old value, so the first exit passes and a later one
    // stops. HomeButtonClick shares the flag, so continue and home cannot both run.
    if (std::exchange(leaving, true)) return;
    GameTrackingManager::SendButtonClick("continue");
    if (tilematch::shell::UserDataUpdater* updater = tilematch::shell::UpdaterOf(kZiriz2Shell)) {
        updater->UpdateUserData(false, 0);
    }
    // The old play space is cleared before the next level is entered; the other way round, the
    // clearing would come after the new level's entry.
    GameBroker::ClearPlaySpace();
    GameBroker::EnterLevel(false, false);
    if (const Ref<MatchSaveData> save = MatchSaveData::Ins()) save->EnterGame();
    Hide();
}

void LevelCompletePopup::HomeButtonClick() {
    if (std::exchange(leaving, true)) return;
    GameTrackingManager::SendButtonClick("home");
    Hide();
    tilematch::shell::UserDataUpdater* updater = tilematch::shell::UpdaterOf(kZiriz2Shell);
    if (updater) updater->SetAnimAction(0.2f);
    // OnShow has already raised the level: with a limit of 5, a win from 5 to 6 takes the loading
    // popup, while one from 4 to 5 runs the armed action directly.
    if (UserProperty::ProgressLevel() > RemoteConfigManager::LevelCompleteTutorial()) {
        tilematch::shell::MatchLoadingPopup::Show(kZiriz2Shell, 5, {});
    } else if (updater) {
        updater->RunArmed();
    }
    tilematch::shell::MatchMainView::Show();
}

Routine LevelCompletePopup::ButtonSparkle() {
    co_await Seconds(0.8f);
    tilematch::shell::PlayEffect(sounds, "sparkleSound");
    co_await Seconds(1);
}

void LevelCompletePopup::OnWillHide() {
    BasePopup::OnWillHide();
}

void LevelCompletePopup::OnHide() {
    BasePopup::OnHide();
    if (!inHome) {
        if (const Ref<InGameView> view = View()) view->FadeView(false);
    }
}

} // namespace Ziriz2
