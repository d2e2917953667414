/*
 * Handles a lost or abandoned pair level through two popups. LevelFailedPopup offers to go on, for
 * free or after an ad, to try again or to go home; LevelEndPopup asks before a quit and shows one
 * of three forms, each filled by a small component that rebinds the popup's shared buttons. Both
 * act on the level through the LevelLossHooks given to Show, and use an answered flag so that one
 * accepted choice shuts out later taps. Going home passes through an interstitial, and the
 * given-up level is settled in its callback.
 */
#include "games/tilematch/popups/PairLevelFailed.h"

#include <algorithm>

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakGameTracking.h"
#include "app/features/streak/StreakPopup.h"
#include "app/features/tracking/MatchTracking.h"
#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/ads/widgets/UIPopupNativeAds.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/motion/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/services/analytics/TrackingManager.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/fortune/FortunePath.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/popups/SkipLevelAds.h"
#include "games/tilematch/shell/AdsLevelHandler.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"
#include "games/tilematch/streak/StreakAudioController.h"
#include "games/tilematch/streak/StreakManager.h"

namespace Ziriz2 {

REGISTER_CLASS(LevelFailedPopup);
REGISTER_CLASS(LevelEndPopup);
REGISTER_CLASS(UILevelQuit);
REGISTER_CLASS(UILoseFortune);
REGISTER_CLASS(UILevelFail);

using tilematch::kZiriz2Shell;

namespace {

using tilematch::popups::InRun;

// Records on the streak save that the run was given up; without a save record it does nothing.
// Callers test InRun first.
void MarkRunGivenUp() {
    if (const Ref<MatchStreakSaveData> record = MatchStreakSaveData::Ins()) record->SetCachedResetStreak(true);
}

} // namespace

// This popup is shown with the QUEUE method, unlike LevelEndPopup, which uses NO_QUEUE. The hooks
// are moved along to SetParams.
Ref<LevelFailedPopup> LevelFailedPopup::Show(tilematch::popups::LevelLossHooks hooks) {
    return ShowWithParamsAndMethod<LevelFailedPopup>(kZiriz2Shell.Popup("LevelFailed"), zelto::PopupShowMethod::QUEUE,
                                                     std::move(hooks));
}

void LevelFailedPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("canvasPopup", peek.canvasPopup);
    f.Optional("overlayButton", peek.overlay);
    f.Optional("uiPopupNativeAds", peek.uiPopupNativeAds);
    f.Optional("continueFreeButton", continueFreeButton);
    f.Optional("continueAdsButton", continueAdsButton);
    f.Optional("tryAgainButton", tryAgainButton);
    f.Optional("homeButton", homeButton);
    f.Action("OnContinueClick", &LevelFailedPopup::OnContinueClick);
    f.Action("OnContinueAdsClick", &LevelFailedPopup::OnContinueAdsClick);
    f.Action("TryAgainBtnClick", &LevelFailedPopup::TryAgainBtnClick);
    f.Action("HomeBtnClick", &LevelFailedPopup::HomeBtnClick);
    f.Optional("uIRewardAdsSkipLevel", uIRewardAdsSkipLevel);
}

void LevelFailedPopup::SetParams(tilematch::popups::LevelLossHooks levelHooks) {
    hooks = std::move(levelHooks);
}

bool LevelFailedPopup::IsContinueFree() {
    return RemoteConfigManager::IsContinueLevelFailFree();
}

void LevelFailedPopup::OnUpdate() {
    peek.Update({}, {});
}

void LevelFailedPopup::OnStart() {
    // Bound before the early return below, because OnUpdate drives peek whether or not the ad
    // button exists.
    peek.Bind(this);
    if (!continueAdsButton) return;
    if (const Ref<zelto::ads::UIRewardAdsButton> ad = continueAdsButton->Get<zelto::ads::UIRewardAdsButton>()) {
        const std::string placement = GameModeAdsController::GetAdsPlacementName(GameModeEnum::Match) + "_after_lose";
        ad->adsPlacementName = placement;
        ad->action = placement;
    }
}

