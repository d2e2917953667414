/*
 * Shows the result of a wave or a level and turns the player's press into the next step of the
 * game. The wave popup pays its reward through GameController and lets its hide callback start the
 * next wave. The win popup advances the ladder as it shows, plays the title, flies the money rung
 * into its slot and only then offers Continue, which hands that rung to the ladder. The failed
 * popup passes the choice to its callbacks, while the lose popup retries, revives or goes home
 * itself. The `answered` flags let one press through, since a popup can still be pressed while it
 * is on its way out.
 */
#include "games/colourchain/popups/LevelPopups.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/features/streak/StreakRungList.h"
#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/common/GameUIManager.h"
#include "app/shell/common/RemoteConfigDefine.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "engine/core/Log.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Tween.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Popups.h"
#include "framework/ads/Ads.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/colourchain/level/GameConfig.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/play/GameController.h"
#include "games/colourchain/play/GameRules.h"
#include "games/colourchain/sound/SoundManager.h"
#include "games/colourchain/streak/StreakGameSession.h"
#include "games/colourchain/streak/StreakMoneyTierView.h"
#include "games/colourchain/ui/IngameView.h"

namespace ZMR {

REGISTER_CLASS(LevelWaveWinPopup);
REGISTER_CLASS(LevelWinPopup);
REGISTER_CLASS(LevelFailedPopup);
REGISTER_CLASS(LevelLosePopup);
REGISTER_CLASS(UIMoneyReward);

void UIMoneyReward::Describe(Fields& f) {
    f.Optional("txtAmount", txtAmount);
}

namespace {

// Rounds to the nearest whole amount before the commas go in, so a running count shows no
// fractions: 1249.6 is formatted from 1250.
std::string Money(float value) {
    return GameUIManager::CommaFormat(std::llrint(value));
}

// The next level, or the same again, from the saved level.
void PlaySavedLevel() {
    // Without a controller nothing is touched. The old level is reset, its wave rewards dropped
    // and its end handled before PrepareGame builds the next board, so nothing of the old run
    // reaches the new one. With no save the game starts at level 1.
    GameController* game = GameController::Ins();
    if (!game) return;
    game->ResetGame();
    game->ClearWaveRewards();
    game->HandleEndLevel();
    const ZMR_UserSaveData* save = ZMR_UserSaveData::Ins().Get();
    game->PrepareGame(save ? save->Level : 1);
}

} // namespace

void GoToModeMenu() {
    // The level is put away before the event goes out, so listeners do not find it still running.
    // The event is sent even when there is no controller, so the way back to the menu stays open.
    // Unlike PlaySavedLevel, this prepares no new level.
    if (GameController* game = GameController::Ins()) {
        game->ResetGame();
        game->HandleEndLevel();
        game->ClearWaveRewards();
    }
    GameEventBus::Send("BackToMain");
    if (IngameView* view = IngameView::Ins()) view->ResetAnimators();
}

Ref<LevelWaveWinPopup> LevelWaveWinPopup::Show(float money, int bonusMoves, std::function<void()> onWillHide) {
    return ShowWithParamsAndMethod<LevelWaveWinPopup>("LevelWaveWin_ZMR", zelto::PopupShowMethod::NO_QUEUE, money,
                                                      bonusMoves, std::move(onWillHide));
}

void LevelWaveWinPopup::SetParams(float value, int moves, std::function<void()> onWillHide) {
    // Hidden by a hide-all too: the next wave starts all the same, once.
    this->onWillHide = [call = std::move(onWillHide)]() mutable {
        // The stored function is emptied before it runs, so a second hide, even one raised from
        // inside the call, finds null and does nothing.
        if (auto once = std::exchange(call, nullptr)) once();
    };
    // Each showing starts unanswered and with no count left over from an earlier one; otherwise
    // Answer would refuse the first press.
    answered = false;
    countTween.Kill();
    SetDataPopup(value, moves);
    SetButtonsInteractable(true);
}

void LevelWaveWinPopup::SetDataPopup(float money, int bonusMoveAmount) {
    currentMoneyAmount = money;
    bonusMoves = bonusMoveAmount;
    if (moneyText) moneyText->SetText(Money(currentMoneyAmount));
    if (bonusMoveText)
        bonusMoveText->SetText(fmt::format("Bonus Moves: <color={}>+{}</color>", colorString, bonusMoves));
    // The ad button reports one string, built from the mode's placement name, as both placement
    // and action; the two must stay equal here if one of them is changed.
    if (ClaimX2Button) {
        const std::string placement =
            GameModeAdsController::GetAdsPlacementName(GameModeEnum::ZMR) + "_wave_extra_money";
        ClaimX2Button->adsPlacementName = placement;
        ClaimX2Button->action = placement;
    }
}

void LevelWaveWinPopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Optional("moneyText", moneyText);
    f.Optional("bonusMoveText", bonusMoveText);
    f.Optional("ContinueButton", ContinueButton);
    f.Optional("ClaimX2Button", ClaimX2Button);
    f.Optional("colorString", colorString);
    f.Action("OnContinueBtnClick", &LevelWaveWinPopup::OnContinueBtnClick);
    f.Action("OnClaimX2ButtonClick", &LevelWaveWinPopup::OnClaimX2ButtonClick);
}

