/*
 * Runs the screw puzzle's popups, which show a result or a question and hand the answer back to
 * the game, mostly through a callback set as onHide for when the popup has gone. BasePopupExt
 * gives them a shared cycle of show, show done, will hide and hide, and Answer lets a single tap
 * decide. A level won leads on to the rating or streak popup, a lost stage to Continue or Loss,
 * and a finished run's claim credits its cash and ends in the menu. The loading and settings
 * popups also keep a shared reference to the one on screen.
 */
#include "games/screwpuzzle/popups/HZPopups.h"

#include <cmath>

#include "app/features/streak/StreakPopup.h"
#include "app/shell/leaderboard/CashLeaderboard.h"
#include "app/shell/leaderboard/LeaderboardRankUpPopup.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/PlayerName.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/player/UserSaveData.h"
#include "app/shell/popups/ChangeNamePopup.h"
#include "app/shell/popups/RatingPopup.h"
#include "app/shell/sound/MixerController.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/progress/ProgressBar.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/ui/collecting/CollectHandler.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "games/screwpuzzle/ads/AdsController.h"
#include "games/screwpuzzle/ads/UICurrencyExt.h"
#include "games/screwpuzzle/audio/SoundManager.h"
#include "games/screwpuzzle/audio/UIEventManager.h"
#include "games/screwpuzzle/config/Constant.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/rules/Money.h"
#include "games/screwpuzzle/screens/HZGameplayUI.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "platform/device/Browser.h"
#include "platform/storage/Settings.h"

namespace HZ {

REGISTER_CLASS(ResultPopup);
REGISTER_CLASS(PopupExt);
REGISTER_CLASS(VictoryPopup);
REGISTER_CLASS(FailedPopup);
REGISTER_CLASS(LosePopup);
REGISTER_CLASS(CongratulationPopup);
REGISTER_CLASS(LoadingPopup);
REGISTER_CLASS(SettingPopup);
REGISTER_CLASS(ConfirmStopPlayModePopup);

using zelto::PopupShowMethod;

namespace {

// Null when there is no manager, so callers test the result, also inside callbacks that run after
// a popup has closed.
Ref<HZGameplay> Gameplay() {
    const Ref<HZManager> manager = HZManager::Ins();
    return manager ? manager->GameplayManager() : Ref<HZGameplay>();
}

void GoToMenu() {
    if (const Ref<HZManager> manager = HZManager::Ins()) manager->GoToMenu();
}

} // namespace

void BasePopupExt::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("nativeAds", nativeAds);
}

// The native ad is visible only while the popup stands still: hidden here, shown in OnShowDone and
// hidden again as OnWillHide begins. The answer is cleared too, so that a popup shown again can be
// answered again.
void BasePopupExt::OnShow() {
    BasePopup::OnShow();
    UIEventManager::OnPopupShow();
    answered = false;
    if (nativeAds) nativeAds->SetActive(false);
}

void BasePopupExt::OnShowDone() {
    BasePopup::OnShowDone();
    if (nativeAds) nativeAds->SetActive(true);
}

void BasePopupExt::OnWillHide() {
    BasePopup::OnWillHide();
    if (nativeAds) nativeAds->SetActive(false);
}

// Pairs with the OnPopupShow call in OnShow. A subclass that overrides either method has to call
// the base one, or the pair comes apart.
void BasePopupExt::OnHide() {
    BasePopup::OnHide();
    UIEventManager::OnPopupHide();
}

// The stage notices.

Ref<PopupExt> PopupExt::Show(std::string_view name) {
    return BasePopup::Show<PopupExt>(name, PopupShowMethod::QUEUE);
}

void PopupExt::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Optional("autoHideAfter", autoHideAfter);
    f.Action("OnTap", &PopupExt::OnTap);
}

void PopupExt::OnShowDone() {
    BasePopupExt::OnShowDone();
    // The timer goes through OnTap, so it shares Answer with a real tap and the later of the two
    // does nothing. With 0 or less the popup waits for the tap.
    if (autoHideAfter > 0) Tween::Delay(this, autoHideAfter, [this] { OnTap(); });
}

void PopupExt::OnTap() {
    if (Answer()) Hide();
}

// The level won.

Ref<VictoryPopup> VictoryPopup::Show(int64_t cash) {
    const Ref<VictoryPopup> popup = BasePopup::Show<VictoryPopup>(Constant::VICTORY_POPUP_NAME, PopupShowMethod::QUEUE);
    popup->cash = cash;
    popup->cashText->SetText(ToCommaCash(cash));
    return popup;
}

void VictoryPopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Required("cashText", cashText);
    f.Required("tapToContinueText", tapToContinueText);
    f.Optional("titleRect", titleRect);
    f.Optional("bg", bg);
    f.Optional("logoSkeleton", logoSkeleton);
    f.Optional("completePoint", completePoint);
    f.Optional("winSfx", winSfx);
    f.Optional("winCheckpointSfx", winCheckpointSfx);
    f.Optional("winWinStreakSfx", winWinStreakSfx);
    f.Action("OnTap", &VictoryPopup::OnTap);
}

// Puts everything the animations move back to its start, since the last showing left it at its
// end. canTap and shown go false here, which makes OnTap ignore taps until OnShowDone.
void VictoryPopup::OnShow() {
    BasePopupExt::OnShow();
    canTap = false;
    shown = false;
    tapContinueLoopTween.Kill();
    if (completePoint) completePoint->SetActive(true);
    tapToContinueText->SetLocalScale(0.0f);
    if (logoSkeleton) logoSkeleton->SetColor(logoSkeleton->GetColor().WithAlpha(0));
    if (bg) bg->SetColor(bg->GetColor().WithAlpha(0));
    if (titleRect) titleRect->SetAnchoredPosition(Vec2(titleRect->AnchoredPosition().x, 0));
    const Ref<HZGameplay> game = Gameplay();
    if (!game) return;
    const WinStreak& ladder = game->GetWinStreak();
    const int step = ladder.MidStep();
    // The top of the ladder is tested before the checkpoint, so a last step that is also a
    // checkpoint gets the streak sound. On a ladder of 10 steps, a MidStep of 10 takes this
    // branch.
    if (ladder.IsEndWinStreak() || step == ladder.Steps().Count()) {
        SoundManager::PlaySound(winWinStreakSfx);
    } else if (ladder.IsCheckpoint(step)) {
        SoundManager::PlaySound(winCheckpointSfx);
    } else {
        SoundManager::PlaySound(winSfx);
    }
}

void VictoryPopup::OnShowDone() {
    BasePopupExt::OnShowDone();
    FadeLoadingController::ToggleConfettiRain(true);
    FadeLoadingController::PlayFireworkEffect(FadeLoadingController::UntilStopped, 0.5f, 1);
    if (logoSkeleton) Tween::Fade(logoSkeleton, 1, 1.0f / 12);
    // Waits 2 s and moves for 1 s, so the title arrives at 3 s, together with the end of the
    // backdrop's fade.
    if (titleRect) Tween::AnchorMoveY(titleRect, 375, 1).Delay(2);
    // Once the backdrop has come in the rung won flies in, and then the tap text comes.
    shown = true;
    // Without a backdrop a plain delay of the same 3 s stands in, so the steps after it keep their
    // timing and OnTap has something to complete either way.
    backdropIn = bg ? Tween::Fade(bg, 0.8f, 3).OnComplete(this, [this] { WinLogoShowComplete(); })
                    : Tween::Delay(this, 3, [this] { WinLogoShowComplete(); });
}

void VictoryPopup::WinLogoShowComplete() {
    if (const Ref<HZGameplayUI> view = World::Find<HZGameplayUI>()) {
        // The animation belongs to the view and not to this popup, so its callback holds a
        // reference and tests it before use. The returned handle is kept for OnTap to bring to its
        // end.
        rungWon = view->DoCompleteStreakTierAnimation(completePoint, [self = Ref<VictoryPopup>(this)] {
            if (self) self->ShowProgressToNextStep();
        });
        // The rung that lands on the amount stands for it from then on.
        if (completePoint) Tween::Delay(this, 1, [this] { completePoint->SetActive(false); });
    } else {
        // Without the view there is no rung to fly in, and the popup would never accept a tap if
        // this step were left out.
        ShowProgressToNextStep();
    }
}

// The one place that sets canTap. The old loop is killed first, so that two pulses never drive the
// same text; the new one starts only when the text has reached full size.
void VictoryPopup::ShowProgressToNextStep() {
    tapContinueLoopTween.Kill();
    canTap = true;
    tapToContinueText->SetLocalScale(0.0f);
    Tween::Scale(tapToContinueText, 1, 0.5f).OnComplete(this, [this] {
        tapContinueLoopTween = Tween::Scale(tapToContinueText, 1.05f, 0.5f).Yoyo();
    });
}

