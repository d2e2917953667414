/*
 * Turns level events into changes on the screen: texts, clock, touch mask, ad slot and sliding
 * frames. OnEnable subscribes to the broker's scopes, PreEnterLevel prepares a level and hooks
 * Play to the start button, and Play then starts the clock, boost, level and tutorial together.
 * EndGame stops the clock and boost and reports how long the level took. levelTime carries the
 * starting seconds from PreEnterLevel to Play, and isAdsHiding remembers who hid the ad slot. The
 * win logo is a separate chain: Show arms it, WinLogoShowComplete runs the streak and interstitial
 * steps, and a tap on the button hands control back through the stored callback.
 */
#include "games/tilematch/screens/InGameView.h"

#include <cmath>

#include <fmt/format.h>

#include "app/features/streak/StreakMoneyTierView.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/text/Strings.h"
#include "engine/motion/Animator.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Popups.h"
#include "framework/core/texts/ClockText.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/boosters/BoosterButtons.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/effects/Butterfly.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/screens/UITimer.h"
#include "games/tilematch/tutorial/TutorialController.h"

namespace Match3 {

REGISTER_CLASS(InGameView);
REGISTER_CLASS(UIWinLogoAnimation);

namespace {

// Falls back to a default-built config when no instance exists, so callers can read defaults such
// as bonusTime without a null test. The fallback is built once and then shared.
const Match3GameConfig& Config() {
    static const Match3GameConfig fallback;
    const Match3GameConfig* config = Match3GameConfig::Ins();
    return config ? *config : fallback;
}

} // namespace

// The quoted names are the keys these fields are bound by, so they have to agree with the scene
// data even if a member is renamed. The timer is the one required field; the methods below test
// the optional nodes before calling on them.
void InGameView::Describe(Fields& f) {
    zelto::BaseView::Describe(f);
    f.Optional("levelText", levelText);
    f.Optional("interactMask", interactMask);
    f.Required("timeControl", timeControl);
    f.Optional("starTMP", starTMP);
    f.Optional("starBoostTMP", starBoostTMP);
    f.Optional("topFrame", topFrame);
    f.Optional("bottomFrame", bottomFrame);
    f.Optional("winAnimation", winAnimation);
    f.Optional("ingameImmersiveAds", ingameImmersiveAds);
    f.Optional("delayAds", delayAds);
    f.Optional("streakMoneyTierView", streakMoneyTierView);
    f.Optional("starBoostMask", starBoostMask);
    f.Action("OnSettingButtonClick", &InGameView::OnSettingButtonClick);
}

void InGameView::Show() {
    GameEventBus::Send("GoToIngame");
}

void InGameView::OnEnable() {
    // The bands are read again on each enable, so a remote value that changed while the view was
    // off is picked up here and used by the next ResumeHandle.
    starBoostBands = tilematch::StarBoostBands::Read(Config(), RemoteConfigManager::GetDouble);
    GameBroker::Subscribe("PreEnterLevel", this, &InGameView::PreEnterLevel);
    GameBroker::Subscribe("EndGame", this, &InGameView::EndGame);
    GameBroker::Subscribe("Match", this, &InGameView::MatchHandle);
    GameBroker::Subscribe("Pause", this, &InGameView::PauseHandle);
    GameBroker::Subscribe("Resume", this, &InGameView::ResumeHandle);
    // Added time shares the resume handler, so the boost picks up again exactly as it does after a
    // pause.
    GameBroker::Subscribe("Add Bonus Time", this, &InGameView::ResumeHandle);
    GameBroker::Subscribe("ShuffleItem", this, &InGameView::ShuffleHandle);
    GameBroker::Subscribe("StarAnimEnd", this, &InGameView::UpdateUI);
}

void InGameView::OnDisable() {
    // This list has to mirror the scopes in OnEnable; a scope added there and forgotten here would
    // stay subscribed while the view is disabled.
    for (const char* scope :
         {"PreEnterLevel", "EndGame", "Match", "Pause", "Resume", "Add Bonus Time", "ShuffleItem", "StarAnimEnd"}) {
        GameBroker::Unsubscribe(scope, this);
    }
    // Play may still be hooked if the view goes away between PreEnterLevel and the start button,
    // so it is taken off separately from the broker's scopes.
    UIGroupButton::onStart.Remove(this, &InGameView::Play);
}

// Hides the ad slot while a popup is up and brings it back afterwards. isAdsHiding is set just
// when this method did the hiding, so a slot that was already off for another reason, such as the
// wait in DelayAds, is not switched on when a popup closes.
void InGameView::OnUpdate() {
    if (!ingameImmersiveAds) return;
    if (Popups::AnyVisible()) {
        if (ingameImmersiveAds->IsActiveSelf()) {
            ingameImmersiveAds->SetActive(false);
            isAdsHiding = true;
        }
    } else if (isAdsHiding && !ingameImmersiveAds->IsActiveSelf()) {
        ingameImmersiveAds->SetActive(true);
        isAdsHiding = false;
    }
}

// Lays out the screen for a level that has not started: the mask is up, stars read 0, the boost is
// reset and the streak row is hidden. The clock does not run yet; that waits for Play.
void InGameView::PreEnterLevel(GameManager& manager) {
    ShellServices& shell = ShellServices::Ins();
    if (levelText) {
        levelText->SetText(shell.DPMode() ? shell.DPTitle() : fmt::format("Level {}", UserProperty::Match3Level()));
    }
    if (interactMask) interactMask->SetActive(true);
    if (const Ref<CanvasGroup> group = Get<CanvasGroup>()) Tween::Fade(group, 1, 0.2f);
    starBoost.Reset(starBoostMask);
    UpdateStarUI(0);
    const float bonus = static_cast<float>(RemoteConfigManager::GetDouble("bonus_time", Config().bonusTime));
    if (streakMoneyTierView) streakMoneyTierView->GetNode().SetActive(false);
    FramesIn();
    // Play starts the clock from this value. With bonus time it is overwritten once the count-up
    // below has finished.
    levelTime = manager.time;
    // Taken off before it is added again, so a level prepared twice without being started does not
    // leave Play hooked twice.
    UIGroupButton::onStart.Remove(this, &InGameView::Play);
    if (manager.bonusTime) {
        const Ref<GameManager> owner = &manager;
        // Counts the level's time up over one second, writing each step into the manager as well
        // as the label. With a time of 180 and a bonus of 30, the label runs from 180 to 210
        // seconds and both manager.time and levelTime end at 210.
        Tween::Float(this, manager.time, manager.time + bonus, 1, [this, owner](float value) {
            owner->time = value;
            if (timeControl && timeControl->timer) {
                if (const Ref<Label> label = timeControl->timer->GetNode().Get<Label>()) {
                    label->SetText(ToHourFormat(RoundHalfToEven(value)));
                }
            }
        }).OnComplete(this, [this, owner] {
            levelTime = owner->time;
            // Hooked after the count-up rather than before it: a start during that second would
            // set the clock to the time without its bonus.
            UIGroupButton::onStart.Add(this, &InGameView::Play);
        });
    } else {
        UIGroupButton::onStart.Add(this, &InGameView::Play);
    }
}

// Restarts the ad slot's wait, then shows the top frame after 0.3 seconds and the bottom one at
// 0.6.
void InGameView::FramesIn() {
    DelayAds();
    const Ref<Animator> top = topFrame;
    const Ref<Animator> bottom = bottomFrame;
    Tween::Sequence(this)
        .ThenWait(0.3f)
        .ThenCall(this,
                  [top] {
                      if (top) top->SetTrigger("Show");
                  })
        .ThenWait(0.3f)
        .ThenCall(this, [bottom] {
            if (bottom) bottom->SetTrigger("Show");
        });
}

// Switches the slot off at once and on again after delayAds seconds. The null test inside the
// callback covers a node that is gone by the time the wait ends.
void InGameView::DelayAds() {
    if (!ingameImmersiveAds) return;
    ingameImmersiveAds->SetActive(false);
    const Ref<Node> ads = ingameImmersiveAds;
    Tween::Delay(this, delayAds, [ads] {
        if (ads) ads->SetActive(true);
    });
}

// Starts the level in one go. The clock takes levelTime, so PreEnterLevel must have set it first,
// bonus included.
void InGameView::Play() {
    if (timeControl) timeControl->ResumeTimerWith(levelTime);
    starBoost.Play();
    if (const Ref<GameBroker> broker = GameBroker::Ins()) {
        if (const Ref<GameManager> manager = broker->GetGameManager()) manager->HandleStartGame();
    }
    if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins()) {
        tutorial->StartTutorialInGame();
    }
    // Unhooks itself, so a later press of a start button does not set the clock back to levelTime
    // in the middle of a level.
    UIGroupButton::onStart.Remove(this, &InGameView::Play);
}