void LevelWaveWinPopup::OnShow() {
    BasePopupExt::OnShow();
    FadeLoadingController::ToggleConfettiRain(true);
    // The buttons already work while this count runs. A press does not cut the reward short,
    // because Answer is given currentMoneyAmount and not the number on the label.
    CountMoney(0, currentMoneyAmount, nullptr);
}

void LevelWaveWinPopup::CountMoney(float from, float to, std::function<void()> then) {
    countTween.Kill();
    // With no label there is nothing to count, so `then` runs at once; the doubled claim hides the
    // popup from there and would otherwise leave it open.
    if (!moneyText) {
        if (then) then();
        return;
    }
    const Ref<Node> label(&moneyText->GetNode());
    // A punch still under way is stopped and the scale put back to 1 first, or the new punch would
    // start from a half-grown label and could leave it at the wrong size.
    Tween::Kill(label);
    label->SetLocalScale(1.0f);
    Tween::PunchScale(label, Vec3(0.2f), 0.5f, {.vibrato = 5, .elasticity = 0.5f});
    SoundManager::PlayOneShot("sfx_finalmoneycounting");
    const Ref<Label> text = moneyText;
    // OutQuad runs fast and then slows: from 0 to 400 the label shows 300 after the first of the
    // two seconds. The callback holds its own reference to the label and tests it on each step.
    countTween = Tween::Float(this, from, to, 2,
                              [text](float shown) {
                                  if (text) text->SetText(Money(shown));
                              })
                     .Ease(Ease::OutQuad)
                     .OnComplete(this, [then = std::move(then)] {
                         SoundManager::PlayOneShot("sfx_moneycountdone");
                         if (then) then();
                     });
}

void LevelWaveWinPopup::SetButtonsInteractable(bool value) {
    if (ContinueButton) ContinueButton->SetInteractable(value);
    if (ClaimX2Button && ClaimX2Button->button) ClaimX2Button->button->SetInteractable(value);
}

bool LevelWaveWinPopup::Answer(float reward) {
    // The exchange sets the flag and returns its old value, so only the first press gets past. The
    // bonus moves are the same for both buttons and only the reward differs: a wave worth 300
    // passes 300 for Continue and 600 for the ad. True is returned without a controller too, so
    // the popup still closes.
    if (std::exchange(answered, true)) return false;
    FadeLoadingController::ToggleConfettiRain(false);
    SetButtonsInteractable(false);
    if (GameController* game = GameController::Ins()) {
        game->AddTurn(bonusMoves);
        game->AddWaveReward(reward);
    }
    return true;
}

void LevelWaveWinPopup::OnContinueBtnClick() {
    if (Answer(currentMoneyAmount)) Tween::Delay(this, 0.5f, [this] { Hide(); });
}

void LevelWaveWinPopup::OnClaimX2ButtonClick() {
    if (!Answer(2 * currentMoneyAmount)) return;
    // This replaces an opening count that is still running. Pressed while the label shows 120 of
    // 300, it jumps to 300 and counts on to 600. The popup hides half a second after the
    // two-second count, about 2.5 s after the press.
    CountMoney(currentMoneyAmount, 2 * currentMoneyAmount, [this] {
        if (GameController* game = GameController::Ins()) game->AddMoney(game->Money());
        Tween::Delay(this, 0.5f, [this] { Hide(); });
    });
}