void VictoryPopup::OnTap() {
    // Taken as soon as the popup has shown: a tap before the tap text brings the backdrop and the rung won to their
    // ends at once, and closes the popup.
    if (!shown) return;
    if (!canTap) {
        // The order matters: ending the backdrop runs WinLogoShowComplete, which sets rungWon, and
        // ending that runs ShowProgressToNextStep, which sets canTap. The test below can then pass
        // on this same tap.
        backdropIn.Complete();
        rungWon.Complete();
    }
    if (canTap && Answer()) Hide();
}

void VictoryPopup::OnWillHide() {
    BasePopupExt::OnWillHide();
    // The title and the tap text go with the popup, over its own hide.
    const float away = GetPopup().HideTransition().duration;
    if (logoSkeleton) Tween::Fade(logoSkeleton, 0, away);
    if (titleRect) Tween::AnchorMoveY(titleRect, 0, away);
    Tween::Fade(tapToContinueText, 0, away);
}

// Stops the effects that OnShowDone started, which are not the popup's own and would play on after
// it. The money tier is returned first, because both ways on from here open another popup.
void VictoryPopup::OnHide() {
    BasePopupExt::OnHide();
    tapContinueLoopTween.Kill();
    if (const Ref<HZGameplayUI> view = World::Find<HZGameplayUI>()) view->ReturnMoneyTier();
    FadeLoadingController::ToggleConfettiRain(false);
    FadeLoadingController::StopFireworkEffect();
    const Ref<UserSaveData> user = UserSaveData::Ins();
    // A player who has rated, or whose gameCount is below 7, goes straight to the streak popup. An
    // unrated player at 7 gets the rating first, and the streak popup follows when that closes.
    if (user->isRated || user->gameCount < 7) {
        Feature::Streak::StreakPopup::ShowCompleteStreak({}, {});
        return;
    }
    // The rung waits out of sight while the rating is asked for.
    if (const Ref<HZGameplayUI> view = World::Find<HZGameplayUI>()) view->HideMoneyTier();
    const Ref<RatingPopup> rating = RatingPopup::Show();
    rating->onHide = {App, [] {
                          // The tier comes back into view before the streak popup opens, which
                          // undoes the HideMoneyTier above.
                          if (const Ref<HZGameplayUI> view = World::Find<HZGameplayUI>()) view->ShowMoneyTier();
                          Feature::Streak::StreakPopup::ShowCompleteStreak({}, {});
                      }};
}

// A stage lost.

Ref<FailedPopup> FailedPopup::Show() {
    return BasePopup::Show<FailedPopup>(Constant::FAILED_POPUP_NAME, PopupShowMethod::NO_QUEUE);
}

void FailedPopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Optional("continueBtn", continueBtn);
    f.Required("homeBtn", homeBtn);
    f.Optional("reasonText", reasonText);
    f.Optional("activeTime", activeTime);
    f.Action("OnContinueBtnAdsCompleted", &FailedPopup::OnContinueBtnAdsCompleted);
    f.Action("OnHomeBtnClicked", &FailedPopup::OnHomeBtnClicked);
}

void FailedPopup::OnShow() {
    BasePopupExt::OnShow();
    if (const Ref<HZGameplayUI> view = World::Find<HZGameplayUI>()) view->HideMoneyTier();
    // The continue comes first; giving up only after a moment.
    if (continueBtn) {
        continueBtn->SetLocalScale(0.0f);
        Tween::Scale(continueBtn, 1, activeTime);
    }
    homeBtn->SetLocalScale(0.0f);
    Tween::Delay(this, 1.5f, [this] { Tween::Scale(homeBtn, 1, activeTime); }).Scaled();
    const Ref<HZGameplay> game = Gameplay();
    // The dead time flag tells the two losses apart: set, the holes ran out; clear, the clock did.
    // It is read once, as the popup shows.
    if (reasonText && game) {
        reasonText->SetText(game->IsInDeadTime() ? "No more holes for the screws!" : "Time's up!");
    }
}

void FailedPopup::OnContinueBtnAdsCompleted() {
    if (!Answer()) return;
    // Continue waits until the popup has gone. The callback is bound to App and looks the gameplay
    // up again when it runs, so it needs nothing from the popup.
    onHide = {App, [] {
                  if (const Ref<HZGameplay> game = Gameplay()) game->Continue();
              }};
    Hide();
}

void FailedPopup::OnHomeBtnClicked() {
    if (!Answer()) return;
    onHide = {App, [] {
                  // The false is isKeepWinStreak: giving up here does not ask for the streak to be
                  // kept. Like Continue, it runs after the hide.
                  if (const Ref<HZGameplay> game = Gameplay()) game->Loss(false);
              }};
    Hide();
}

// A run that pays nothing.