void InGameView::OnSettingButtonClick() {
    // Before the pour settles, after a win or under a loss popup the level is not live, and a pause would not hold.
    const Ref<GameBroker> broker = GameBroker::Ins();
    const Ref<GameManager> manager = broker ? broker->GetGameManager() : Ref<GameManager>{};
    if (!manager || !manager->IsGameStarted() || !manager->IsInGame() || manager->IsEndGame()) return;
    if (manager->IsGamePausing() || ShellServices::Ins().AnyPopupVisible()) return;
    // The mask that holds the gear while a hint plays itself out holds the back key too: a pause then would drop the
    // hint's taps, and the hint paid for would find no triple.
    if (ShellServices::Ins().MaskShown()) return;
    ShellServices::Ins().ShowSettings(true);
}

void InGameView::EndGame(GameManager& manager) {
    if (interactMask) interactMask->SetActive(true);
    if (timeControl) timeControl->Pause();
    starBoost.Pause();
    // Both times are cut to whole seconds before subtracting: a level of 180 seconds with 42.7
    // left gives 180 - 42 = 138. Without a clock the remainder counts as 0, so the full time is
    // reported.
    const int used = static_cast<int>(manager.time) - static_cast<int>(timeControl ? timeControl->Seconds() : 0);
    starBoost.SendLevelEnd(UserProperty::Match3Level(), used, ShellServices::Ins().DPMode());
}

