/*
 * Carries a lost or abandoned level from its popup to the outcome: play goes on, or the level is
 * settled as given up. The level's hooks come in with the show, OnShow lets the buttons appear in
 * steps, and a click sets the one-way `answered` flag before it runs a hook. A continue ends in
 * the hook that fits the loss, an emptied box or added time. In the loss and quit popups a give-up
 * first runs the quit hook, hides the popups and marks a run for reset; the settlement waits in
 * the interstitial's callback. The combined popup goes straight to the main view instead.
 */
#include "games/tilematch/popups/LevelLossPopups.h"

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakGameTracking.h"
#include "app/features/streak/StreakPopup.h"
#include "app/features/tracking/MatchTracking.h"
#include "app/shell/ads/widgets/UIPopupNativeAds.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Popups.h"
#include "framework/ads/Ads.h"
#include "framework/ads/config/AdsConfig.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/popups/SkipLevelAds.h"
#include "games/tilematch/shell/AdsLevelHandler.h"
#include "games/tilematch/shell/Home.h"
#include "games/tilematch/shell/MatchLoadingPopup.h"
#include "games/tilematch/shell/MatchMainView.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"
#include "games/tilematch/shop/WeeklyShop.h"
#include "games/tilematch/streak/StreakAudioController.h"
#include "games/tilematch/streak/StreakManager.h"
#include "games/tilematch/tutorial/TutorialController.h"

namespace Match3 {

REGISTER_CLASS(TimeUpPopup);
REGISTER_CLASS(OutOfBoxPopup);
REGISTER_CLASS(LevelQuitPopup);
REGISTER_CLASS(LevelFailedPopup);

Ref<LevelFailedPopup> LevelFailedPopup::Show(bool isOutBox, tilematch::popups::LevelLossHooks hooks) {
    // `instance` is set for as long as the popup has not begun to hide, so a second loss reaches
    // the popup already up; the hooks of the first call stay in force.
    if (instance) {
        instance->SetOutBox(isOutBox);
        return instance;
    }
    instance = ShowWithParamsAndMethod<LevelFailedPopup>("Match3_LevelFailed", zelto::PopupShowMethod::NO_QUEUE,
                                                         isOutBox, std::move(hooks));
    return instance;
}

void LevelFailedPopup::OnWillHide() {
    LevelFailedPopupBase::OnWillHide();
    // Cleared only when it still points here, so that a popup hiding late can't wipe the reference
    // to a newer one.
    if (instance.Get() == this) instance = nullptr;
}

Ref<LevelQuitPopup> LevelQuitPopup::Show(bool toHome, bool levelFailed, tilematch::popups::LevelLossHooks hooks) {
    return ShowWithParamsAndMethod<LevelQuitPopup>("Match3_LevelQuit", zelto::PopupShowMethod::NO_QUEUE, toHome,
                                                   levelFailed, std::move(hooks));
}

Ref<TimeUpPopup> TimeUpPopup::Show(tilematch::popups::LevelLossHooks hooks) {
    return ShowWithParamsAndMethod<TimeUpPopup>("Match3_TimeUp", zelto::PopupShowMethod::QUEUE, std::move(hooks));
}

Ref<OutOfBoxPopup> OutOfBoxPopup::Show(tilematch::popups::LevelLossHooks hooks) {
    return ShowWithParamsAndMethod<OutOfBoxPopup>("Match3_OutOfBox", zelto::PopupShowMethod::QUEUE, std::move(hooks));
}

} // namespace Match3