Ref<LosePopup> LosePopup::Show(std::function<void()> onAction) {
    // The action is handed over after the popup is created and is run by OnWillHide, so it starts
    // as the popup begins to leave and not when it is gone.
    const Ref<LosePopup> popup = BasePopup::Show<LosePopup>("HZ_LosePopup", PopupShowMethod::QUEUE);
    popup->onAction = std::move(onAction);
    return popup;
}

void LosePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("loseSfx", loseSfx);
    f.Action("OnTap", &LosePopup::OnTap);
}

void LosePopup::OnShow() {
    BasePopup::OnShow();
    answered = false;
    SoundManager::PlaySound(loseSfx);
}

void LosePopup::OnTap() {
    if (!std::exchange(answered, true)) Hide();
}

void LosePopup::OnWillHide() {
    BasePopup::OnWillHide();
    // Taken out of the member before it is called, so it runs once at most, even if it leads back
    // into this popup.
    if (const std::function<void()> action = std::exchange(onAction, {})) action();
}

// A finished run's prize.

Ref<CongratulationPopup> CongratulationPopup::Show(int64_t cash, bool isBigWin, std::function<void()> onHide) {
    const Ref<CongratulationPopup> popup =
        BasePopup::Show<CongratulationPopup>(Constant::CONGRATULATION_POPUP_NAME, PopupShowMethod::QUEUE);
    // The prize itself stays in cash, which OnShow and Credit subtract; lastCash is what the claim
    // pays, and differs once ClaimReward multiplies it.
    popup->cash = cash;
    popup->lastCash = cash;
    popup->isBigWin = isBigWin;
    popup->onHidden = std::move(onHide);
    if (popup->onHidden) popup->onHide = {App, popup->onHidden};
    popup->cashText->SetText(ToCommaCash(cash));
    if (popup->titleText) popup->titleText->SetText(isBigWin ? "Top of the ladder!" : "Your run pays out");
    return popup;
}

void CongratulationPopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Required("cashText", cashText);
    f.Optional("titleText", titleText);
    f.Optional("titleAnim", titleAnim);
    f.Required("claimBtn", claimBtn);
    f.Required("claimMultiByAdsBtn", claimMultiByAdsBtn);
    f.Optional("cashIcon", cashIcon);
    f.Optional("uiCurrency", uiCurrency);
    f.Optional("cashAnimTime", cashAnimTime);
    f.Action("OnClaimBtnClicked", &CongratulationPopup::OnClaimBtnClicked);
    f.Action("OnClaimMultiBtnClicked", &CongratulationPopup::OnClaimMultiBtnClicked);
    f.Action("OnClaimMultiBtnAdsCompleted", &CongratulationPopup::OnClaimMultiBtnAdsCompleted);
}

// Both buttons start at scale 0 and are grown by OnShowDone. The shown balance is the stored one
// less the prize: with 150 stored and a prize of 50 it reads 100, and the claim makes up the rest.
void CongratulationPopup::OnShow() {
    BasePopupExt::OnShow();
    claimBtn->SetInteractable(true);
    claimMultiByAdsBtn->SetInteractable(true);
    claimMultiByAdsBtn->GetNode().SetLocalScale(0.0f);
    claimBtn->GetNode().SetLocalScale(0.0f);
    if (titleAnim) titleAnim->GetNode().SetActive(false);
    // The run's end has paid the prize already; the balance shows as it stood before it.
    if (uiCurrency) uiCurrency->UpdateUIManually(std::llround(Cash::Value()) - cash);
    // The claim's cash flies to the balance while this popup stands.
    if (!std::exchange(allowingCollect, true)) zelto::CollectingManager::PushAllowPopup();
    UIEventManager::OnCongratulationPopupShow(isBigWin);
}

void CongratulationPopup::OnHide() {
    BasePopupExt::OnHide();
    // Pops only what OnShow pushed. The flag keeps the two calls paired, however often either
    // method runs.
    if (std::exchange(allowingCollect, false)) zelto::CollectingManager::PopAllowPopup();
}