void LevelFailedPopup::OnShow() {
    BasePopup::OnShow();
    Tracking::GameTrackingManager::SendShowPopup("level_fail");
    tilematch::shell::PlayEffect(kZiriz2Shell.soundDatabase, "lose");
    tilematch::streak::StreakAudio& voice = tilematch::streak::AudioOf(kZiriz2Shell);
    voice.PlayLevelFailConfirm();
    voice.PlayFailOrQuitMusic();
    // Counts losses in a row as seen by this popup; LevelPlayPopupBase::OnShow sets the counter
    // back to 0.
    UserProperty::userContLose.Set(UserProperty::userContLose() + 1);
    // The loss is added before the skip offer refreshes, so that Refresh runs with this failure
    // already counted.
    tilematch::popups::RewardAdsSkipLevel::AddLevelFailed(kZiriz2Shell);
    if (uIRewardAdsSkipLevel) {
        uIRewardAdsSkipLevel->SetDataUIRewardAdsSkiplevel(false);
        uIRewardAdsSkipLevel->Refresh();
    }
    Reveal();
    // The paused level also puts the first level's lesson away while the popup asks.
    GameBroker::PauseGame();
}

// Puts the four buttons away at zero scale, then grows in only those that apply. Hiding them first
// means a button that isn't chosen below stays out of sight.
void LevelFailedPopup::Reveal() {
    for (const Ref<Node>& button : {continueFreeButton, continueAdsButton, tryAgainButton, homeButton}) {
        if (!button) continue;
        button->SetLocalScale(Vec3(0));
        button->SetActive(false);
    }
    const auto scaleIn = [this](const Ref<Node>& button, float delay) {
        tilematch::popups::GrowIn(this, button, timePerTween, delay);
    };
    // The first level goes on for free, with no way home; later ones after an ad, home coming 2 s after it.
    if (IsContinueFree()) return scaleIn(continueFreeButton, 0.5f);
    scaleIn(continueAdsButton, 0.5f);
    // The home button waits for the ad button's delay and tween plus 2 more seconds: with a
    // timePerTween of 0.3 it starts at 2.8 seconds.
    scaleIn(homeButton, 0.5f + timePerTween + 2);
}

// Gate shared by the two continue buttons: the first call sets answered, hides the popup and
// returns true, and later calls return false. Try again and home test the same flag, so a continue
// after either of them is refused too.
bool LevelFailedPopup::Answer() {
    if (std::exchange(answered, true)) return false;
    Tracking::GameTrackingManager::SendButtonClick("continue");
    Hide();
    return true;
}

// addBonusTime is called without a test, so whoever shows the popup must supply that hook.
void LevelFailedPopup::OnContinueClick() {
    if (!Answer()) return;
    hooks.addBonusTime();
    Tracking::GameTrackingManager::SendLevelContinue(-1, "free");
}

// Sends the milestone event before the bonus time is added. countAdContinue is an optional hook:
// when it is empty, the event carries 1 as the count.
void LevelFailedPopup::OnContinueAdsClick() {
    if (!Answer()) return;
    const auto& record = *MatchStreakSaveData::Ins();
    using ::Feature::Streak::StreakGameSession;
    ::Feature::Streak::StreakGameTracking::SendContinueMilestone(
        -1, "", "times_up",
        record.GetMilestoneEntryCount(StreakGameSession::selectedMode, StreakGameSession::currentStreak),
        hooks.countAdContinue ? hooks.countAdContinue() : 1);
    tilematch::streak::AudioOf(kZiriz2Shell).PlayAdsContinueMusic();
    hooks.addBonusTime();
    Tracking::GameTrackingManager::SendLevelContinue(-1, "ads");
}