namespace tilematch::popups {

using Feature::Streak::StreakGameSession;

// Switches the button on at scale zero and shuts its canvas group, then tweens it to full size. A
// null button is skipped, so callers can pass optional references unchecked.
void GrowIn(Owner owner, const Ref<Node>& button, float seconds, float delay) {
    if (!button) return;
    button->SetActive(true);
    button->SetLocalScale(Vec3(0));
    // Its own group, so that the button is not greyed as a disabled one is.
    const Ref<CanvasGroup> group = button->GetOrAdd<CanvasGroup>();
    group->interactable = false;
    // The unscaled tween doesn't follow the game's time scale. Its end hook is what makes the
    // button pressable, so dropping the hook would leave a full-sized button that takes no tap.
    Tween::Scale(button, 1, seconds).Delay(delay).Unscaled().OnKill(owner, [group] {
        if (group) group->interactable = true;
    });
}
using Match3::GameTrackingManager;
using Match3::Match3GameConfig;

namespace {

// A tutorial step left open would hold its hand over the ladder that follows.
void CloseTutorialStep() {
    // Ins() may give nothing when no tutorial is present, and then there is no step to close.
    if (const Ref<Match3::Tutorial::TutorialController> tutorial = Match3::Tutorial::TutorialController::Ins()) {
        tutorial->NotifyCloseStep();
    }
}

} // namespace

// Has to run before Update can fade, since the press count comes from these handlers and the
// delayed ad tween needs `owner`. The lambdas hold a bare `this`, so the peek must live as long as
// its owner; as a member of the popup it does. Without an overlay the count stays 0 and no fade
// starts.
void PopupPeek::Bind(Owner popup) {
    owner = popup;
    if (!overlay) return;
    overlay->onPointerDown.Add(owner, [this] { ++pressCount; });
    // Clamped at zero because Update tests for above zero and for exactly zero: at -1 neither
    // branch would run, and the next press would only bring the count back to 0.
    overlay->onPointerUp.Add(owner, [this] { pressCount = std::max(pressCount - 1, 0); });
}

// Moves the alpha one step per frame, by Time::Delta() of the full range: from 1 with a delta of
// 0.25 it goes to 0.75. A fully faded popup still held, or a whole one left alone, matches neither
// branch, so no callback runs.
void PopupPeek::Update(const std::function<void()>& onFade, const std::function<void()>& onBack) {
    if (!canvasPopup) return;
    const float alpha = canvasPopup->GetColor().a;
    if (pressCount > 0 && alpha > 0) {
        // Alpha is exactly 1 only on the first frame of a fade from the whole popup, so the ad is
        // switched off once and not on each frame.
        if (alpha == 1 && uiPopupNativeAds) uiPopupNativeAds->SetAds(false);
        canvasPopup->SetColor(Color::White().WithAlpha(std::max(alpha - Time::Delta(), 0.0f)));
        if (onFade) onFade();
    } else if (pressCount == 0 && alpha < 1) {
        // The clamp to exactly 1 matters: the test below and the one that starts the next fade
        // both compare with 1.
        const float back = std::min(alpha + Time::Delta(), 1.0f);
        canvasPopup->SetColor(Color::White().WithAlpha(back));
        if (back == 1 && uiPopupNativeAds) {
            // The lambda keeps its own reference to the ad and doesn't reach through `this`; the
            // tween is tied to the popup by `owner`.
            Tween::Delay(owner, 0.1f, [ads = uiPopupNativeAds] {
                if (ads) ads->SetAds(true);
            }).Unscaled();
        }
        if (onBack) onBack();
    }
}

void LevelLossPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    // The peek's three references are registered under their bare names, as if they were the
    // popup's own fields.
    f.Optional("canvasPopup", peek.canvasPopup);
    f.Optional("overlay", peek.overlay);
    f.Optional("uiPopupNativeAds", peek.uiPopupNativeAds);
    f.Optional("continueAds", continueAds);
    f.Optional("continueNoAds", continueNoAds);
    f.Optional("continueCash", continueCash);
    f.Optional("continueBooster", continueBooster);
    f.Optional("giveupButton", giveupButton);
    f.Optional("costText", costText);
    f.Optional("boosterCost", boosterCost);
    f.Optional("timePerTween", timePerTween);
    f.Action("ContinueAdsBtnClick", &LevelLossPopup::ContinueAdsBtnClick);
    f.Action("ContinueNoAdsBtnClick", &LevelLossPopup::ContinueNoAdsBtnClick);
    f.Action("ContinueCoinBtnClick", &LevelLossPopup::ContinueCoinBtnClick);
    f.Action("ContinueBoosterClick", &LevelLossPopup::ContinueBoosterClick);
    f.Action("GiveUpBtnClick", &LevelLossPopup::GiveUpBtnClick);
}

void LevelLossPopup::OnStart() {
    peek.Bind(this);
}