void CongratulationPopup::OnShowDone() {
    BasePopupExt::OnShowDone();
    if (titleAnim) {
        titleAnim->GetNode().SetActive(true);
        titleAnim->SetAnimation(0, k_titleAnimStart, false);
        titleAnim->AddAnimation(0, k_titleAnimIdle, true);
    }
    PlayCashAnim(0, cash, {});
    // The doubling comes first and keeps pulsing; the plain claim follows.
    const Ref<Node> ad = &claimMultiByAdsBtn->GetNode();
    // Without an icon the button stands in for it, so the paired tweens below need no null test;
    // the pulse checks for this, to avoid running twice on one node.
    const Ref<Node> icon = cashIcon ? cashIcon : ad;
    // The wait of 0.5 s, the growth of 0.4 s and the settling of 0.2 s end at 1.1 s, when the
    // pulse starts. After 1 s more the plain claim grows in, and is full at about 2.6 s.
    Tween::Sequence(this)
        .ThenWait(0.5f)
        .Then(Tween::Scale(ad, 1.2f, 0.4f))
        .With(Tween::Scale(icon, 1.2f, 0.4f))
        .Then(Tween::Scale(ad, 1, 0.2f))
        .With(Tween::Scale(icon, 1, 0.2f))
        .ThenCall(this,
                  [ad, icon] {
                      Tween::Scale(ad, 1.05f, 1).Yoyo();
                      if (icon != ad) Tween::Scale(icon, 1.05f, 1).Yoyo();
                  })
        .ThenWait(1)
        .Then(Tween::Scale(&claimBtn->GetNode(), 1, 0.5f));
}

void CongratulationPopup::PlayCashAnim(int64_t from, int64_t to, std::function<void()> onComplete) {
    // Nothing to count, so the completion runs at once, inside this call. ClaimReward depends on
    // it: a prize of 0 is still 0 when doubled, and its Credit has to come all the same.
    if (from == to) {
        if (onComplete) onComplete();
        return;
    }
    cashText->SetText(ToCommaCash(from));
    // The share of the time gone, and the amount so far cut to a whole number: the count reaches `to` only at its end.
    Tween::Float(this, 0, 1, cashAnimTime,
                 [this, from, to](float share) {
                     // From 50 to 100, a share of 0.5 shows 75 and a share of 0.999 shows 99, as
                     // 49.95 is cut to 49.
                     const auto value = from + static_cast<int64_t>(static_cast<double>(to - from) * share);
                     cashText->SetText(ToCommaCash(value));
                 })
        .Ease(Ease::Linear)
        .OnComplete(this, [this, to, onComplete = std::move(onComplete)] {
            // Written from the target itself and not from a share, so the text is exact before the
            // callback runs.
            cashText->SetText(ToCommaCash(to));
            if (onComplete) onComplete();
        });
}

// With a prize of 50, a multi of 2 makes lastCash 100 and the text counts up from 50. With a multi
// of 1 both ends are equal, so the count returns at once. Answer keeps a second claim out while
// the first is counting.
void CongratulationPopup::ClaimReward(int multi) {
    if (!Answer()) return;
    claimBtn->SetInteractable(false);
    claimMultiByAdsBtn->SetInteractable(false);
    lastCash = cash * multi;
    // The doubled prize is credited once its count has reached it; the plain one at once.
    if (multi > 1) {
        PlayCashAnim(cash, lastCash, [this, multi] { Credit(multi); });
    } else {
        PlayCashAnim(cash, lastCash, {});
        Credit(multi);
    }
}

void CongratulationPopup::Credit(int multi) {
    {
        // The run's end paid the prize already; it is taken out and credited once with its reason, in one save.
        const zelto::LocalData::Together together({zelto::UserCurrency::Ins()});
        // With a balance of 150 that includes a prize of 50, this leaves 100; the plain claim then
        // adds 50 and ends at 150, the doubled one adds 100 and ends at 200. The block closes the
        // group before the leaderboard is told.
        Cash::SetValue(Cash::Value() - static_cast<double>(cash));
        Cash::AddValue(static_cast<double>(lastCash), multi > 1 ? "claim_streak_ads" : "claim_streak",
                       Constant::GAME_NAME, true);
    }
    CashLeaderboard::SubmitCash();
    // Bank notes from the prize to the wallet, played at once by the popup's own collect handler.
    if (const Ref<zelto::CollectHandler> handler = GetNode().Get<zelto::CollectHandler>())
        handler->PlayCollect(zelto::CollectRequest(zelto::CollectType::Currency, lastCash, Sprite()));
    // The climb on the cash leaderboard, then the rating when it is due, then the menu.
    onHide = {App, [shown = onHidden] {
                  // Show had set this callback as onHide itself, and the assignment here replaces
                  // that, so it is called from inside the new one or it would be lost.
                  if (shown) shown();
                  LeaderboardRankUpPopup::Show()->onHide = {App, [] {
                                                                const Ref<UserSaveData> user = UserSaveData::Ins();
                                                                // Below a gameCount of 4, or once rated, the menu
                                                                // comes directly. The limit is separate from the 7
                                                                // that the victory popup uses.
                                                                if (user->isRated || user->gameCount < 4)
                                                                    return GoToMenu();
                                                                // Set and saved before the rating opens, so it
                                                                // counts as asked even if the player closes it
                                                                // without an answer, and neither place asks again.
                                                                user->isRated = true;
                                                                user->Save();
                                                                RatingPopup::Show()->onHide = {App, [] { GoToMenu(); }};
                                                            }};
              }};
    // Both buttons are off by now, so the popup closes itself. The 2 s leave time for the notes to
    // fly while collecting is still allowed, which OnHide ends.
    Tween::Delay(this, 2, [this] { Hide(); }).Scaled();
}

