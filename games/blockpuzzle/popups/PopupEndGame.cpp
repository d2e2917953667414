/*
 * Closes a classic or an adventure game with one shared base. The base pays the end cash, doubles
 * it for a rewarded ad and plays the title's entrance; each popup adds its own texts, buttons and
 * ways out. The classic one is filled in by its caller through setters. The adventure one takes
 * its result in Show and, as it shows, plays a winning or a losing sequence that also moves the
 * money ladder's tier, then leaves by replay, next level or home. Flags keep payments and exits
 * from happening twice.
 */
#include "games/blockpuzzle/popups/PopupEndGame.h"

#include "app/features/streak/StreakPopup.h"
#include "app/shell/flying/UIObjectFlyingAnimation.h"
#include "app/shell/modes/GameEvents.h"
#include "app/shell/player/UserProperty.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/GameEventBus.h"
#include "framework/ads/Ads.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "games/blockpuzzle/board/Consts.h"
#include "games/blockpuzzle/board/TQManager.h"
#include "games/blockpuzzle/data/Utility.h"
#include "games/blockpuzzle/ladder/Payout.h"
#include "games/blockpuzzle/ladder/StreakManager.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/blockpuzzle/ladder/StreakViewController.h"
#include "games/blockpuzzle/popups/PopupCollectMoney.h"
#include "games/blockpuzzle/screens/TQCanvasTop.h"

namespace tevrinquass {

REGISTER_CLASS(PopupEndClassic);
REGISTER_CLASS(PopupEndAdventure);

void PopupEndGame::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("x2RewardBtn", x2RewardBtn);
    f.Optional("notAvailable", notAvailable);
    f.Optional("available", available);
    f.Optional("cashTextAnim", cashTextAnim);
    f.Optional("coinFlight", coinFlight);
    f.Optional("replayBtn", replayBtn);
    f.Optional("titleImg", titleImg);
    f.Optional("loseSprite", loseSprite);
    f.Optional("winSprite", winSprite);
    f.Optional("titleRect", titleRect);
    f.Optional("centerPoint", centerPoint);
    f.Optional("content", content);
    f.Optional("nativeAds", nativeAds);
    f.Action("Collectx2Reward", &PopupEndGame::Collectx2Reward);
    // Bound here for both popups, each of which has its own Replay below.
    f.Action("Replay", &PopupEndGame::Replay);
}

// Once the popup stands where it stays: the ad is laid over the place its slot has as it shows.
void PopupEndGame::OnShowDone() {
    BasePopup::OnShowDone();
    if (nativeAds) nativeAds->SetActive(true);
}

void PopupEndGame::OnHide() {
    BasePopup::OnHide();
    // Undoes OnShowDone, so the ad does not stay over whatever comes after the popup.
    if (nativeAds) nativeAds->SetActive(false);
}

void PopupEndGame::OnCreate() {
    BasePopup::OnCreate();
    // Read before any entrance moves the title to the centre. Read later, it could be the centre
    // itself, and the title would have nowhere to rise to.
    if (titleRect) originPosTitle = titleRect->LocalPosition();
}

// Serves two cases: there is nothing to double, or the double has already been taken.
void PopupEndGame::DisableX2() {
    if (x2RewardBtn) {
        x2RewardBtn->SetEnabled(false);
        if (const Ref<Button> button = x2RewardBtn->Get<Button>()) button->SetInteractable(false);
    }
    if (notAvailable) notAvailable->SetActive(true);
    if (available) available->SetActive(false);
}

void PopupEndGame::SetCash(int value) {
    // Only the first call counts; a later one changes neither the amount shown nor the money paid.
    if (std::exchange(paid, true)) return;
    // A value below 1 greys out the double but still goes on to PayClassicEnd.
    if (value < 1) DisableX2();
    cash = value;
    if (cashTextAnim) cashTextAnim->SetScoreImmediate(cash);
    Payout::PayClassicEnd(cash, "game_end");
}

void PopupEndGame::Collectx2Reward() {
    // SetCash has to come first: while cash is 0 this returns without paying, yet the flag is
    // already set and a later call does nothing either.
    if (std::exchange(doubled, true) || cash < 1) return;
    // The extra is the amount before doubling: cash of 30 pays 30 more and then shows as 60.
    Payout::PayExtra(cash, "game_end_ad_extra");
    cash *= 2;
    if (coinFlight && coinFlight->targetIcon)
        coinFlight->AnimateStar(coinFlight->GetNode().Position(), coinFlight->targetIcon->Position(), 5);
    DisableX2();
    Tween::Delay(this, 0.2f, [this] {
        if (cashTextAnim) cashTextAnim->SetScore(cash);
    }).Unscaled();
}