void LevelLossPopup::OnUpdate() {
    // The level's native ads give way while the board shows through.
    peek.Update([] { Match3::GameBroker::Notify("HideNativeAds"); },
                [] { Match3::GameBroker::Notify("ShowNativeAds"); });
}

// A popup without a canvas group can't fade, so it reports itself as fully visible.
float LevelLossPopup::PopupAlpha() const {
    return peek.canvasPopup ? peek.canvasPopup->GetColor().a : 1;
}

void LevelLossPopup::SetParams(LevelLossHooks levelHooks) {
    hooks = std::move(levelHooks);
}

// The threshold is exclusive: with a value of 5, level 4 continues free and level 5 is the first
// to be offered the ad.
bool LevelLossPopup::IsContinueFree() {
    const int level =
        zelto::RemoteConfig::GetInt("rewarded_ads_show_level", zelto::ads::Ads::Config().rewardedAds.showAtLevel);
    return UserProperty::Match3Level() < level;
}

// A cost of 0 turns the booster continue off and doesn't make it free: the first test passes with
// any stock, the second fails. With a cost of 3, a stock of 3 is enough.
bool LevelLossPopup::CanPayBoosters() {
    return ThrowOut::Value() >= Match3GameConfig::Ins()->throwOutCost && Match3GameConfig::Ins()->throwOutCost > 0;
}

int LevelLossPopup::CashPrice() const {
    return outOfBox ? Match3GameConfig::Ins()->outOfBoxCost : Match3GameConfig::Ins()->timeUpCost;
}

void LevelLossPopup::OnShow() {
    BasePopup::OnShow();
    // The level stands paused under the popup until a continue takes it up again.
    Match3::GameBroker::PauseGame();
    tilematch::shell::PlayEffect(kMatch3Shell.soundDatabase, "lose");
    streak::StreakAudio& voice = streak::AudioOf(kMatch3Shell);
    voice.PlayLevelFailConfirm();
    voice.PlayFailOrQuitMusic();
    // Counted at the show, before any answer, so a loss that is then continued counts too.
    UserProperty::userContLose.Set(UserProperty::userContLose() + 1);
    RewardAdsSkipLevel::AddLevelFailed(kMatch3Shell);
    if (costText) costText->SetText(std::to_string(CashPrice()));
    if (outOfBox && boosterCost) boosterCost->SetText(std::to_string(Match3GameConfig::Ins()->throwOutCost));
    Reveal();
}

// Hides the five buttons first, since the layout may have them on, then grows in the ones on
// offer. With `timePerTween` at 0.2 the ad continue starts at 0.5 s and the give-up at 2.7 s. At a
// free level the return leaves continueNoAds as the one button shown.
void LevelLossPopup::Reveal() {
    for (const Ref<Node>& button : {continueAds, continueNoAds, continueCash, continueBooster, giveupButton}) {
        if (button) button->SetActive(false);
    }
    const auto scaleIn = [this](const Ref<Node>& button, float delay) { GrowIn(this, button, timePerTween, delay); };
    if (IsContinueFree()) return scaleIn(continueNoAds, 0.5f);
    scaleIn(continueAds, 0.5f);
    scaleIn(giveupButton, 2.5f + timePerTween);
}

// exchange reads and sets the flag in one step, so the first caller gets true and later ones
// false. Checks that may refuse a click belong before this call, as it can't be undone.
bool LevelLossPopup::Answer() {
    if (std::exchange(answered, true)) return false;
    Hide();
    return true;
}

// Shared end of the four continues, run after the answer is taken and any price paid. The loss
// kind fixed at construction picks the hook, so the matching one must be set.
void LevelLossPopup::GoOn(std::string_view itemUsed, bool afterAd) {
    if (afterAd || itemUsed == "free") streak::AudioOf(kMatch3Shell).PlayAdsContinueMusic();
    if (outOfBox) {
        hooks.cleanBox();
    } else {
        hooks.addBonusTime();
    }
    // Only an ad continue reports a milestone and raises the level's ad count; without that hook
    // the count is sent as 1.
    if (afterAd) {
        const auto& record = *Match3::Match3StreakSaveData::Ins();
        Feature::Streak::StreakGameTracking::SendContinueMilestone(
            -1, "", LoseCause(),
            record.GetMilestoneEntryCount(StreakGameSession::selectedMode, StreakGameSession::currentStreak),
            hooks.countAdContinue ? hooks.countAdContinue() : 1);
    }
    GameTrackingManager::SendLevelContinue(-1, itemUsed);
}