void LevelWaveWinPopup::OnWillHide() {
    countTween.Kill();
    // Answer has already stopped the rain after a press; this covers a hide without one. The base
    // call comes last because it runs onWillHide, which starts the next wave, and by then the
    // count and the rain are over.
    FadeLoadingController::ToggleConfettiRain(false);
    BasePopupExt::OnWillHide();
}

Ref<LevelWinPopup> LevelWinPopup::Show(float totalReward) {
    return ShowWithParamsAndMethod<LevelWinPopup>("LevelWin_ZMR", zelto::PopupShowMethod::NO_QUEUE, totalReward);
}

void LevelWinPopup::SetParams(float) {
    for (const Ref<Node>& particle : UIParticles) {
        if (particle) particle->SetActive(false);
    }
    AnimationSequence(false);
}

void LevelWinPopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Optional("ContinueButtonCG", ContinueButtonCG);
    f.Optional("ContinueButton", ContinueButton);
    f.Optional("UIParticles", UIParticles);
    f.Optional("titleRT", titleRT);
    f.Optional("titleSkeleton", titleSkeleton);
    f.Optional("titleAnimStart", titleAnimStart);
    f.Optional("titleAnimLoop", titleAnimLoop);
    f.Optional("moveY", moveY);
    f.Optional("tierSlot", tierSlot);
    f.Action("OnContinueBtnClick", &LevelWinPopup::OnContinueBtnClick);
    f.Action("OnClaimX2BtnClick", &LevelWinPopup::OnClaimX2BtnClick);
    f.Action("OnHomeBtnClick", &LevelWinPopup::OnHomeBtnClick);
}

void LevelWinPopup::OnCreate() {
    BasePopupExt::OnCreate();
    // The resting place is read before any animation moves the title. OnShow returns the title to
    // it and TitleThenFly measures the rise from it, so repeated entrances do not push the title
    // higher each time.
    if (titleRT) titleRest = titleRT->AnchoredPosition();
}

void LevelWinPopup::AnimationSequence(bool show) {
    if (ContinueButtonCG) {
        ContinueButtonCG->SetColor(Color::White().WithAlpha(show ? 1.0f : 0.0f));
        ContinueButtonCG->interactable = show;
    }
    if (ContinueButton) {
        // A scale tween still running on the button is stopped first, or it would overwrite the
        // scale set on the next line.
        Tween::Kill(Ref<Node>(&ContinueButton->GetNode()));
        ContinueButton->GetNode().SetLocalScale(show ? 1.0f : 0.0f);
        ContinueButton->SetInteractable(show);
    }
}

void LevelWinPopup::OnShow() {
    BasePopupExt::OnShow();
    answered = false;
    if (titleRT) titleRT->SetAnchoredPosition(titleRest);
    // The ladder takes the won rung as the popup comes in, so the step that decides the interstitial is the new one.
    ladderAdvanced = Hooks().AdvanceLadder();
    // The particles come on one after another, 0.2 s apart: the first at 0 s, the second at 0.2 s,
    // the third at 0.4 s.
    for (size_t i = 0; i < UIParticles.size(); ++i) {
        const Ref<Node> particle = UIParticles[i];
        Tween::Delay(this, 0.2f * static_cast<float>(i), [particle] {
            if (particle) particle->SetActive(true);
        }).Scaled();
    }
    // With false this hides nothing: it only holds Continue disabled, and its own flag clears 0.15
    // s later. Continue is enabled again by ShowContinue.
    PlayExitRewardFlow(false);
    FadeLoadingController::ToggleConfettiRain(true);
}

void LevelWinPopup::ReceiveTierFromIngame(const Ref<Node>& liftedRT, float flyDuration) {
    // Both have to be stopped: the routine may still be at the title with no flight made yet, or
    // already waiting for a flight that is under way.
    flyInRoutine.Stop();
    flight.Kill();
    // Held from now on, so that the rung goes with the popup however early it goes.
    MoneyTierBridgeClone = liftedRT;
    flyInRoutine = StartRoutine(this, TitleThenFly(liftedRT, flyDuration));
}