// The popup stays up until the interstitial's callback has run; answered is set at once, so a
// second tap in the meantime can't start another restart.
void LevelFailedPopup::TryAgainBtnClick() {
    if (std::exchange(answered, true)) return;
    Tracking::GameTrackingManager::SendButtonClick("try_again");
    tilematch::shell::AdsLevelHandler::CheckInterstitialAds(
        kZiriz2Shell, "restart_level",
        {this, [this] {
             if (tilematch::shell::UserDataUpdater* updater = tilematch::shell::UpdaterOf(kZiriz2Shell))
                 updater->UpdateUserData(false, 0);
             // The old play space is cleared before the level is entered again, so the new attempt
             // doesn't start on top of the old one.
             GameBroker::ClearPlaySpace();
             GameBroker::EnterLevel(false, true);
             if (const Ref<MatchSaveData> save = MatchSaveData::Ins()) save->EnterGame();
             Hide();
         }});
}

void LevelFailedPopup::HomeBtnClick() {
    if (std::exchange(answered, true)) return;
    // The interstitial comes first; the level ends once it has closed.
    tilematch::shell::AdsLevelHandler::CheckInterstitialAds(kZiriz2Shell, "lose_level",
                                                            {App, [hooks = hooks] {
                                                                 hooks.quitGame("times_up");
                                                                 Tracking::GameTrackingManager::SendButtonClick("home");
                                                                 Popups::HideAll();
                                                                 // The streak mark is made before the level is
                                                                 // settled, and only during a run.
                                                                 if (InRun()) MarkRunGivenUp();
                                                                 tilematch::popups::SettleGivenUpLevel(kZiriz2Shell);
                                                             }});
}

Ref<LevelEndPopup> LevelEndPopup::Show(LevelEndType type, LevelLoseType loseType,
                                       tilematch::popups::LevelLossHooks hooks) {
    return ShowWithParamsAndMethod<LevelEndPopup>(kZiriz2Shell.Popup("LevelEnd"), zelto::PopupShowMethod::NO_QUEUE,
                                                  type, loseType, std::move(hooks));
}

// Decides which question a quit asks. A streak of 3 outside the daily puzzle gives LoseFortune, as
// there is something to lose; a streak of 0, or a daily puzzle with any streak, gives the plain
// Quit.
LevelEndType LevelEndPopup::QuitForm(bool dailyPuzzle, int fortuneStreak) {
    return dailyPuzzle || fortuneStreak < 1 ? LevelEndType::Quit : LevelEndType::LoseFortune;
}

void LevelEndPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("backButton", backButton);
    f.Optional("homeButton", homeButton);
    f.Optional("continueFreeButton", continueFreeButton);
    f.Optional("continueCoinButton", continueCoinButton);
    f.Optional("continueAdsButton", continueAdsButton);
    f.Optional("uiLevelQuit", uiLevelQuit);
    f.Optional("uiLevelFail", uiLevelFail);
    f.Optional("uiLoseFortune", uiLoseFortune);
    f.Optional("scaleDuration", scaleDuration);
}

// Must run before UpdatePopupData, which chooses the form from levelEndType; levelLoseType then
// steers the buttons, the cash label and the fail count.
void LevelEndPopup::SetParams(LevelEndType type, LevelLoseType loseType, tilematch::popups::LevelLossHooks levelHooks) {
    levelEndType = type;
    levelLoseType = loseType;
    hooks = std::move(levelHooks);
}

void LevelEndPopup::OnCreate() {
    BasePopup::OnCreate();
    continueLoseFlow = 1;
}

void LevelEndPopup::OnShow() {
    BasePopup::OnShow();
    Tracking::GameTrackingManager::SendShowPopup("level_end");
    tilematch::streak::StreakAudio& voice = tilematch::streak::AudioOf(kZiriz2Shell);
    voice.PlayLevelQuitConfirm();
    voice.PlayFailOrQuitMusic();
    Cash::Subscribe(this, &LevelEndPopup::RefreshCashLabel);
    // Read before UpdatePopupData, because the form it fills may call StartFailButtonAnimation,
    // which tests progressState.
    progressState = CodeUtility::GetCurrentLoseProgressState();
    UpdatePopupData();
}