void LevelLossPopup::ContinueAdsBtnClick() {
    if (Answer()) GoOn("ads", true);
}

void LevelLossPopup::ContinueNoAdsBtnClick() {
    if (Answer()) GoOn("free", false);
}

void LevelLossPopup::ContinueCoinBtnClick() {
    const int price = CashPrice();
    // The price is tested first, so that a click without enough Cash leaves the popup open and
    // unanswered. Answer() then guards the payment: a second click can't take the price twice.
    if (Cash::Value() < price || !Answer()) return;
    Cash::AddValue(-price, "continue", std::string(kMatch3Shell.word), true);
    GoOn("cash", false);
}

void LevelLossPopup::ContinueBoosterClick() {
    // The stock pays, as Cash does for its continue.
    if (!outOfBox || !CanPayBoosters() || !Answer()) return;
    // The cost is read from the config again here; CanPayBoosters has just checked the stock
    // against the same value.
    ThrowOut::AddValue(-Match3GameConfig::Ins()->throwOutCost, {}, {}, true);
    GoOn("booster", false);
}

void LevelLossPopup::GiveUpBtnClick() {
    // Sets the flag itself and doesn't use Answer(), because HideAll below takes this popup down
    // with the others.
    if (std::exchange(answered, true)) return;
    // A loss given up counts once more toward the skip's offer than one continued.
    RewardAdsSkipLevel::AddLevelFailed(kMatch3Shell);
    hooks.quitGame(LoseCause());
    zelto::tracking::TrackingManager::SendEvent("give_up");
    CloseTutorialStep();
    Popups::HideAll();
    // Set before the interstitial, so the mark is already in place while the ad plays and the
    // ladder has yet to settle the run.
    if (InRun()) Match3::Match3StreakSaveData::Ins()->SetCachedResetStreak(true);
    shell::AdsLevelHandler::CheckInterstitialAds(kMatch3Shell, "quit_level",
                                                 {App, [] { SettleGivenUpLevel(kMatch3Shell); }});
}

void LevelFailedPopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("continueAdsButton", continueAdsButton);
    f.Optional("continueFreeButton", continueFreeButton);
    f.Optional("continueCoinButton", continueCoinButton);
    f.Optional("continueBoosterButton", continueBoosterButton);
    f.Optional("homeButton", homeButton);
    f.Optional("continueGold", continueGold);
    f.Optional("timePerTween", timePerTween);
    f.Action("ContinueAdsBtnClick", &LevelFailedPopupBase::ContinueAdsBtnClick);
    f.Action("ContinueNoAdsBtnClick", &LevelFailedPopupBase::ContinueNoAdsBtnClick);
    f.Action("ContinueCoinBtnClick", &LevelFailedPopupBase::ContinueCoinBtnClick);
    f.Action("ContinueBooster", &LevelFailedPopupBase::ContinueBooster);
    f.Action("HomeBtnClick", &LevelFailedPopupBase::HomeBtnClick);
}

void LevelFailedPopupBase::SetParams(bool outBox, LevelLossHooks levelHooks) {
    isOutBox = outBox;
    hooks = std::move(levelHooks);
}

int LevelFailedPopupBase::Price() const {
    return isOutBox ? Match3GameConfig::Ins()->outOfBoxCost : Match3GameConfig::Ins()->timeUpCost;
}

void LevelFailedPopupBase::OnEnable() {
    BasePopup::OnEnable();
    // Both stocks can change while the popup is up, for example through the coin shop it opens.
    // The price colour and the booster button follow through these subscriptions, which OnDisable
    // must undo in matching pairs.
    Cash::Subscribe(this, &LevelFailedPopupBase::ShowCashPrice);
    ThrowOut::Subscribe(this, &LevelFailedPopupBase::OnBoostersChanged);
}