// The loading screen.

Ref<LoadingPopup> LoadingPopup::Show(Context context) {
    // One loading screen serves all callers. If it is already up, the new context replaces the old
    // one, and only the phases still to come run from it.
    if (instance) {
        instance->SetContext(std::move(context));
        return instance;
    }
    instance = BasePopup::ShowWithParams<LoadingPopup>(Constant::LOADING_POPUP_NAME, std::move(context));
    return instance;
}

Ref<LoadingPopup> LoadingPopup::Show() {
    // A screen already up is returned as it is, with its context and background untouched. The
    // background is turned on only for a screen made here, while SetContext turns it off.
    if (instance) return instance;
    instance = BasePopup::Show<LoadingPopup>(Constant::LOADING_POPUP_NAME);
    if (instance->bg) instance->bg->SetActive(true);
    return instance;
}

void LoadingPopup::SetParams(Context given) {
    SetContext(std::move(given));
    // Without a general config the popup keeps the transition times it was set up with.
    if (const GeneralConfig* general = HZConfig::Ins()->generalConfig.get()) {
        GetPopup().ShowTransition().duration = general->loadingScreenFadeInTime;
        GetPopup().HideTransition().duration = general->loadingScreenFadeOutTime;
    }
}

void LoadingPopup::SetContext(Context given) {
    context = std::move(given);
    if (bg) bg->SetActive(false);
}

void LoadingPopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Optional("bg", bg);
    f.Required("loadingBar", loadingBar);
    f.Optional("panelInOutSfx", panelInOutSfx);
}

// Runs the steps in order, on the spot, and skips empty ones. The next thing in the calling phase
// waits until all of them have returned.
void LoadingPopup::Run(const std::vector<std::function<void()>>& steps) {
    for (const std::function<void()>& step : steps) {
        if (step) step();
    }
}

void LoadingPopup::OnShow() {
    BasePopupExt::OnShow();
    loadingBar->SetValueAtOnce(0);
    Run(context.onShowStarted);
}

void LoadingPopup::OnShowDone() {
    BasePopupExt::OnShowDone();
    // A player who has paid to be rid of ads sees none on the way in.
    if (nativeAds && UserProperty::Vip() == 1) nativeAds->SetActive(false);
    Run(context.onShowFinished);
    const GeneralConfig* general = HZConfig::Ins()->generalConfig.get();
    // The bar shows time and not progress: it fills over the configured idle time, or 1 s without
    // a config, and the popup hides when it is full. The steps of onShowFinished have returned
    // before it starts.
    const float idle = general ? general->loadingScreenIdleTime : 1;
    Tween::Float(this, 0, 1, idle, [this](float value) { loadingBar->SetValueAtOnce(value); })
        .Ease(Ease::InOutQuint)
        .OnComplete(this, [this] { Hide(); });
    // Stopped first, so that the sound starts over instead of overlapping itself. OnWillHide does
    // the same when the hide begins soon after.
    SoundManager::StopSound(panelInOutSfx);
    SoundManager::PlaySound(panelInOutSfx);
}

void LoadingPopup::OnWillHide() {
    BasePopupExt::OnWillHide();
    SoundManager::StopSound(panelInOutSfx);
    SoundManager::PlaySound(panelInOutSfx);
    Run(context.onHideStarted);
}

void LoadingPopup::OnHide() {
    BasePopupExt::OnHide();
    // Given up before the last steps run, so a step that calls Show gets a new screen and not this
    // closing one. The test leaves a newer instance alone.
    if (instance.Get() == this) instance = nullptr;
    // Moved out first, so the popup keeps none of the callbacks, nor what they captured, once they
    // have run.
    const Context done = std::exchange(context, {});
    Run(done.onHideFinished);
}

// The settings.