// The rung is taken by value so that the routine keeps its own reference; a reference parameter
// could dangle once the routine has been suspended and its caller has returned.
Routine LevelWinPopup::TitleThenFly(Ref<Node> liftedRT, float flyDuration) {
    if (titleSkeleton && titleSkeleton->HasAnimation(titleAnimStart)) {
        titleSkeleton->SetAnimation(0, titleAnimStart, false);
        co_await titleSkeleton->Finished(0);
        // Tested again because the skeleton may have gone while the routine waited for the
        // entrance to finish.
        if (titleSkeleton) titleSkeleton->SetAnimation(0, titleAnimLoop, true);
    }
    if (titleRT) {
        // The target is counted from the resting place and not from where the title is now, so a
        // restart halfway up ends at the same height. With a rest of 100 and the default moveY of
        // 340 it stops at 440.
        co_await Tween::AnchorMoveY(titleRT, titleRest.y + moveY, 1.5f).Ease(Ease::OutCubic).Scaled();
    }
    if (liftedRT) {
        flight = FlyTierIntoSlot(liftedRT, flyDuration);
    } else {
        // No rung came: Continue comes in after the title all the same.
        flight = ShowContinue();
    }
    co_await flight;
}

Tween LevelWinPopup::ShowContinue() {
    if (!ContinueButton) return {};
    const Ref<Node> button(&ContinueButton->GetNode());
    // Scale and fade run side by side for 0.3 s, and presses are let in only by the call after
    // them, so a button still growing cannot be pressed. Without a button the returned tween is
    // empty.
    Tween show = Tween::Sequence(this).Then(Tween::Scale(button, 1.0f, 0.3f).Ease(Ease::OutBack));
    if (ContinueButtonCG) show = show.With(Tween::Fade(ContinueButtonCG, 1, 0.3f));
    return show
        .ThenCall(this,
                  [this] {
                      if (ContinueButtonCG) ContinueButtonCG->interactable = true;
                      if (ContinueButton) ContinueButton->SetInteractable(true);
                  })
        .Scaled();
}

Tween LevelWinPopup::FlyTierIntoSlot(const Ref<Node>& tierRT, float duration) {
    MoneyTierBridgeClone = tierRT;
    // Needs a rung that is not null; TitleThenFly tests it before calling.
    bridgeView = tierRT->Get<StreakMoneyTierView>();
    Ref<CanvasGroup> group = tierRT->Get<CanvasGroup>();
    if (!group) group = tierRT->Add<CanvasGroup>();
    // The rung flies above the popup and must not catch touches meant for the buttons under it.
    group->blocksRaycasts = false;
    const Vec3 target = tierSlot ? tierSlot->Position() : GetNode().Position();
    // The callbacks hold these copies, since Continue empties MoneyTierBridgeClone while parts of
    // the sequence may still refer to the rung.
    const Ref<Node> rung = tierRT;
    const Ref<Node> slot = tierSlot;
    // With a flight of 0.6 s, the rung lands at 0.6 s, swells from 0.85 to 1.1 s, the interstitial
    // is considered at 1.6 s, and Continue grows from 2.35 to 2.65 s. The shrink back to 1.5 runs
    // inside the half-second wait. Only at the very end does the rung become the slot's child,
    // centred in it.
    return Tween::Sequence(this)
        .Then(Tween::Move(rung, target, duration).Ease(Ease::OutCubic))
        .With(Tween::Scale(rung, 1.5f, duration).Ease(Ease::OutCubic))
        .ThenWait(0.25f)
        .Then(Tween::Scale(rung, 1.6f, 0.25f)
                  .OnComplete(this,
                              [this, rung] {
                                  if (!rung) return;
                                  Tween::Scale(rung, 1.5f, 0.25f).Scaled();
                                  if (bridgeView) bridgeView->PlayBorderParticle();
                              }))
        .ThenWait(0.5f)
        .ThenCall(this,
                  [this] {
                      if (CheckShowAds()) zelto::ads::Ads::ShowInterstitial("win_level", {}, "zanto_rik_win_level");
                  })
        .ThenWait(0.75f)
        .Then(ShowContinue())
        .OnComplete(this,
                    [rung, slot] {
                        if (!slot || !rung) return;
                        rung->SetParent(slot);
                        rung->SetAnchors(Vec2(0.5f), Vec2(0.5f));
                        rung->SetPivot(Vec2(0.5f));
                        rung->SetAnchoredPosition(Vec2(0));
                        rung->SetLocalEulerAngles(Vec3(0));
                    })
        .Scaled();
}