void LevelFailedPopupBase::OnDisable() {
    Cash::Unsubscribe(this, &LevelFailedPopupBase::ShowCashPrice);
    ThrowOut::Unsubscribe(this, &LevelFailedPopupBase::OnBoostersChanged);
}

void LevelFailedPopupBase::ShowCashPrice() {
    if (!continueGold) return;
    continueGold->SetText(std::to_string(Price()));
    // White from the exact price up, red below: at a price of 100, 100 Cash shows white and 99
    // red.
    continueGold->SetColor(Cash::Value() >= Price() ? Color::White() : Color(1, 0, 0, 1));
}

// Works in one direction: it puts the booster button in the Cash button's place and never swaps
// back. The scale is set outright because OnShow may have left this button off and never grown it.
// Once answered, the buttons stay as they are.
void LevelFailedPopupBase::OnBoostersChanged() {
    // Boosters got meanwhile pay for the full tray in place of Cash.
    if (!isOutBox || !LevelLossPopup::CanPayBoosters() || answered) return;
    if (continueBoosterButton) {
        continueBoosterButton->SetActive(true);
        continueBoosterButton->SetLocalScale(Vec3(1));
    }
    if (continueCoinButton) continueCoinButton->SetActive(false);
}

void LevelFailedPopupBase::OnShow() {
    BasePopup::OnShow();
    ShowCashPrice();
    for (const Ref<Node>& button :
         {continueAdsButton, continueFreeButton, continueCoinButton, continueBoosterButton, homeButton}) {
        if (button) button->SetActive(false);
    }
    // With `timePerTween` at 0.2 the free or ad continue starts at once, the paid one at 1.2 s and
    // home at 1.4 s. Just one of the booster and Cash buttons is grown in.
    const auto scaleIn = [this](const Ref<Node>& button, float delay) { GrowIn(this, button, timePerTween, delay); };
    scaleIn(LevelLossPopup::IsContinueFree() ? continueFreeButton : continueAdsButton, 0);
    // The booster continue only for the boosters the player holds.
    const bool boosters = isOutBox && LevelLossPopup::CanPayBoosters();
    scaleIn(boosters ? continueBoosterButton : continueCoinButton, timePerTween + 1);
    scaleIn(homeButton, 2 * timePerTween + 1);
}

// Unlike the loss popup's own Answer, this hides all popups, not just this one.
bool LevelFailedPopupBase::Answer() {
    if (std::exchange(answered, true)) return false;
    Popups::HideAll();
    return true;
}

void LevelFailedPopupBase::GoOn(std::string_view itemUsed) {
    GameTrackingManager::SendLevelContinue(-1, itemUsed);
    if (isOutBox) {
        hooks.cleanBox();
    } else {
        hooks.addBonusTime();
    }
}

void LevelFailedPopupBase::ContinueAdsBtnClick() {
    if (Answer()) GoOn("ads");
}

void LevelFailedPopupBase::ContinueNoAdsBtnClick() {
    if (Answer()) GoOn("free");
}

void LevelFailedPopupBase::ContinueCoinBtnClick() {
    // Tested apart from Answer(), because a click short of Cash must leave the popup answerable
    // after the shop.
    if (answered) return;
    // Short of Cash, the coin shop opens over the popup, which stays.
    if (Cash::Value() < Price()) {
        Match3::ShopCoinPopup::Show(true);
        return;
    }
    Answer();
    Cash::AddValue(-Price(), "continue", std::string(kMatch3Shell.word), true);
    GoOn("cash");
}

void LevelFailedPopupBase::ContinueBooster() {
    // Paid from the stock, as Cash pays for its continue.
    if (answered || !isOutBox || !LevelLossPopup::CanPayBoosters()) return;
    ThrowOut::AddValue(-Match3GameConfig::Ins()->throwOutCost, {}, {}, true);
    Answer();
    GameTrackingManager::SendLevelContinue(-1, "booster");
    hooks.cleanBox();
}

