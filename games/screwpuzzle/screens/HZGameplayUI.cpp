/*
 * Shows a running play: level and stage panels, timer, settings button and the money tier that
 * travels between the board and the popups. OnShow takes the play from HZManager and subscribes to
 * its events, which then drive the view from InitLevel through PlayStage and Cooldown to Complete,
 * Win or Loss. The streak tier animations are public steps that lift the tier onto the popup
 * canvas, and InitLevel brings it home. moneyTierParent, moneyTierPlace and moneyTierParked
 * remember where it belongs and whether the ladder left it somewhere. Unsubscribe undoes what
 * OnShow hooked up.
 */
#include "games/screwpuzzle/screens/HZGameplayUI.h"

#include <fmt/format.h>

#include "app/features/streak/StreakMoneyTierView.h"
#include "app/features/streak/StreakPopup.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/views/Popups.h"
#include "games/screwpuzzle/ads/AdsController.h"
#include "games/screwpuzzle/audio/SoundManager.h"
#include "games/screwpuzzle/audio/UIEventManager.h"
#include "games/screwpuzzle/config/Constant.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/gameplay/InputManager.h"
#include "games/screwpuzzle/popups/HZPopups.h"
#include "games/screwpuzzle/rules/Money.h"
#include "games/screwpuzzle/rules/StageTimer.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "games/screwpuzzle/tools/Tool.h"