void LevelEndPopup::OnHide() {
    BasePopup::OnHide();
    Cash::Unsubscribe(this, &LevelEndPopup::RefreshCashLabel);
    // Stops a reveal still in progress, so that its later steps don't bring buttons up on a hidden
    // popup.
    failReveal.Kill();
}

// Rebuilds the popup in a fixed order: old handlers off, default handlers on, buttons hidden, then
// one form filled. The form comes last because its SetData shows the buttons it needs and may
// replace the default quit on back and home.
void LevelEndPopup::UpdatePopupData() {
    // Without this, showing the same popup again would add each handler a second time.
    ResetButtonData();
    for (const Ref<Button>& button : {backButton, homeButton}) {
        if (button) button->onClick.Add(this, &LevelEndPopup::QuitFlow);
    }
    if (continueCoinButton) continueCoinButton->onClick.Add(this, &LevelEndPopup::ContinueCashClick);
    if (continueFreeButton) continueFreeButton->onClick.Add(this, &LevelEndPopup::ContinueClick);
    // Bound to the reward and not to the click, so the level goes on only once the ad has paid
    // out.
    if (continueAdsButton) continueAdsButton->onAdsRewarded.Add(this, &LevelEndPopup::ContinueClick);
    ResetPopupData();
    if (levelEndType == LevelEndType::LoseFortune && uiLoseFortune) {
        uiLoseFortune->GetNode().SetActive(true);
        uiLoseFortune->SetData(*this);
    } else if (levelEndType == LevelEndType::Fail && uiLevelFail) {
        uiLevelFail->GetNode().SetActive(true);
        uiLevelFail->SetData(*this);
    } else if (uiLevelQuit) {
        uiLevelQuit->GetNode().SetActive(true);
        uiLevelQuit->SetData(*this);
    }
}

// Hides the buttons that the forms share, so each form has to switch on the ones it wants.
void LevelEndPopup::ResetPopupData() {
    for (Button* button : {backButton.Get(), homeButton.Get(), continueFreeButton.Get(), continueCoinButton.Get()}) {
        if (button) button->GetNode().SetActive(false);
    }
    if (continueAdsButton) continueAdsButton->GetNode().SetActive(false);
    if (uiLevelQuit) uiLevelQuit->GetNode().SetActive(false);
    if (uiLevelFail) uiLevelFail->GetNode().SetActive(false);
}

void LevelEndPopup::ResetButtonData() {
    for (Button* button : {backButton.Get(), homeButton.Get(), continueFreeButton.Get(), continueCoinButton.Get()}) {
        if (button) button->onClick.Clear();
    }
    if (continueAdsButton) {
        // The ad button's handlers are removed by owner instead of cleared, which leaves handlers
        // added by others in place.
        continueAdsButton->onAdsRewarded.Remove(Owner(this));
        continueAdsButton->onAdsCanceled.Remove(Owner(this));
    }
}

bool LevelEndPopup::IsVip() {
    return UserProperty::Vip() > 0;
}

// The price is 50 for each unit of timeUpCost, so a configured 2 costs 100; without a config the
// result is 0.
int64_t LevelEndPopup::CashContinueCost() {
    const Ref<MatchGameConfig> config = MatchGameConfig::Ins();
    return 50 * static_cast<int64_t>(config ? config->timeUpCost : 0);
}

// Brings in the continue buttons of a lost level in two steps. Starting again kills the earlier
// sequence, so two reveals never overlap.
void LevelEndPopup::StartFailButtonAnimation() {
    failReveal.Kill();
    // In any other progress state no continue button is revealed, which leaves the player only the
    // buttons the form has already shown.
    if (progressState != tilematch::shell::ProgressState::NORMAL) return;
    // A VIP goes on for free and others by ad. The pointer may be null if that button is missing;
    // SimpleActiveAndScale then does nothing and the sequence carries on.
    Node* goOn = IsVip() ? (continueFreeButton ? &continueFreeButton->GetNode() : nullptr)
                         : (continueAdsButton ? &continueAdsButton->GetNode() : nullptr);
    // The first button comes at 0.5 seconds and the coin button, if it applies, at 1.5. Unscaled
    // timing keeps the reveal moving when game time is slowed or stopped.
    failReveal = Tween::Sequence(this)
                     .ThenWait(0.5f)
                     .ThenCall(this, [this, goOn] { SimpleActiveAndScale(goOn); })
                     .ThenWait(1)
                     .ThenCall(this,
                               [this] {
                                   if (continueLoseFlow == 0 && continueCoinButton) {
                                       SimpleActiveAndScale(&continueCoinButton->GetNode());
                                       // Has to follow the activation, since RefreshCashLabel
                                       // returns early while the button is inactive.
                                       RefreshCashLabel();
                                   }
                               })
                     .Unscaled();
}