// Quits with an empty cause and goes home directly, with no fail ladder and no reset mark on the
// run.
void LevelFailedPopupBase::HomeBtnClick() {
    if (answered) return;
    answered = true;
    hooks.quitGame("");
    zelto::tracking::TrackingManager::SendEvent("give_up");
    Popups::HideAll();
    // The end interstitial plays over the way home, which does not wait for it.
    Match3::CustomAdsManager::ShowInterstitialAds("end", {});
    // The updater can be missing for the mode; the way home goes on without it.
    if (shell::UserDataUpdater* updater = shell::UpdaterOf(kMatch3Shell)) updater->SetAnimAction(0.2f);
    shell::MatchLoadingPopup::Show(kMatch3Shell, 5, {});
    shell::MatchMainView::Show();
}

// `mode` is captured by reference and read only when the ladder calls back, so it must outlive
// this call. `afterClaim` is copied into the lambda and runs after the claim, also when the mode
// has no streak manager.
void ShowFailLadder(const ShellMode& mode, Callback<> afterClaim) {
    Feature::Streak::StreakPopup::ShowFailStreak(
        {App,
         [&mode, afterClaim] {
             if (streak::StreakManagerBase* manager = streak::ManagerOf(mode)) {
                 manager->ClaimCurrentThreshold(true);
             }
             afterClaim();
         }},
        {});
}

bool InRun() {
    return StreakGameSession::selectedMode != StreakGameSession::NoChallenge;
}

// The run is looked up when this is called, which for the popups here is after the interstitial.
// In a run the early return leaves `afterClaim` to the ladder and skips BackToHome; outside one,
// `afterClaim` runs before the player is sent home.
void SettleGivenUpLevel(const ShellMode& mode, Callback<> afterClaim) {
    if (InRun()) return ShowFailLadder(mode, std::move(afterClaim));
    afterClaim();
    shell::Home::BackToHome(mode);
}

void LevelQuitPopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("healthIcon", healthIcon);
    f.Optional("healthProtectIcon", healthProtectIcon);
    f.Optional("messText", messText);
    f.Action("HomeBtnClick", &LevelQuitPopupBase::HomeBtnClick);
}

void LevelQuitPopupBase::SetParams(bool toHome, bool failed, LevelLossHooks levelHooks) {
    returnToHome = toHome;
    levelFailed = failed;
    hooks = std::move(levelHooks);
}

void LevelQuitPopupBase::OnShow() {
    BasePopup::OnShow();
    streak::StreakAudio& voice = streak::AudioOf(kMatch3Shell);
    voice.PlayLevelQuitConfirm();
    voice.PlayFailOrQuitMusic();
    // Protection counts only while time is left: at 0 seconds the plain health icon and the
    // message show, above 0 the protected icon alone.
    const bool protectedLives = Match3::Match3SaveData::Ins()->healthProtectTime.DiffSeconds() > 0;
    if (messText) messText->SetActive(!protectedLives);
    if (healthProtectIcon) healthProtectIcon->SetActive(protectedLives);
    if (healthIcon) healthIcon->SetActive(!protectedLives);
}

void LevelQuitPopupBase::HomeBtnClick() {
    if (std::exchange(answered, true)) return;
    // Counted on the confirmed quit and not at the show, so opening this popup and staying adds
    // nothing.
    RewardAdsSkipLevel::AddLevelFailed(kMatch3Shell);
    CloseTutorialStep();
    hooks.quitGame("quit");
    Popups::HideAll();
    if (InRun()) Match3::Match3StreakSaveData::Ins()->SetCachedResetStreak(true);
    shell::AdsLevelHandler::CheckInterstitialAds(
        kMatch3Shell, "quit_level", {App, [] {
                                         // The inner callback holds the final reports and the
                                         // clearing of the play space, so they wait for the ad
                                         // and, in a run, for the ladder's claim. Moving them out
                                         // would clear the board and report the level's end before
                                         // the run is settled.
                                         SettleGivenUpLevel(
                                             kMatch3Shell, {App, [] {
                                                                GameTrackingManager::SendButtonClick("home");
                                                                zelto::tracking::TrackingManager::SendEvent("give_up");
                                                                GameEventBus::Send("ClearPlaySpace");
                                                                GameTrackingManager::SendLevelEnd(-1, false, "give_up");
                                                            }});
                                     }});
}

} // namespace tilematch::popups