namespace HZ {

REGISTER_CLASS(HZGameplayUI);

using Feature::Streak::StreakPopup;

namespace {
// Seconds from a completed stage, and from a won level, to the popup that Complete and Win open.
constexpr float k_completeToCompletePopupShowedTime = 2;
constexpr float k_winToWinPopupShowedTime = 3;
const Color kActiveStage = Color::Rgb(0x7bea6a);
const Color kInactiveStage = Color::Rgb(0x4a4570);
} // namespace

void HZGameplayUI::Describe(Fields& f) {
    BaseView::Describe(f);
    // The nodes under Required are used below without a null test. The booster button, continue
    // panel, overlay and money tier are optional and tested first, so moving a node from one group
    // to the other means changing its uses too.
    f.Required("generalContainer", generalContainer);
    f.Required("levelPanel", levelPanel);
    f.Required("levelText", levelText);
    f.Required("levelStagePanel", levelStagePanel);
    f.Required("stageIcons", stageIcons);
    f.Required("timePanel", timePanel);
    f.Required("timeTxt", timeTxt);
    f.Required("settingBtn", settingBtn);
    f.Optional("continuePanel", continuePanel);
    f.Optional("boosterBtn", boosterBtn);
    f.Optional("maxTableObjSizeTransform", maxTableObjSizeTransform);
    f.Optional("completeSfx", completeSfx);
    f.Optional("hurryTimeSfx", hurryTimeSfx);
    f.Optional("startCheckpointStepSfx", startCheckpointStepSfx);
    f.Optional("moneyTier", moneyTier);
    f.Optional("moneyTierText", moneyTierText);
    f.Optional("overlayCanvasGroup", overlayCanvasGroup);
    f.Action("OnClickSetting", &HZGameplayUI::OnClickSetting);
}

void HZGameplayUI::OnCreate() {
    BaseView::OnCreate();
    if (moneyTier) {
        // The home place is noted once, before an animation has moved the tier. InitLevel and
        // ReturnMoneyTier bring it back here.
        moneyTierPlace = moneyTier->AnchoredPosition();
        moneyTierGroup = moneyTier->Get<CanvasGroup>();
        moneyTierView = moneyTier->Get<Feature::Streak::StreakMoneyTierView>();
    }
    // The resting place of the timer box, which PlayStage slides it to. Reading it later, in the
    // middle of a slide, would give a wrong place.
    timePanelPlace = timePanel->AnchoredPosition();
    GetView().onShowFinish.Add(this, [] {
        if (const Ref<HZManager> manager = HZManager::Ins()) manager->OnGameplayShowFinished();
    });
}

void HZGameplayUI::OnShow() {
    BaseView::OnShow();
    // The shell's play, taken as the view starts to show and before the play loads.
    const Ref<HZManager> manager = HZManager::Ins();
    if (!manager) return;
    // Must run while gameplayManager still points to the earlier play. Otherwise a second show
    // without a hide would leave this view's handlers on the old play, or add them twice to the
    // same one.
    Unsubscribe();
    gameplayManager = manager->GameplayManager();
    HZGameplay& game = *gameplayManager;
    game.OnLoadGameEvent.Add(this, &HZGameplayUI::OnLoadGame);
    game.OnInitLevelUIEvent.Add(this, &HZGameplayUI::InitLevel);
    game.OnPlayStageEvent.Add(this, &HZGameplayUI::PlayStage);
    game.OnCooldownEvent.Add(this, &HZGameplayUI::Cooldown);
    game.OnCompleteEvent.Add(this, &HZGameplayUI::Complete);
    game.OnWinEvent.Add(this, &HZGameplayUI::Win);
    // A temporary loss switches off the controls and hides the panels at once. PlayStage turns
    // both on again if the play goes on.
    game.OnLossTempEvent.Add(this, [this] {
        OnEndGameLogic();
        OnEndGameAnim();
    });
    game.OnLossWithContinueAllowedEvent.Add(this, [] { FailedPopup::Show(); });
    game.OnLossEvent.Add(this, &HZGameplayUI::Loss);
    game.OnLossByExitEvent.Add(this, [this] {
        OnEndGameLogic();
        OnEndGameAnim();
    });
    game.OnStopGameEvent.Add(this, [this] {
        OnEndGameLogic();
        OnEndGameAnim();
    });
    game.OnContinueEvent.Add(this, &HZGameplayUI::Continue);
    // The area, and the view's whole rectangle that the camera shows.
    game.GetMaxTableObjSizeFunc = [this] { return maxTableObjSizeTransform; };
    // A single slot, not an event: assigning replaces the earlier function. Without a Canvas above
    // this node the answer is an empty Ref.
    game.GetMaxTableSpriteSizeFunc = [this] {
        const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
        return canvas ? Ref<Node>(&canvas->GetNode()) : Ref<Node>();
    };
    game.OnSetHighlightUIEvent.Add(this, &HZGameplayUI::HighlightUI);
    generalContainer->SetActive(false);
    // Starts a fade of one second that may still be running when InitLevel begins, which is why
    // InitLevel kills it.
    HideMoneyTier();
    if (continuePanel) continuePanel->SetActive(false);
}

void HZGameplayUI::OnHide() {
    BaseView::OnHide();
    Unsubscribe();
}

// Covers a view destroyed without being hidden. After OnHide this is a second call, which finds no
// handlers of this view left to remove.
void HZGameplayUI::OnDestroy() {
    Unsubscribe();
}

// The list has to match the subscriptions in OnShow: an event added there and left out here would
// keep calling this view after it is hidden. gameplayManager stays set, because delayed steps such
// as the one in Win still read it.
void HZGameplayUI::Unsubscribe() {
    if (!gameplayManager) return;
    HZGameplay& game = *gameplayManager;
    for (EventBase* event : std::initializer_list<EventBase*>{
             &game.OnLoadGameEvent, &game.OnInitLevelUIEvent, &game.OnPlayStageEvent, &game.OnCooldownEvent,
             &game.OnCompleteEvent, &game.OnWinEvent, &game.OnLossTempEvent, &game.OnLossWithContinueAllowedEvent,
             &game.OnLossEvent, &game.OnLossByExitEvent, &game.OnContinueEvent, &game.OnStopGameEvent,
             &game.OnSetHighlightUIEvent})
        event->Remove(this);
    // These two capture this, and Remove does not reach them, so they are emptied by hand.
    game.GetMaxTableObjSizeFunc = {};
    game.GetMaxTableSpriteSizeFunc = {};
}

void HZGameplayUI::Continue() {
    // The hint comes, lifted over the dim, while something holds the timer. That is looked at a frame later, once a
    // dead-time continue has armed its free pick: at the continue itself nothing holds it yet.
    Tool::Ins()->CooldownByTick(1, [view = Ref<HZGameplayUI>(this)] {
        if (!view || !view->gameplayManager || !view->continuePanel || !view->gameplayManager->IsTimePausing()) return;
        view->continuePanel->SetActive(true);
        view->gameplayManager->SetHighlight(true, view->continuePanel);
    });
    ShowMoneyTier();
}

// The button row's layout is off while a highlight is on, so it does not rearrange the row in the
// meantime. The continue panel is only hidden here; Continue is what shows it.
void HZGameplayUI::HighlightUI(bool on) {
    if (boosterBtn) {
        if (const Ref<HorizontalLayout> layout = boosterBtn->Get<HorizontalLayout>()) layout->SetEnabled(!on);
    }
    if (!on && continuePanel) continuePanel->SetActive(false);
}

void HZGameplayUI::OnLoadGame() {
    const WinStreak& ladder = gameplayManager->GetWinStreak();
    // The completed-streak popup needs both a continued streak and at least one step behind it. A
    // continued streak still at step 0 gets the plain popup, as a new one does.
    if (gameplayManager->IsContinueOldStreak() && ladder.CurrentStep() > 0) {
        StreakPopup::ShowCompleteStreak({}, {});
    } else {
        StreakPopup::Show({});
    }
}

// Prepares the panels for a level and hands over to startStage, which the caller relies on to
// begin play. Without a money tier that happens at once; with one it happens when the intro
// timeline completes.
void HZGameplayUI::InitLevel(Callback<> startStage, InitLevelContext /*no view reads it*/) {
    // After the ladder the rung sets off from the rung it lit there; otherwise from its own place.
    const bool fromLadder = std::exchange(moneyTierParked, false) && moneyTier && moneyTierParent;
    if (!fromLadder) ReturnMoneyTier();
    levelPanel->SetActive(true);
    generalContainer->SetActive(true);
    levelStagePanel->SetActive(true);
    // Hidden until PlayStage knows whether the stage has a timer. Cooldown does nothing while it
    // is off.
    timePanel->SetActive(false);
    settingBtn->GetNode().SetActive(gameplayManager->Level() > 1);
    levelText->SetText(fmt::format("Level {}", gameplayManager->Level()));
    for (const Ref<Image>& icon : stageIcons) icon->SetColor(kInactiveStage);
    const WinStreak& ladder = gameplayManager->GetWinStreak();
    // The amount is that of the rung now being played for, one above the current step: at step 0
    // it is the cash of rung 1.
    if (moneyTierText) moneyTierText->SetText(ToCommaCash(ladder.GetCash(ladder.CurrentStep() + 1)));
    const bool isCheckpoint = ladder.IsCheckpoint(ladder.CurrentStep() + 1);
    if (moneyTierView) {
        // The tier views count money in 32 bits.
        moneyTierView->SetMoney(static_cast<int>(ladder.GetCash(ladder.CurrentStep() + 1)), isCheckpoint);
        moneyTierView->UpdateCustomSprites();
        moneyTierView->SetCurrent(false, true);
    }
    if (!moneyTier) {
        UIEventManager::OnWinStreakStepStart();
        if (isCheckpoint) SoundManager::PlaySound(startCheckpointStepSfx);
        startStage();
        return;
    }
    // The screen dims and the rung comes to the middle, pulses, and settles in its place; then the dim lifts and the
    // stage starts. The whole timeline eases in, so it sets off slowly.
    if (!fromLadder) moneyTier->SetAnchoredPosition(moneyTierPlace);
    moneyTier->SetLocalScale(1.0f);
    moneyTier->SetActive(true);
    if (overlayCanvasGroup) overlayCanvasGroup->SetAlpha(0);
    if (moneyTierGroup) {
        // A fade left over from HideMoneyTier would go on pulling the alpha towards 0 against this
        // intro.
        Tween::Kill(moneyTierGroup);
        moneyTierGroup->SetAlpha(0.8f);
    }
    // Centred across and 600 units below the home place: a home y of 500 gives -100.
    const Vec2 middle(0, moneyTierPlace.y - 600);
    // With the overlay and the tier's CanvasGroup both present the steps add up to 0.5 + 0.5 + 0.5
    // + 0.2 + 0.3 + 1 + 1 + 0.2 = 4.2 s.
    Tween show = Tween::Sequence(this);
    if (overlayCanvasGroup) {
        show = show.Then(Tween::Fade(overlayCanvasGroup, 0.7f, 0.5f));
    } else {
        // Waits as long as the dimming would take, so the fade inserted at 0.5 s and the steps
        // after it keep their timing without an overlay.
        show = show.ThenWait(0.5f);
    }
    if (moneyTierGroup) show = show.Insert(0.5f, Tween::Fade(moneyTierGroup, 1, 0.5f));
    // The rung sets off once it is fully shown, and the step's start is heard as it does.
    show.ThenCall(this,
                  [this, isCheckpoint] {
                      UIEventManager::OnWinStreakStepStart();
                      if (isCheckpoint) SoundManager::PlaySound(startCheckpointStepSfx);
                  })
        .Then(Tween::AnchorMove(moneyTier, middle, 0.5f).Ease(Ease::OutQuad))
        .With(Tween::Scale(moneyTier, 1.4f, 0.5f).Ease(Ease::OutQuad))
        .ThenWait(0.2f)
        .ThenCall(this, [this] { PlayMoneyTierEffect(); })
        .Then(Tween::Scale(moneyTier, 1.6f, 0.15f).Ease(Ease::OutQuad))
        .Then(Tween::Scale(moneyTier, 1.4f, 0.15f).Ease(Ease::OutQuad))
        .ThenWait(1)
        .Then(Tween::AnchorMove(moneyTier, moneyTierPlace, 1).Ease(Ease::OutQuad))
        .With(Tween::Scale(moneyTier, 1, 1).Ease(Ease::OutQuad))
        .ThenWait(0.2f)
        .Ease(Ease::InQuad)
        .OnComplete(this, [this, startStage] {
            // The dim lifts in a tween of its own, so the stage starts without waiting for that
            // second to pass.
            if (overlayCanvasGroup) Tween::Fade(overlayCanvasGroup, 0, 1);
            startStage();
        });
}

void HZGameplayUI::PlayStage() {
    levelPanel->SetActive(true);
    generalContainer->SetActive(true);
    // Boosters are missing only on stage 1 of level 1: stage 2 of level 1 has them, and so does
    // the first stage of level 2.
    if (boosterBtn) boosterBtn->SetActive(gameplayManager->Level() > 1 || gameplayManager->Stage() > 1);
    const bool timed = gameplayManager->HasTimer();
    // On the first stage, at its start and after each continue, the running timer comes in again.
    const bool slideIn = timed && gameplayManager->Stage() == 1 && gameplayManager->IsTimeRunning();
    timePanel->SetActive(timed);
    if (slideIn) {
        // The timer box slides down into its place.
        Tween::Kill(timePanel);
        timePanel->SetAnchoredPosition(timePanelPlace + Vec2(0, timePanel->Size().y));
        Tween::AnchorMove(timePanel, timePanelPlace, 0.5f);
    }
    settingBtn->GetNode().SetActive(gameplayManager->Level() > 1);
    // Undoes OnEndGameLogic, which left the button dead after the last stage or loss.
    settingBtn->SetInteractable(true);
    for (size_t i = 0; i < stageIcons.size(); ++i) {
        // Lights the stages up to and including the current one: on stage 2 the icons 0 and 1 are
        // lit.
        stageIcons[i]->SetColor(static_cast<int>(i) < gameplayManager->Stage() ? kActiveStage : kInactiveStage);
    }
    // Fills in text and colour now instead of at the next timer event. The panel must already be
    // active, or Cooldown returns early.
    Cooldown();
}

// Colour and sound follow different rules. The text is red whenever the time is short, but the
// hurry sound also needs a running timer, so a held one stays red and falls silent. Outside
// PLAYING the sound is left as it is, and OnEndGameLogic is what stops it.
void HZGameplayUI::Cooldown() {
    if (!timePanel->IsActive()) return;
    const float t = gameplayManager->DisplayTimeRemain();
    timeTxt->SetText(TimerText(t));
    const bool playing = HZManager::Ins() && HZManager::Ins()->State() == GameState::PLAYING;
    if (IsHurryTime(t, Constant::DeadTime())) {
        timeTxt->SetColor(Color(1, 0, 0, 1));
        if (playing) SetHurry(gameplayManager->IsTimeRunning());
    } else {
        timeTxt->SetColor(Color(1, 1, 1, 1));
        if (playing) SetHurry(false);
    }
}

void HZGameplayUI::SetHurry(bool on) {
    // Cooldown asks for the same state again and again. Without this test each call would start
    // the repeating sound anew.
    if (on == isHurrySfxPlaying) return;
    isHurrySfxPlaying = on;
    if (on) {
        SoundManager::RepeatSound(hurryTimeSfx);
    } else {
        SoundManager::StopSound(hurryTimeSfx);
    }
}

// Switches off what the player can press and the hurry sound, but leaves the panels. It is kept
// apart from OnEndGameAnim because Complete leaves them up between stages and Win hides them only
// after its delay.
void HZGameplayUI::OnEndGameLogic() {
    if (boosterBtn) boosterBtn->SetActive(false);
    settingBtn->SetInteractable(false);
    SetHurry(false);
}

void HZGameplayUI::OnEndGameAnim() {
    levelPanel->SetActive(false);
    generalContainer->SetActive(false);
}

void HZGameplayUI::Complete() {
    OnEndGameLogic();
    // Captures the sound by value and nothing of the view. The chain runs from the popup's
    // opening, through its closing, to the next stage's popup and then NextStage.
    Tween::Delay(this, k_completeToCompletePopupShowedTime, [sfx = completeSfx] {
        const Ref<PopupExt> popup = PopupExt::Show(Constant::COMPLETE_POPUP_NAME);
        SoundManager::RepeatSound(sfx);
        UIEventManager::OnCompletePopupShow();
        popup->onHide = {App, [] {
                             PopupExt::Show(Constant::NEXT_STAGE_POPUP_NAME);
                             if (const Ref<HZManager> manager = HZManager::Ins())
                                 manager->GameplayManager()->NextStage();
                         }};
    }).Scaled();
}

void HZGameplayUI::Win() {
    OnEndGameLogic();
    Tween::Delay(this, k_winToWinPopupShowedTime, [this] {
        OnEndGameAnim();
        const WinStreak& ladder = gameplayManager->GetWinStreak();
        // Read before the interstitial and copied into its callback, so the popup needs neither
        // this view nor the ladder by then.
        const int64_t cash = ladder.GetCash(-1);
        AdsController::ShowWinInterstitial(gameplayManager->GetPlayModeRequirement(), ladder.MidStep(),
                                           [cash] { VictoryPopup::Show(cash); });
    }).Scaled();
}

// Hides nothing itself: the handlers of the temporary loss, exit and stop events do that.
void HZGameplayUI::Loss() {
    AdsController::ShowLossInterstitial(gameplayManager->GetPlayModeRequirement(),
                                        [] { StreakPopup::ShowFailStreak({}, {}); });
}

Tween HZGameplayUI::DoCompleteStreakTierAnimation(const Ref<Node>& completePoint, std::function<void()> onComplete) {
    // With nothing to animate, onComplete runs before this returns and the Tween is empty. The
    // overload that takes a position goes through a zero delay instead, so callers must be ready
    // for both.
    if (!moneyTier || !completePoint) {
        if (onComplete) onComplete();
        return {};
    }
    // Has to come before the move, so that the tier travels on the popup canvas. The target is
    // read once when the timeline is built, and a point that moves later is not followed.
    LiftMoneyTier();
    if (moneyTierView) moneyTierView->SetCurrent(false, false);
    const Ref<Node> tier = moneyTier;
    return Tween::Sequence(this)
        .Then(Tween::Move(tier, completePoint->Position(), 1).Ease(Ease::InOutQuint))
        .With(Tween::Scale(tier, 1.2f, 1).Ease(Ease::OutQuad))
        .ThenWait(0.2f)
        .ThenCall(this, [this] { PlayMoneyTierEffect(); })
        .Then(Tween::Scale(tier, 1.3f, 0.15f).Ease(Ease::OutQuad))
        .Then(Tween::Scale(tier, 1.2f, 0.15f).Ease(Ease::OutQuad))
        .ThenWait(1)
        .OnComplete(this, [onComplete = std::move(onComplete)] {
            // Tested because calling an empty std::function throws.
            if (onComplete) onComplete();
        });
}

void HZGameplayUI::PlayMoneyTierEffect() {
    if (moneyTierView) moneyTierView->PlayEffect();
}

// Moves the tier to the popup canvas at full alpha, whatever HideMoneyTier or a running tween was
// doing to it. Callers must have checked that moneyTier exists.
void HZGameplayUI::LiftMoneyTier() {
    Tween::Kill(moneyTier);
    // Remembered on the first lift only. On a second one the current parent may be the popup
    // canvas, and storing that would lose the way home.
    if (!moneyTierParent) moneyTierParent = moneyTier->Parent();
    Canvas::HandTo(*moneyTier, Popups::PopupCanvas());
    moneyTier->SetActive(true);
    if (moneyTierGroup) {
        Tween::Kill(moneyTierGroup);
        moneyTierGroup->SetAlpha(1);
    }
}

// Brings the tier to the given position at normal size and then hides it, unlike the overload
// above, which leaves it showing. ReturnMoneyTier makes it active again.
Tween HZGameplayUI::DoCompleteStreakTierAnimation(Vec3 position, std::function<void()> onComplete) {
    if (!moneyTier) return Tween::Delay(this, 0, std::move(onComplete));
    LiftMoneyTier();
    const Ref<Node> tier = moneyTier;
    return Tween::Sequence(this)
        .Then(Tween::Move(tier, position, 1).Ease(Ease::InOutQuint))
        .With(Tween::Scale(tier, 1, 1).Ease(Ease::OutQuad))
        .ThenWait(0.2f)
        .OnComplete(this, [tier, onComplete = std::move(onComplete)] {
            if (tier) tier->SetActive(false);
            if (onComplete) onComplete();
        });
}

// Prefers the remembered parent, since a lifted tier hangs under the popup canvas, whose position
// is not the one wanted. Before a first lift it reads moneyTier, which must then exist.
Vec3 HZGameplayUI::FailPoint() const {
    const Ref<Node> parent = moneyTierParent ? moneyTierParent : moneyTier->Parent();
    return parent ? parent->Position() : Vec3(0);
}

// Puts the tier at the fail point without any travel. The zero delay gives the caller a Tween to
// chain on, as the travelling overload does.
Tween HZGameplayUI::DoFailStreakTierAnimation(std::function<void()> onComplete) {
    if (!moneyTier) return Tween::Delay(this, 0, std::move(onComplete));
    LiftMoneyTier();
    moneyTier->SetPosition(FailPoint());
    return Tween::Delay(this, 0, std::move(onComplete));
}

Tween HZGameplayUI::DoFailStreakTierAnimation(Vec3 position, std::function<void()> onComplete) {
    if (!moneyTier) return Tween::Delay(this, 0, std::move(onComplete));
    LiftMoneyTier();
    const Ref<Node> tier = moneyTier;
    // Taken now, while the timeline is being built, and 0 when there is no play. The amount on the
    // tier changes to it 1.5 s in, after the travel, the wait and the pulse.
    const int64_t kept = gameplayManager ? gameplayManager->GetWinStreak().Steps().GetCheckpointCash(-1) : 0;
    return Tween::Sequence(this)
        .Then(Tween::Move(tier, FailPoint(), 1).Ease(Ease::InOutQuint))
        .With(Tween::Scale(tier, 1.5f, 1).Ease(Ease::OutQuad))
        .ThenWait(0.2f)
        .Then(Tween::Scale(tier, 1.7f, 0.15f).Ease(Ease::OutQuad))
        .Then(Tween::Scale(tier, 1.5f, 0.15f).Ease(Ease::OutQuad))
        .ThenCall(this,
                  [this, kept] {
                      if (moneyTierText) moneyTierText->SetText(ToCommaCash(kept));
                      if (moneyTierView) {
                          moneyTierView->SetMoney(static_cast<int>(kept), false);
                          moneyTierView->SetClaimed(false);
                          PlayMoneyTierEffect();
                      }
                  })
        .Then(Tween::Move(tier, position, 1).Ease(Ease::InOutQuint))
        .With(Tween::Scale(tier, 1, 1).Ease(Ease::OutQuad))
        .OnComplete(this, [tier, onComplete = std::move(onComplete)] {
            // The tier stays under the popup canvas, hidden, until ReturnMoneyTier or
            // SetMoneyTierPosition moves it back.
            if (tier) tier->SetActive(false);
            if (onComplete) onComplete();
        });
}

// Undoes a lift and does nothing for a tier that was never moved. The parent is set before the
// anchored position because that position is measured against the parent. The alpha is left to the
// caller.
void HZGameplayUI::ReturnMoneyTier() {
    if (!moneyTier || !moneyTierParent) return;
    Tween::Kill(moneyTier);
    moneyTier->SetActive(true);
    moneyTier->SetParent(moneyTierParent, Keep::LocalPose);
    moneyTier->SetAnchoredPosition(moneyTierPlace);
    moneyTier->SetLocalScale(1.0f);
}

// Leaves the tier at a position under its own parent and marks it as parked, so that the next
// InitLevel starts its intro from there instead of from the home place.
void HZGameplayUI::SetMoneyTierPosition(Vec3 position) {
    if (!moneyTier) return;
    Tween::Kill(moneyTier);
    if (!moneyTierParent) moneyTierParent = moneyTier->Parent();
    // Handed over only when it hangs elsewhere, and before SetPosition, so that the position given
    // is the one it ends up with.
    if (moneyTier->Parent() != moneyTierParent.Get()) Canvas::HandTo(*moneyTier, *moneyTierParent);
    moneyTier->SetPosition(position);
    moneyTierParked = true;
}

// Both fade over a second; the hidden rung keeps its place.
void HZGameplayUI::HideMoneyTier() {
    if (!moneyTier) return;
    // Without a CanvasGroup there is no alpha to fade, so the node is switched off. A faded tier
    // stays active at alpha 0.
    if (!moneyTierGroup) return moneyTier->SetActive(false);
    Tween::Kill(moneyTierGroup);
    Tween::Fade(moneyTierGroup, 0, 1);
}

void HZGameplayUI::ShowMoneyTier() {
    if (!moneyTier) return;
    // Needed for a tier that HideMoneyTier or a finished animation switched off; raising the alpha
    // alone would not show it.
    moneyTier->SetActive(true);
    if (!moneyTierGroup) return;
    Tween::Kill(moneyTierGroup);
    Tween::Fade(moneyTierGroup, 1, 1);
}

void HZGameplayUI::OnClickSetting() {
    // Nothing opens over a highlight, nor once the stage has ended, as its button says: the back key would otherwise
    // open the give-up in the moment before the stage's popup, which then came up over the menu and started the next
    // stage behind it.
    if (gameplayManager && gameplayManager->IsHighlightCameraOn()) return;
    // With no HZManager there is no state to ask, and the popup opens.
    if (const Ref<HZManager> manager = HZManager::Ins(); manager && manager->State() == GameState::ENDING) return;
    SettingPopup::Show();
}

} // namespace HZ