bool LevelWinPopup::CheckShowAds() {
    const int mode = Hooks().SelectedMode();
    if (mode != 0 && mode != 1) return false;
    // A reference to the member, so the parsed list stays with the popup for later calls.
    std::vector<int>& steps = mode == 0 ? freeStreakAds : rewardedAdStreakAds;
    if (steps.empty()) {
        steps = Feature::Streak::ParseStepList(zelto::RemoteConfig::GetString(
            mode == 0 ? RemoteConfigDefine::MinigameAdsStreak1 : RemoteConfigDefine::MinigameAdsStreak2,
            mode == 0 ? "3 6 9" : "4 8 10 12"));
    }
    // With the fallback list "3 6 9" a free ladder at step 6 gives true and at step 7 false.
    // OnShow must have advanced the ladder first, or the step compared would be the one before
    // this win.
    return std::ranges::find(steps, Hooks().CurrentStreak()) != steps.end();
}

void LevelWinPopup::PlayExitRewardFlow(bool hidePopup) {
    // A call made while a flow is running is dropped together with its hidePopup value; the
    // running flow keeps its own.
    if (isExitingRewardFlow) return;
    isExitingRewardFlow = true;
    StartRoutine(this, ExitRewardFlow(hidePopup));
}

Routine LevelWinPopup::ExitRewardFlow(bool hidePopup) {
    if (ContinueButton) ContinueButton->SetInteractable(false);
    if (ContinueButtonCG) ContinueButtonCG->interactable = false;
    co_await Seconds(0.15f);
    // Cleared before the last frame's wait and the hide, so a new flow can be started from here
    // on.
    isExitingRewardFlow = false;
    co_await NextFrame();
    if (hidePopup) {
        FadeLoadingController::ToggleConfettiRain(false);
        Hide();
    }
}

void LevelWinPopup::OnWillHide() {
    BasePopupExt::OnWillHide();
    // Once the hide begins, neither the title nor the flight may go on: they would bring Continue
    // back, show an interstitial or put a rung already handed to the ladder into the slot.
    flyInRoutine.Stop();
    flight.Kill();
}

void LevelWinPopup::OnHide() {
    BasePopupExt::OnHide();
    // A rung that no ladder took (the popup went some other way than Continue) goes with the popup.
    if (const Ref<Node> rung = std::exchange(MoneyTierBridgeClone, nullptr)) rung->Destroy();
}

void LevelWinPopup::OnContinueBtnClick() {
    if (std::exchange(answered, true)) return;
    FadeLoadingController::ToggleConfettiRain(false);
    if (GameController* game = GameController::Ins()) game->ResetGame();
    if (IngameView* view = IngameView::Ins()) view->QuitAnimators();
    // The rung stays on screen above every popup, where it stands, for the ladder to take.
    const Ref<Node> bridge = std::exchange(MoneyTierBridgeClone, nullptr);
    if (bridge) Canvas::HandTo(*bridge, Popups::PopupCanvas());
    Hide();
    // AdvanceLadder's answer from OnShow decides the way on. False means no ladder will take the
    // rung, so it is destroyed here and the saved level starts.
    if (!ladderAdvanced) {
        // No ladder around the level: the next one plays at once.
        if (bridge) bridge->Destroy();
        PlaySavedLevel();
        return;
    }
    if (!bridge) Log::Error("Bridge null at Continue — FlyTierIntoSlot never completed");
    // Without its rung the ladder still opens, at rest with Play, so that the run goes on.
    Hooks().ShowLadderFromWin(bridge);
}

void LevelWinPopup::OnClaimX2BtnClick() {
    PlayExitRewardFlow(true);
}

void LevelWinPopup::OnHomeBtnClick() {
    if (std::exchange(answered, true)) return;
    // The rung is left in MoneyTierBridgeClone, so OnHide destroys it; the menu has no use for it.
    Hide();
    GoToModeMenu();
}