// Serves both the free button and the rewarded ad, neither of which costs anything here; the coin
// button has its own handler.
void LevelEndPopup::ContinueClick() {
    if (std::exchange(answered, true)) return;
    Tracking::GameTrackingManager::SendButtonClick("continue");
    Popups::HideAll();
    hooks.addBonusTime();
}

void LevelEndPopup::ContinueCashClick() {
    // Only tested here and set further down, after the price check. With a cost of 100 and 80 Cash
    // the tap returns with answered still false, so the player can choose another button.
    if (answered) return;
    Tracking::GameTrackingManager::SendButtonClick("continue");
    const int64_t cost = CashContinueCost();
    // Short of Cash the pair mode has no coin shop to send the player to: the popup stays.
    if (Cash::Value() < static_cast<double>(cost)) return;
    // Set before the Cash is taken, so a second tap can't pay twice.
    answered = true;
    Cash::AddValue(-static_cast<double>(cost), "continue", std::string(kZiriz2Shell.word), true);
    Popups::HideAll();
    hooks.addBonusTime();
}

// Runs on each Cash change while the popup is shown, and once when the coin button appears. It
// leaves the label alone while that button is inactive or when the level wasn't lost.
void LevelEndPopup::RefreshCashLabel() {
    if (!continueCoinButton || !continueCoinButton->GetNode().IsActiveSelf() || levelLoseType == LevelLoseType::None) {
        return;
    }
    const Ref<Label> label = continueCoinButton->GetNode().GetInChildren<Label>();
    if (!label) return;
    const int64_t cost = CashContinueCost();
    label->SetText(GroupThousands(cost));
    // Having exactly the price counts as enough: 100 Cash against a cost of 100 stays white, 99
    // turns red.
    label->SetColor(Cash::Value() >= static_cast<double>(cost) ? Color::White() : Color(1, 0, 0, 1));
}

// The scale is set to zero before the node is activated, so it doesn't flash at full size before
// growing to 1 over scaleDuration.
void LevelEndPopup::SimpleActiveAndScale(const Ref<Node>& node) {
    if (!node) return;
    node->SetLocalScale(Vec3(0));
    node->SetActive(true);
    Tween::Scale(node, 1, scaleDuration).Unscaled();
}

// Gives the level up in three stages: the popups close and the quit hook runs at once, settling
// waits for the interstitial's callback, and the tracking, fortune reset and clearing wait for the
// settling's callback.
void LevelEndPopup::QuitFlow() {
    if (std::exchange(answered, true)) return;
    Popups::HideAll();
    hooks.quitGame("quit");
    // Outside a run there is no run to mark; the rest of the quit's bookkeeping is the same.
    if (InRun()) MarkRunGivenUp();
    // Both flags are copied into locals, and the callbacks belong to App, so the later stages need
    // nothing from this popup once it has been hidden.
    const bool dailyPuzzle = Match3::ShellServices::Ins().DPMode();
    // Only a quit from a level that wasn't lost adds a failure to the skip offer here; one with a
    // lose type, such as TimeUp, adds none.
    const bool countsFail = levelLoseType == LevelLoseType::None;
    tilematch::shell::AdsLevelHandler::CheckInterstitialAds(
        kZiriz2Shell, "quit_level",
        {App, [dailyPuzzle, countsFail] {
             tilematch::popups::SettleGivenUpLevel(
                 kZiriz2Shell, {App, [dailyPuzzle, countsFail] {
                                    Tracking::GameTrackingManager::SendButtonClick("home");
                                    // A daily puzzle doesn't touch the fortune path, which matches
                                    // QuitForm never warning about it there.
                                    if (!dailyPuzzle) Feature::FortunePath::FortunePathManager::ResetWhenLose();
                                    zelto::tracking::TrackingManager::SendEvent("give_up");
                                    GameBroker::ClearPlaySpace();
                                    Tracking::GameTrackingManager::SendLevelEnd(-1, false, "give_up");
                                    if (countsFail) tilematch::popups::RewardAdsSkipLevel::AddLevelFailed(kZiriz2Shell);
                                }});
         }});
}