void InGameView::PauseHandle() {
    starBoost.Pause();
}

void InGameView::ResumeHandle(GameManager& manager) {
    // The boost calls back when its multiplier needs redrawing; passing -1 refreshes that text and
    // leaves the stars as they are.
    starBoost.Resume(this, manager.continueFromLose, starBoostMask, starBoostBands, [this] { UpdateStarUI(-1); });
}

// Flips the mask instead of setting it, so the result depends on its current state: one event
// raises a lowered mask and the next lowers it again.
void InGameView::ShuffleHandle() {
    if (interactMask) interactMask->SetActive(!interactMask->IsActiveSelf());
}

void InGameView::UpdateUI(GameManager& manager) {
    // Written here with grouped thousands, so 1234 reads as 1,234. The -1 below then keeps
    // UpdateStarUI from overwriting it with plain digits.
    if (starTMP) starTMP->SetText(GroupThousands(manager.star));
    UpdateStarUI(-1);
}

// A star value of -1 means "leave the star text alone"; the multiplier is redrawn either way.
void InGameView::UpdateStarUI(int star) {
    if (star != -1 && starTMP) starTMP->SetText(std::to_string(star));
    if (starBoostTMP) starBoostTMP->SetText(fmt::format("x{}", starBoost.Multiplier()));
}

// Hiding drops the ad slot together with both frames. Showing brings both frames in at the same
// moment, without the stagger of FramesIn, and lets the slot follow after its usual delay.
void InGameView::ToggleInGameFrames(bool value) {
    if (!value) {
        if (ingameImmersiveAds) ingameImmersiveAds->SetActive(false);
        if (topFrame) topFrame->SetTrigger("Hide");
        if (bottomFrame) bottomFrame->SetTrigger("Hide");
        return;
    }
    if (topFrame) topFrame->SetTrigger("Show");
    if (bottomFrame) bottomFrame->SetTrigger("Show");
    DelayAds();
}

void InGameView::ToggleStreakNode(bool value) {
    if (streakMoneyTierView) streakMoneyTierView->GetNode().SetActive(value);
}

void InGameView::UpdateStreakValue() {
    const std::optional<ShellServices::StreakRung> rung = ShellServices::Ins().StreakTier();
    // With no current rung the row is left as it was, neither hidden nor cleared.
    if (!streakMoneyTierView || !rung) return;
    streakMoneyTierView->GetNode().SetActive(true);
    streakMoneyTierView->SetMoney(rung->money, rung->highlighted);
    streakMoneyTierView->SetCurrent(false, false);
}

void UIWinLogoAnimation::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("winLogoAnimator", winLogoAnimator);
    f.Optional("logoSkeleton", logoSkeleton);
    f.Optional("tapToContinueText", tapToContinueText);
    f.Optional("tapToContinueButton", tapToContinueButton);
    f.Action("WinLogoIn", &UIWinLogoAnimation::WinLogoIn);
    f.Action("WinLogoLoop", &UIWinLogoAnimation::WinLogoLoop);
    f.Action("WinLogoOut", &UIWinLogoAnimation::WinLogoOut);
    f.Action("WinLogoShowComplete", &UIWinLogoAnimation::WinLogoShowComplete);
    f.Action("OnProgressClick", &UIWinLogoAnimation::OnProgressClick);
}