Ref<LevelFailedPopup> LevelFailedPopup::Show(std::function<void()> onWatchAds, std::function<void()> onGiveUp) {
    return ShowWithParamsAndMethod<LevelFailedPopup>("LevelFailed_ZMR", zelto::PopupShowMethod::NO_QUEUE,
                                                     std::move(onWatchAds), std::move(onGiveUp));
}

void LevelFailedPopup::SetParams(std::function<void()> onWatchAds, std::function<void()> onGiveUp) {
    onContinueAds = std::move(onWatchAds);
    this->onGiveUp = std::move(onGiveUp);
    answered = false;
    // The number is only for the text and falls back to 5 without a config; the moves themselves
    // are left to the callback.
    const int extra = ZMRGameConfig::Ins() ? ZMRGameConfig::Ins()->extraMoveAmount : 5;
    if (movesText) movesText->SetText(fmt::format("+{} moves", extra));
    if (bodyText) {
        const GameController* game = GameController::Ins();
        // Without a controller the goal list is empty, which gives the plain line.
        bodyText->SetText(OutOfMovesLine(game ? game->Goals() : std::vector<GameGoal>{}));
    }
}

std::string OutOfMovesLine(const std::vector<GameGoal>& goals) {
    int64_t wanted = 0;
    int64_t done = 0;
    for (const GameGoal& goal : goals) {
        const int target = goal.goalType == GoalType::CollectMoney ? goal.targetMoneyAmount : goal.count;
        wanted += std::max(target, 0);
        // The clamp keeps one goal from counting below nothing or beyond its target, so an
        // overfilled goal cannot make up for an unmet one. A negative target counts as 0, which
        // also keeps the clamp's bounds in order.
        done += std::clamp(target - goal.countRemaining, 0, std::max(target, 0));
    }
    // Only a level nearly done is close; otherwise the line says plainly where the player stands.
    if (wanted > 0 && done * 4 >= wanted * 3) return "So close! Keep this board and play on.";
    return "Out of moves! Keep this board and play on.";
}

void LevelFailedPopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Optional("movesText", movesText);
    f.Optional("bodyText", bodyText);
    f.Action("OnWatchAdsClick", &LevelFailedPopup::OnWatchAdsClick);
    f.Action("OnGiveUpClick", &LevelFailedPopup::OnGiveUpClick);
}

void LevelFailedPopup::OnWatchAdsClick() {
    if (std::exchange(answered, true)) return;
    // The callback runs while the popup is still up, and only on a press: a hide from elsewhere
    // calls neither this one nor onGiveUp.
    if (onContinueAds) onContinueAds();
    Hide();
}

void LevelFailedPopup::OnGiveUpClick() {
    if (std::exchange(answered, true)) return;
    if (onGiveUp) onGiveUp();
    Hide();
}

Ref<LevelLosePopup> LevelLosePopup::Show() {
    return BasePopup::Show<LevelLosePopup>("LevelLose_ZMR", zelto::PopupShowMethod::NO_QUEUE);
}

void LevelLosePopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Action("OnRetryBtnClick", &LevelLosePopup::OnRetryBtnClick);
    f.Action("OnContinueBtnClick", &LevelLosePopup::OnContinueBtnClick);
    f.Action("OnHomeBtnClick", &LevelLosePopup::OnHomeBtnClick);
}

void LevelLosePopup::OnRetryBtnClick() {
    if (std::exchange(answered, true)) return;
    Hide();
    zelto::ads::Ads::ShowInterstitial("restart_level", {}, "zanto_rik_restart_level");
    // The saved continuation is left alone here, unlike on the way home, so the ladder's run goes
    // on with the retry.
    PlaySavedLevel();
}

void LevelLosePopup::OnContinueBtnClick() {
    if (std::exchange(answered, true)) return;
    Hide();
    // Neither ResetGame nor PrepareGame is called on this path: the level is revived, not built
    // again.
    if (GameController* game = GameController::Ins()) game->ReviveLevel();
}

void LevelLosePopup::OnHomeBtnClick() {
    if (std::exchange(answered, true)) return;
    zelto::ads::Ads::ShowInterstitial("lose_level", {}, "zanto_rik_lose_level");
    Hide();
    // Leaving the lost run ends it: only the retry plays its ladder on, and a kill before either keeps it.
    StreakGameSession::ClearSavedContinuation();
    GoToModeMenu();
}

} // namespace ZMR