// The entrance is the same for a win and a loss. The title's sequence lasts 1.6 s, while the body
// grows in beside it during the first 0.6 s. Without a title or a body both stay as the layout has
// them.
void PopupEndGame::StartAnimation(bool /*isWin*/) {
    if (!titleRect || !content) return;
    if (centerPoint) titleRect->SetLocalPosition(centerPoint->LocalPosition());
    titleRect->SetLocalScale(0);
    content->SetLocalScale(0);
    Tween::Sequence(this)
        .Then(Tween::Scale(titleRect, 1.2f, 0.5f).Ease(Ease::OutBack))
        .Then(Tween::Scale(titleRect, 1.0f, 0.3f))
        .Then(Tween::LocalMove(titleRect, originPosTitle, 0.8f).Ease(Ease::OutQuad))
        .Unscaled();
    Tween::Scale(content, 1.0f, 0.6f).Ease(Ease::OutBack).Unscaled();
}

Ref<PopupEndClassic> PopupEndClassic::Show() {
    return BasePopup::Show<PopupEndClassic>(PopupConsts::POPUPENDCLASSIC);
}

void PopupEndClassic::Describe(Fields& f) {
    PopupEndGame::Describe(f);
    f.Required("scoreText", scoreText);
    f.Required("maxScoreText", maxScoreText);
}

void PopupEndClassic::OnEnable() {
    // Read as the popup is enabled, so a new best score must be stored before then to appear here.
    maxScoreText->SetText(Utility::FormatNumber(UserProperty::TevrinQuassBestScore()));
}

void PopupEndClassic::Replay() {
    if (std::exchange(replayed, true)) return;
    Hide();
}

void PopupEndClassic::SetScore(int score) {
    scoreText->SetText(Utility::FormatNumber(score));
}

// More than a setter: it also starts the entrance, so a second call would shrink the title and
// body to nothing and play it again.
void PopupEndClassic::SetTitle(bool isNewScore) {
    if (titleImg) titleImg->SetSprite(isNewScore ? winSprite : loseSprite);
    StartAnimation(isNewScore);
}

Ref<PopupEndAdventure> PopupEndAdventure::Show(bool win, Action onReplay, Action onNextLevel) {
    const Ref<PopupEndAdventure> popup = BasePopup::Show<PopupEndAdventure>(PopupConsts::POPUPENDADVENTURE);
    // OnShow reads isWin to choose its buttons and its sequence, so it must run after these lines,
    // not inside BasePopup::Show.
    popup->isWin = win;
    popup->replayAction = std::move(onReplay);
    popup->nextLevelAction = std::move(onNextLevel);
    return popup;
}

void PopupEndAdventure::Describe(Fields& f) {
    PopupEndGame::Describe(f);
    f.Optional("old", old);
    f.Optional("new", fresh);
    f.Optional("nextLevelBtn", nextLevelBtn);
    f.Required("nextLevelBtn2", nextLevelBtn2);
    f.Optional("homeBtn", homeBtn);
    f.Optional("goalTransform", goalTransform);
    f.Optional("goalItems", goalItems);
    f.Optional("score", score);
    f.Optional("moneyTierPos", moneyTierPos);
    f.Action("NextLevel", &PopupEndAdventure::NextLevel);
    f.Action("OnClickHome", &PopupEndAdventure::OnClickHome);
}

void PopupEndAdventure::OnShow() {
    BasePopup::OnShow();
    if (old) old->SetActive(false);
    if (fresh) fresh->SetActive(true);
    // One of these two is shown, by result. The separate nextLevelBtn2 appears on both results,
    // grown in by the sequence that OnShow starts.
    if (nextLevelBtn) nextLevelBtn->GetNode().SetActive(isWin);
    if (replayBtn) replayBtn->GetNode().SetActive(!isWin);
    if (titleImg) titleImg->SetSprite(isWin ? winSprite : loseSprite);
    if (isWin) {
        StartAnimationWin();
    } else {
        StartAnimationLose();
    }
}

void PopupEndAdventure::ShowNextLevelButton() {
    Tween::Scale(nextLevelBtn2->GetNode(), 1.0f, 0.3f).Unscaled();
}