void UIWinLogoAnimation::Show(Callback<> onDone) {
    FadeLoadingController::ToggleConfettiRain(true);
    // The pulse of an earlier win would go on writing the text's scale, so it is stopped before
    // the scale is set to 0.
    tapContinueLoopTween.Kill();
    tapReady = false;
    if (tapToContinueText) tapToContinueText->GetNode().SetLocalScale(0);
    if (tapToContinueButton) tapToContinueButton->SetInteractable(false);
    ShellServices::Ins().PlayVictoryMusic();
    ShellServices::Ins().PlayHandClap();
    GetNode().SetActive(true);
    if (winLogoAnimator) winLogoAnimator->SetTrigger("show");
    // Held until OnProgressClick takes it; nothing else in this class runs it.
    onComplete = std::move(onDone);
    // The fireworks have no end of their own and run until OnProgressClick stops them, as does the
    // confetti rain.
    FadeLoadingController::PlayFireworkEffect(FadeLoadingController::UntilStopped, 0.5f, 1);
}

void UIWinLogoAnimation::WinLogoIn() {
    if (logoSkeleton) logoSkeleton->SetAnimation(0, "in", false);
    // Butterflies rise from either side of the logo, and sun butterflies from under it.
    const Vec2 screen = Screen::Size();
    if (const Ref<Butterfly::UIButterflyEffectPool> pool = Butterfly::UIButterflyEffectPool::Ins()) {
        // Positions are fractions of the screen. On one of 1000 by 2000 the pair appears at (250,
        // 900) and (750, 900), and the sun butterflies lower down at (500, 700).
        pool->Match({screen.x * 0.25f, screen.y * 0.45f});
        pool->Match({screen.x * 0.75f, screen.y * 0.45f});
    }
    if (const Ref<Butterfly::UISunButterflyEffectPool> sun = Butterfly::UISunButterflyEffectPool::Ins()) {
        sun->Match({screen.x * 0.5f, screen.y * 0.35f});
    }
}

void UIWinLogoAnimation::WinLogoLoop() {
    if (logoSkeleton) logoSkeleton->SetAnimation(0, "loop", true);
}

void UIWinLogoAnimation::WinLogoShowComplete() {
    if (const Ref<GameBroker> broker = GameBroker::Ins()) {
        if (const Ref<InGameView> view = broker->GetInGameView()) view->ToggleStreakNode(false);
    }
    // The tier's animation, then any interstitial the ladder asks for here, and only then the tap to go on.
    ShellServices::Ins().DoCompleteStreakTierAnimation(Callback<>(this, [this] {
        ShellServices::Ins().CheckWinInterstitial(Callback<>(this, [this] { ShowProgressToNextStep(); }));
    }));
}

void UIWinLogoAnimation::ShowProgressToNextStep() {
    tapContinueLoopTween.Kill();
    // The tap is taken once the words asking for it have grown in, not while they are still a speck.
    const auto ready = [this] {
        if (tapToContinueButton) tapToContinueButton->SetInteractable(true);
        tapReady = true;
    };
    // With no text there is no growth to wait for, so the button opens at once and the win can
    // still be carried on.
    if (!tapToContinueText) return ready();
    const Ref<Node> text = &tapToContinueText->GetNode();
    text->SetLocalScale(0);
    Tween::Scale(text, 1, 0.5f).OnComplete(this, [this, text, ready] {
        // The endless pulse between 1 and 1.05 is kept in a member so that the tap, or another
        // Show, can stop it.
        tapContinueLoopTween = Tween::Scale(text, 1.05f, 0.5f).Yoyo();
        ready();
    });
}

void UIWinLogoAnimation::OnProgressClick() {
    // Once a win: a second tap would complete the tier twice.
    if (!std::exchange(tapReady, false)) return;
    if (tapToContinueButton) tapToContinueButton->SetInteractable(false);
    tapContinueLoopTween.Kill();
    if (winLogoAnimator) winLogoAnimator->SetTrigger("idle");
    FadeLoadingController::ToggleConfettiRain(false);
    FadeLoadingController::StopFireworkEffect();
    // The callback is moved out before it runs. If it leads to another Show, the new callback
    // stored there is kept rather than cleared afterwards.
    const Callback<> done = std::exchange(onComplete, {});
    done();
}

} // namespace Match3