Ref<SettingPopup> SettingPopup::Show() {
    const Ref<HZManager> manager = HZManager::Ins();
    // Without a manager the menu's layout is taken, the same reading of the state that OnShow uses
    // to decide whether to pause.
    const bool inMenu = !manager || manager->State() == GameState::MENU;
    ins = BasePopup::Show<SettingPopup>(inMenu ? "HZ_SettingMenu" : "HZ_SettingIngame", PopupShowMethod::NO_QUEUE);
    return ins;
}

void SettingPopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Optional("userNameText", userNameText);
    f.Action("HomeButtonClick", &SettingPopup::HomeButtonClick);
    f.Action("BackButtonClick", &SettingPopup::BackButtonClick);
    f.Action("OnChangeNameBtnClick", &SettingPopup::OnChangeNameBtnClick);
    f.Action("PrivacyButton", &SettingPopup::PrivacyButton);
    f.Required("soundButton", soundButton);
    f.Required("soundOff", soundOff);
    f.Required("musicButton", musicButton);
    f.Required("musicOff", musicOff);
    f.Required("vibrationButton", vibrationButton);
    f.Required("vibrationOff", vibrationOff);
    f.Action("SoundButtonClick", &SettingPopup::SoundButtonClick);
    f.Action("MusicButtonClick", &SettingPopup::MusicButtonClick);
    f.Action("VibrationButtonClick", &SettingPopup::VibrationButtonClick);
}

void SettingPopup::SetSettingData() {
    // The mark is the sign for off, so a setting that is on gets alpha 0. A fade still running is
    // killed, or it would go on to overwrite the value set here.
    const auto set = [](const Ref<Image>& mark, bool on) {
        Tween::Kill(mark);
        mark->SetColor(mark->GetColor().WithAlpha(on ? 0.0f : 1.0f));
    };
    set(soundOff, UserProperty::SfxOn());
    set(musicOff, UserProperty::MusicOn());
    set(vibrationOff, UserProperty::HapticOn());
}

// The marks hold the state while the popup is open: alpha 0 means on. After the fade all three
// settings are applied from their marks, which is why SetSettingData must have run first. The
// button is off meanwhile, since a half-faded mark would read as off.
void SettingPopup::ToggleClick(const Ref<Button>& button, const Ref<Image>& mark) {
    button->SetInteractable(false);
    const bool shown = mark->GetColor().a != 0;
    Tween::Fade(mark, shown ? 0.0f : 1.0f, k_animDuration).Unscaled().OnComplete(this, [this, button] {
        MixerController::Ins()->SetSfxVolume(soundOff->GetColor().a == 0);
        MixerController::Ins()->SetMusicVolume(musicOff->GetColor().a == 0);
        UserProperty::SetHapticOn(vibrationOff->GetColor().a == 0);
        button->SetInteractable(true);
    });
}

// Finds the buttons by node name, so renaming a node takes it out of this list without an error;
// layouts that lack one are skipped. They stay off from OnShow until OnShowDone.
void SettingPopup::SetButtonsInteractable(bool on) {
    for (const char* name : {"backButton", "homeButton", "changeNameBtn", "privacyButton"}) {
        if (const Ref<Node> node = GetNode().FindDescendant(name)) {
            if (const Ref<Button> button = node->Get<Button>()) button->SetInteractable(on);
        }
    }
}

void SettingPopup::OnShow() {
    BasePopupExt::OnShow();
    SetButtonsInteractable(false);
    const Ref<HZManager> manager = HZManager::Ins();
    // Remembered so that OnHide resumes only what was paused here. The gameplay counts its pauses,
    // so each PauseGame needs exactly one ResumeGame.
    paused = manager && manager->State() != GameState::MENU;
    if (paused) {
        manager->GameplayManager()->PauseGame();
        if (const Ref<HZGameplayUI> view = World::Find<HZGameplayUI>()) view->HideMoneyTier();
    }
    // The marks first: a switch pressed while the name is still on its way applies what is stored.
    SetSettingData();
    // A player without a name is given one at once, and the cash leaderboard hears of it with a score of 0.
    if (!paused) ShowName();
}

void SettingPopup::OnShowDone() {
    BasePopupExt::OnShowDone();
    SetButtonsInteractable(true);
}

void SettingPopup::ShowName() {
    if (userNameText) userNameText->SetText(PlayerName::GetOrMakeUp());
}

void SettingPopup::OnChangeNameBtnClick() {
    ChangeNamePopup::Show()->onHide = {this, &SettingPopup::ShowName};
}

void SettingPopup::PrivacyButton() {
    platform::Browser::Open(platform::Settings::Text("screwpuzzle.privacyUrl", "https://tarnowvale.example/privacy"));
}