void UILevelQuit::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("levelEndPopup", levelEndPopup);
}

// Home keeps the QuitFlow bound by UpdatePopupData, while back is turned into a plain close that
// returns to the level.
void UILevelQuit::SetData(LevelEndPopup& popup) {
    if (!levelEndPopup) levelEndPopup = &popup;
    if (popup.homeButton) popup.SimpleActiveAndScale(&popup.homeButton->GetNode());
    if (popup.backButton) {
        popup.backButton->GetNode().SetActive(true);
        // Clearing is what makes back harmless to the level: with the default handler still bound,
        // closing the popup would also quit.
        popup.backButton->onClick.Clear();
        popup.backButton->onClick.Add(&popup, [&popup] { popup.Hide(); });
    }
}

void UILevelFail::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("levelEndPopup", levelEndPopup);
}

void UILevelFail::SetData(LevelEndPopup& popup) {
    if (!levelEndPopup) levelEndPopup = &popup;
    // Back keeps the quit the popup bound it to.
    if (popup.backButton) popup.backButton->GetNode().SetActive(true);
    // Reveals the ways to continue after the back button is already available, so quitting never
    // has to wait for them.
    popup.StartFailButtonAnimation();
}

void UILoseFortune::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("levelEndPopup", levelEndPopup);
}

// Warns that the fortune streak is at stake. Home leads on to a second question through HomeAction
// instead of quitting, and the buttons' default QuitFlow is cleared for that reason.
void UILoseFortune::SetData(LevelEndPopup& popup) {
    if (!levelEndPopup) levelEndPopup = &popup;
    if (popup.homeButton) {
        popup.SimpleActiveAndScale(&popup.homeButton->GetNode());
        popup.homeButton->onClick.Clear();
        popup.homeButton->onClick.Add(this, &UILoseFortune::HomeAction);
    }
    if (popup.backButton) {
        popup.backButton->GetNode().SetActive(true);
        popup.backButton->onClick.Clear();
        // After a time loss there is no level to return to, so back asks the second question as
        // home does; otherwise it just closes the warning.
        if (popup.levelLoseType == LevelLoseType::TimeUp) {
            popup.backButton->onClick.Add(this, &UILoseFortune::HomeAction);
        } else {
            popup.backButton->onClick.Add(&popup, [&popup] { popup.Hide(); });
        }
    }
    // Only a level lost by time offers its continue buttons here; a voluntary quit can simply go
    // back.
    if (popup.levelLoseType == LevelLoseType::TimeUp) popup.StartFailButtonAnimation();
}

// Replaces the warning with the next form, passing on the same lose type and hooks, so the level
// itself is untouched until that popup is answered.
void UILoseFortune::HomeAction() {
    if (!levelEndPopup) return;
    // The local reference keeps the warning popup alive through the Show call, after which it is
    // hidden.
    const Ref<LevelEndPopup> warning = levelEndPopup;
    // A level lost by time is asked again in its fail form, any other in the plain quit.
    const LevelEndType next = warning->levelLoseType == LevelLoseType::TimeUp ? LevelEndType::Fail : LevelEndType::Quit;
    LevelEndPopup::Show(next, warning->levelLoseType, warning->hooks);
    warning->Hide();
}

} // namespace Ziriz2