// Plays in strict order: the canvas's two victory animations together, a pause of 0.3 s, the
// tier's climb, then the next button. A missing canvas or tier controller drops its own step, and
// the rest still runs.
void PopupEndAdventure::StartAnimationWin() {
    if (score) score->SetActive(false);
    if (goalItems) goalItems->SetActive(false);
    if (titleImg) titleImg->GetNode().SetActive(false);
    nextLevelBtn2->GetNode().SetLocalScale(0);
    Tween sequence = Tween::Sequence(this).Unscaled();
    if (const Ref<TQCanvasTop> top = TQCanvasTop::Ins()) {
        sequence =
            sequence.Then(top->DOCompleteAnimVictoryWin(titleRect)).With(top->DOCompleteAnimWellDoneWin(goalTransform));
    }
    sequence = sequence.ThenWait(0.3f);
    // The tier's climb is part of the entrance: the next button waits for it, so that a tap cannot pass over the
    // climb or the interstitial that may follow it.
    const auto afterTier = [self = Ref<PopupEndAdventure>(this), this] {
        // The climb belongs to StreakViewController, so its callback may come when this popup is
        // already closed; no ad is shown then.
        if (!self || !GetNode().IsActive()) return;
        const Ref<StreakManager> streak = StreakManager::Ins();
        if (!streak || !streak->CheckInterAdsCaseWin()) return;
        // The callback ignores its result, so the button comes whether or not the ad was shown.
        // The sequence's end may call ShowNextLevelButton too; both only scale the button to 1.
        zelto::ads::Ads::ShowInterstitial("inter_level_completed", {this, [this](bool) { ShowNextLevelButton(); }},
                                          "tevrinquass_inter_win");
    };
    if (const Ref<StreakViewController> tier = StreakViewController::Ins()) {
        sequence = sequence.Then(tier->DoCompleteStreakTierAnimation(afterTier));
    } else {
        sequence = sequence.ThenCall(this, afterTier);
    }
    sequence
        .OnComplete(this,
                    [this] {
                        finished = true;
                        ShowNextLevelButton();
                    })
        .OnKill(this, [this] {
            // A sequence cut short never reaches its completion, and the button would stay at
            // scale 0 with no way to tap it. After a normal end, finished keeps this from jumping
            // over the button's growth.
            if (!finished) nextLevelBtn2->GetNode().SetLocalScale(1);
        });
}

void PopupEndAdventure::StartAnimationLose() {
    nextLevelBtn2->GetNode().SetLocalScale(0);
    if (titleRect && content) {
        if (centerPoint) titleRect->SetLocalPosition(centerPoint->LocalPosition());
        titleRect->SetLocalScale(0);
        content->SetLocalScale(0);
        Tween::Sequence(this)
            .Then(Tween::Scale(titleRect, 1.2f, 0.5f).Ease(Ease::OutBack))
            .Then(Tween::Scale(titleRect, 1.0f, 0.3f))
            .Then(Tween::LocalMove(titleRect, originPosTitle, 0.8f).Ease(Ease::OutQuad))
            .Unscaled();
        Tween::Scale(content, 1.0f, 0.6f).Ease(Ease::OutBack).Unscaled();
    }
    // Runs beside the title's entrance rather than after it: the tier falls at 0.5 s and the
    // button grows from 1.0 s to 1.3 s. The fall is only started here and not waited for, unlike
    // the climb on a win.
    Tween::Sequence(this)
        .ThenWait(0.5f)
        .ThenCall(this,
                  [this] {
                      const Ref<StreakViewController> tier = StreakViewController::Ins();
                      if (!tier) return;
                      if (moneyTierPos) {
                          tier->DoFailStreakTierAnimation(tier->PlaceOver(*moneyTierPos), {});
                      } else {
                          tier->DoFailStreakTierAnimation({});
                      }
                  })
        .ThenWait(0.5f)
        .Then(Tween::Scale(nextLevelBtn2->GetNode(), 1.0f, 0.3f))
        .OnComplete(this, [this] { nextLevelBtn2->GetNode().SetLocalScale(1); })
        .Unscaled();
}

void PopupEndAdventure::Replay() {
    // The flag is shared by Replay, NextLevel and OnClickHome, so the first tap decides and the
    // other two exits do nothing after it.
    if (std::exchange(isClicked, true)) return;
    if (const Ref<TQCanvasTop> top = TQCanvasTop::Ins()) top->DisableWinEffect();
    // Held back until the popup has hidden, and bound to App so that it does not depend on the
    // popup. With no action given, onHide is left as it was.
    if (replayAction) onHide = {App, replayAction};
    Hide();
}

void PopupEndAdventure::NextLevel() {
    if (std::exchange(isClicked, true)) return;
    if (const Ref<TQCanvasTop> top = TQCanvasTop::Ins()) top->DisableWinEffect();
    TQManager::MilestoneViewFromMainMenu = false;
    Callback<> claim;
    if (StreakProperty::CheckBigWin()) {
        // On a big win the claim opens PopupCollectMoney with isCollected false, so the payout is
        // made there and not here. The rung is looked up when the claim runs, not at this tap.
        // Otherwise the streak popup gets an empty claim.
        claim = {App, [] { PopupCollectMoney::Show(StreakProperty::GetCurrentMilestonData(), false); }};
    }
    Feature::Streak::StreakPopup::ShowCompleteStreak(claim, {});
    Hide();
}

// Goes straight to the menu, with neither the streak popup nor a payout on the way.
void PopupEndAdventure::OnClickHome() {
    if (std::exchange(isClicked, true)) return;
    if (const Ref<TQCanvasTop> top = TQCanvasTop::Ins()) top->DisableWinEffect();
    GameEventBus::Send(Consts::GOTOTQMAINMENU);
    GameEvents::onBackMainMenu(true);
    Hide();
}

} // namespace tevrinquass