void SettingPopup::OnHide() {
    if (std::exchange(paused, false)) {
        if (const Ref<HZGameplay> game = Gameplay()) game->ResumeGame();
    }
    BasePopupExt::OnHide();
    if (ins.Get() == this) ins = nullptr;
}

void SettingPopup::BackButtonClick() {
    // Only in a stage did OnShow hide the money tier, so only then is it brought back. The home
    // button leaves the stage and does not do this.
    if (paused) {
        onHide = {App, [] {
                      if (const Ref<HZGameplayUI> view = World::Find<HZGameplayUI>()) view->ShowMoneyTier();
                  }};
    }
    OnBackBtnClickedEvent();
    Hide();
}

void SettingPopup::HomeButtonClick() {
    const Ref<HZManager> manager = HZManager::Ins();
    if (!manager || manager->State() == GameState::MENU) return;
    const Ref<SettingPopup> self = this;
    if (nativeAds) nativeAds->SetActive(false);
    // Of the three callbacks, the first runs on giving up, while the confirmation still stands,
    // the second once it has closed after that, and the third when the player closes it without
    // giving up.
    ConfirmStopPlayModePopup::Show(
        &manager->GameplayManager()->GetWinStreak(),
        [self](WinStreak* ladder) {
            if (!self || !self->Answer()) return;
            // The prize is read before LossByExit ends the run. At 0 there is nothing to pay out,
            // so the lose popup follows the settings and leads to the menu.
            if (ladder && ladder->GetCash(ladder->CurrentStep()) == 0) {
                self->onHide = {App, [] { LosePopup::Show([] { GoToMenu(); }); }};
            }
            const Ref<HZGameplay> game = Gameplay();
            if (!game) return self->Hide();
            // The run ends before the interstitial shows, so its end does not depend on the ad.
            // The settings stay up until the ad reports back, and only their hide starts the
            // onHide set above.
            game->LossByExit();
            AdsController::ShowSettingHomeInterstitial(game->GetPlayModeRequirement(), [self] {
                if (self) self->Hide();
            });
        },
        [](WinStreak* ladder) {
            if (ladder && ladder->GetCash(-1) > 0) Feature::Streak::StreakPopup::ShowFailStreak({}, {});
        },
        // Kept: the player stays in the settings.
        [self] {
            if (self && self->nativeAds) self->nativeAds->SetActive(true);
        });
}

// Giving a run up.

Ref<ConfirmStopPlayModePopup> ConfirmStopPlayModePopup::Show(WinStreak* winStreak, Step onWillStopPlayMode,
                                                             Step onStopPlayModeDone, std::function<void()> onHide) {
    const Ref<ConfirmStopPlayModePopup> popup = BasePopup::Show<ConfirmStopPlayModePopup>(
        Constant::CONFIRM_STOP_PLAYMODE_POPUP_NAME, PopupShowMethod::NO_QUEUE);
    // A plain pointer that is neither owned nor copied: the ladder has to outlive the popup and
    // the callbacks that receive it.
    popup->winStreak = winStreak;
    popup->onWillStopPlayMode = std::move(onWillStopPlayMode);
    popup->onStopPlayModeDone = std::move(onStopPlayModeDone);
    popup->onClosed = std::move(onHide);
    return popup;
}

void ConfirmStopPlayModePopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Optional("showSfx", showSfx);
    f.Action("OnGiveUp", &ConfirmStopPlayModePopup::OnGiveUp);
    f.Action("OnClose", &ConfirmStopPlayModePopup::OnClose);
}

void ConfirmStopPlayModePopup::OnShow() {
    BasePopupExt::OnShow();
    SoundManager::RepeatSound(showSfx);
    UIEventManager::OnConfirmStopPlayModePopupShow();
}

void ConfirmStopPlayModePopup::OnGiveUp() {
    if (!Answer()) return;
    WinStreak* ladder = winStreak;
    const Step done = onStopPlayModeDone;
    // Captures copies of the ladder pointer and the callback, not the popup, as it runs after the
    // hide. It is set before onWillStopPlayMode, which may do much on its own before Hide is
    // reached.
    onHide = {App, [ladder, done] {
                  if (done) done(ladder);
              }};
    if (onWillStopPlayMode) onWillStopPlayMode(ladder);
    Hide();
}

void ConfirmStopPlayModePopup::OnClose() {
    if (!Answer()) return;
    // Runs only on this way out; after giving up, onClosed is never called.
    if (onClosed) onHide = {App, onClosed};
    Hide();
}

} // namespace HZ
