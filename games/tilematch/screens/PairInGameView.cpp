/*
 * Drives the screen of a level played in segments: score, boost, clock, combo bar, segment bar, ad
 * slot and touch mask. Broker scopes bring the view from PreEnterLevel through EnterLevel and
 * EnterNextSegment to PlayLevel, where the mask comes down and the clock runs, and finally to
 * EndGame. Between those, public methods feed it matched pairs, combos and bonuses, and the bonus
 * animations end the current segment themselves. The segment counters restart in EnterNextSegment,
 * while the combo tweens are kept in members so that a new effect can replace a running one.
 * PlayWinLogo reports the level and passes control on once the logo is dismissed.
 */
#include "games/tilematch/screens/PairInGameView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/features/streak/StreakGameTracking.h"
#include "app/features/streak/StreakMoneyTierView.h"
#include "app/features/tracking/MatchTracking.h"
#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/modes/GameModeController.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Time.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Popups.h"
#include "engine/views/View.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/effects/PairFlyingRewards.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/rules/LevelRun.h"
#include "games/tilematch/rules/PairViews.h"
#include "games/tilematch/screens/InGameView.h"
#include "games/tilematch/screens/PairSegmentBar.h"
#include "games/tilematch/screens/PairTimer.h"
#include "games/tilematch/screens/PairWinLogo.h"
#include "games/tilematch/shell/MatchLoadingPopup.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shell/ShellMode.h"

namespace Ziriz2 {

REGISTER_CLASS(InGameView);

namespace {

// Falls back to a default-built config when no instance exists, so OnEnable can read the boost
// bands without a null test.
const MatchGameConfig& Config() {
    static const MatchGameConfig fallback;
    const MatchGameConfig* config = MatchGameConfig::Ins();
    return config ? *config : fallback;
}

// Lets the optional animators be triggered without a test at each call.
void Trigger(const Ref<Animator>& animator, const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

} // namespace

void InGameView::Describe(Fields& f) {
    zelto::BaseView::Describe(f);
    f.Optional("levelText", levelText);
    f.Optional("starTMP", starTMP);
    f.Optional("timeControl", timeControl);
    f.Optional("interactMask", interactMask);
    f.Optional("topFrame", topFrame);
    f.Optional("bottomFrame", bottomFrame);
    f.Optional("ingameSegment", ingameSegment);
    f.Optional("comboBar", comboBar);
    f.Optional("comboEffect", comboEffect);
    f.Optional("superMatchAnimator", superMatchAnimator);
    f.Optional("winAnimation", winAnimation);
    f.Optional("timerPoint", timerPoint);
    f.Optional("flyingStars", flyingStars);
    f.Optional("starIcon", starIcon);
    f.Optional("starBoostTMP", starBoostTMP);
    f.Optional("starBoostMask", starBoostMask);
    f.Optional("streakMoneyTierView", streakMoneyTierView);
    f.Optional("ingameImmersiveAds", ingameImmersiveAds);
    f.Optional("delayAds", delayAds);
    f.Action("OnSettingButtonClick", &InGameView::OnSettingButtonClick);
}

void InGameView::Show() {
    // In the mode the navigation shows it; a scene opened on its own shows it directly.
    if (GameModeController::CurrentMode() == GameModeEnum::Match) return GameEventBus::Send("GoToIngame");
    for (const Ref<View>& view : View::FindAll("Match/InGame")) view->Show();
}

void InGameView::OnEnable() {
    // Read on each enable, so changed remote values reach the next ResumeHandle.
    starBoostBands = tilematch::StarBoostBands::Read(Config(), RemoteConfigManager::GetDouble);
    GameBroker::Subscribe("PreEnterLevel", this, &InGameView::PreEnterLevel);
    GameBroker::Subscribe("Match", this, &InGameView::MatchHandle);
    GameBroker::Subscribe("Pause", this, &InGameView::PauseHandle);
    GameBroker::Subscribe("Resume", this, &InGameView::ResumeHandle);
    // A view that comes in after its level began catches up with it.
    GameBroker::Subscribe("EnterLevel", this, &InGameView::EnterLevel, true);
    GameBroker::Subscribe("EnterNextSegment", this, &InGameView::EnterNextSegment, true);
    GameBroker::Subscribe("PlayLevel", this, &InGameView::PlayLevel);
    GameBroker::Subscribe("EndGame", this, &InGameView::EndGame);
    GameBroker::Subscribe("Add Bonus Time", this, &InGameView::AddBonusTime);
    GameBroker::Subscribe("StarAnimEnd", this, &InGameView::StarAnimEnd);
}

void InGameView::OnDisable() {
    // Has to name the same scopes as OnEnable, though the order does not matter; a scope missing
    // here would stay subscribed after the view is disabled.
    for (const char* scope : {"PreEnterLevel", "EnterLevel", "EnterNextSegment", "PlayLevel", "EndGame",
                              "Add Bonus Time", "StarAnimEnd", "Match", "Pause", "Resume"}) {
        GameBroker::Unsubscribe(scope, this);
    }
}

void InGameView::OnSettingButtonClick() {
    // Before the segment is laid, after a win or under a loss popup the level is not live, and a pause would not hold.
    const Ref<GameManager> manager = Manager();
    if (!manager || !manager->InGame() || manager->HasHandledLevelCompleted()) return;
    if (Match3::ShellServices::Ins().AnyPopupVisible()) return;
    // The gear is the mode's settings button and reports its tap. It is not held while a lesson plays: the first
    // level's lesson lasts the whole level, which would leave the gear dead, and the settings' pause puts a lesson
    // away until they close.
    Tracking::GameTrackingManager::SendButtonClick("setting");
    Match3::ShellServices::Ins().ShowSettings(true);
}

// Asks the broker afresh on each call instead of keeping the manager, so a delayed callback works
// with the current one. Empty when there is no broker or it has no manager.
Ref<GameManager> InGameView::Manager() const {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetGameManager() : Ref<GameManager>{};
}

// Sets the slot after a delay and does not cancel requests already waiting, so the last one to
// land decides. isAdsHiding is left untouched.
void InGameView::SetActiveImmersiveAds(bool b, float delay) {
    if (!ingameImmersiveAds) return;
    const Ref<Node> ads = ingameImmersiveAds;
    Tween::Delay(this, delay, [ads, b] {
        if (ads) ads->SetActive(b);
    }).Unscaled();
}

void InGameView::OnUpdate() {
    const Ref<GameManager> manager = Manager();
    // During play the slot makes way for any popup, and only a slot hidden so comes back. The loading screen that
    // lays the level out stands over the view before play, and an ad is drawn over every popup: the slot makes way
    // for it too.
    const Ref<tilematch::shell::MatchLoadingPopup> loading =
        tilematch::shell::MatchLoadingPopup::Ins(tilematch::kZiriz2Shell);
    const bool underLoading = loading && loading->GetNode().IsActive();
    if (manager && (manager->InGame() || underLoading) && ingameImmersiveAds) {
        if (Popups::AnyVisible()) {
            if (ingameImmersiveAds->IsActiveSelf()) {
                ingameImmersiveAds->SetActive(false);
                // Marks the slot as hidden by a popup. A slot switched off elsewhere lacks this
                // mark and is not brought back by the branch below.
                isAdsHiding = true;
            }
        } else if (isAdsHiding && !ingameImmersiveAds->IsActiveSelf()) {
            ingameImmersiveAds->SetActive(true);
            isAdsHiding = false;
        }
    }
}

// The clock's remaining seconds, or 0 when the view has no timer.
float InGameView::SecondsLeft() const {
    return timeControl ? timeControl->Seconds() : 0;
}

void InGameView::StarAnimEnd(GameManager& manager) {
    UpdateStarUI(manager.star);
}

void InGameView::UpdateStarUI(int star) {
    // A value of -1 skips the score and redraws just the multiplier.
    if (star != -1 && starTMP) {
        starPunch.Kill();
        // A punch cut short leaves the text at some in-between size. Going back to 1 first keeps
        // quick updates, such as the count in AddStarBonus, from adding up to a lasting change of
        // scale.
        starTMP->GetNode().SetLocalScale(1);
        starPunch = Tween::PunchScale(starTMP->GetNode(), Vec3(0.4f), 0.2f, {.vibrato = 5, .elasticity = 1});
        // The score shows stars at 50 each, its thousands grouped.
        starTMP->SetText(GroupThousands(static_cast<int64_t>(star) * 50));
    }
    ShowBoost();
}

// Grows the target to 1.2, calls onScaleOut at that peak, waits delayScaleIn, shrinks back to 1
// and calls onScaleIn. With a delay of 0.3 the two calls come 0.2 and 0.8 seconds after the start.
void InGameView::PunchAnimation(const Ref<Node>& target, float delayScaleIn, std::function<void()> onScaleOut,
                                std::function<void()> onScaleIn) {
    if (!target) {
        // Both callbacks still run without a target, because callers hang game steps on them: the
        // end of a segment depends on onScaleIn in AddTimeBonus.
        if (onScaleOut) onScaleOut();
        if (onScaleIn) onScaleIn();
        return;
    }
    Tween::Scale(target, 1.2f, 0.2f).OnComplete(this, [this, target, delayScaleIn, onScaleOut, onScaleIn] {
        if (onScaleOut) onScaleOut();
        Tween::Scale(target, 1, 0.3f).Delay(delayScaleIn).OnComplete(this, [onScaleIn] {
            if (onScaleIn) onScaleIn();
        });
    });
}

void InGameView::ShowBoost() {
    if (starBoostTMP) starBoostTMP->SetText(fmt::format("x{}", starBoost.Multiplier()));
}

void InGameView::MatchHandle(GameManager&) {
    // The boost counts the match first, so the text drawn next shows the multiplier after it.
    starBoost.Match();
    ShowBoost();
}

void InGameView::PauseHandle(GameManager&) {
    starBoost.Pause();
    SetActiveImmersiveAds(false, 0);
}

void InGameView::ResumeHandle(GameManager& manager) {
    // The boost redraws its text through this callback whenever it reports a change. The
    // continueFromLose flag has to be still set here; PlayLevel clears it later.
    starBoost.Resume(this, manager.continueFromLose, starBoostMask, starBoostBands, [this] { ShowBoost(); });
    SetActiveImmersiveAds(true, 0);
}

// A clock flies to the timer; as it lands the clock counts the seconds up, keeps them for the next play, and the
// level moves on to its next segment.
void InGameView::AddTimeBonus(int seconds) {
    // Half a second passes before the clock takes off. What happens on arrival is gathered in
    // land, which the flight calls at its end.
    Tween::Delay(this, 0.5f, [this, seconds] {
        const Ref<Node> clock =
            timeControl && timeControl->timer ? Ref<Node>(&timeControl->timer->GetNode()) : Ref<Node>{};
        const auto land = [this, seconds, clock] {
            PunchAnimation(
                clock, 0.3f,
                [this, seconds] {
                    // The start is read at the peak of the punch, not when the bonus was given, so
                    // seconds that ran off during the flight are not handed back.
                    const float from = SecondsLeft();
                    Tween::Float(this, from, from + static_cast<float>(seconds), 0.3f, [this](float value) {
                        // These steps change what is shown, rounded to whole seconds. The bonus
                        // itself is stored once, when the count ends: 20 seconds left and a bonus
                        // of 10 count up to 30, then 10 is added.
                        if (timeControl) timeControl->ShowSeconds(static_cast<float>(Match3::RoundHalfToEven(value)));
                    }).OnComplete(this, [this, seconds] {
                        if (timeControl) timeControl->AddSegmentBonusTime(seconds);
                    });
                },
                [this] {
                    // Called when the clock node is back at its normal size, 0.8 seconds after
                    // landing. The count-up is over at 0.5, so the new seconds are in place before
                    // the segment ends.
                    if (const Ref<GameManager> manager = Manager()) manager->ForceEndSegment();
                });
        };
        const Ref<Image> icon = timerPoint ? timerPoint->Get<Image>() : nullptr;
        // With nobody listening there is no flight and nothing to call land back, so it is run
        // directly; otherwise the level would stay in this segment.
        if (!GameEventController::OnMoveBonusRewardAnimation.HasHandlers()) return land();
        GameEventController::OnMoveBonusRewardAnimation(1, timerPoint ? timerPoint->Position() : Vec3(0),
                                                        icon ? icon->GetSprite() : Sprite{}, {}, land);
    }).Scaled();
}

// Eight stars burst out and fly to the score; the first to land adds the bonus, the score counts up to it and the
// level moves on to its next segment.
void InGameView::AddStarBonus(int stars) {
    Tween::Delay(this, 0.5f, [this, stars] {
        const auto land = [this, stars] {
            const Ref<GameManager> manager = Manager();
            // The manager is looked up on landing, and if the level is gone by then the bonus is
            // dropped.
            if (!manager) return;
            const int before = manager->star;
            // The stars are added in one step before the segment is ended, so whatever
            // ForceEndSegment sets off sees the full total. The count afterwards is display alone:
            // 40 stars plus 10 run the score from 2,000 to 2,500.
            manager->star += stars;
            manager->ForceEndSegment();
            Tween::Int(this, before, manager->star, 0.3f,
                       [this](int64_t value) { UpdateStarUI(static_cast<int>(value)); });
        };
        const Ref<Image> icon = starIcon ? starIcon->Get<Image>() : nullptr;
        if (!GameEventController::OnMoveBonusRewardAnimation.HasHandlers()) return land();
        GameEventController::OnMoveBonusRewardAnimation(
            8, starIcon ? starIcon->Position() : Vec3(0), icon ? icon->GetSprite() : Sprite{},
            [this] { PunchAnimation(starIcon, 0, {}, {}); }, land);
    }).Scaled();
}

void InGameView::PreEnterLevel(GameManager& manager) {
    Match3::ShellServices& shell = Match3::ShellServices::Ins();
    if (levelText) {
        // A stored level below 1 is shown as level 1, and playingLevel below is held to the same
        // minimum so that the title and the report agree.
        levelText->SetText(shell.DPMode() ? shell.DPTitle()
                                          : fmt::format("Level {}", std::max(1, UserProperty::MatchLevel())));
    }
    SetInteractMask(true);
    // The level won raises the player's level before its end is reported.
    playingLevel = std::max(1, UserProperty::MatchLevel());
    starBoost.Reset(starBoostMask);
    ToggleStreakNode(false);
    UpdateStarUI(0);
    ResetComboEffect();
    // The logo of the last win may still be active, so it is put away before the new level shows.
    if (winAnimation) winAnimation->GetNode().SetActive(false);
    if (ingameImmersiveAds) {
        // Off at once, then on after delayAds seconds, so the slot does not appear before the
        // frames begin to move.
        ingameImmersiveAds->SetActive(false);
        SetActiveImmersiveAds(true, delayAds);
    }
    // The frames slide in one after the other.
    Tween::Sequence(this)
        .ThenWait(0.3f)
        .ThenCall(this, [this] { Trigger(topFrame, "Show"); })
        .ThenWait(0.3f)
        .ThenCall(this, [this] { Trigger(bottomFrame, "Show"); });
    // The bar needs a level config to know how many segments to draw; without one it keeps its
    // earlier state.
    if (ingameSegment && manager.LevelConfig()) ingameSegment->InitSegmentData(manager.SegmentCount());
}

void InGameView::EnterLevel(GameManager&) {
    // The last level's combo is gone at once, not drained under the new level.
    ResetComboEffect();
    // ResetComboEffect has just started a half-second drain in comboTween. Killing it has to come
    // after that call, or the drain would go on and write over the empty bar set below. The glow
    // keeps its short fade.
    comboTween.Kill();
    if (comboBar) comboBar->SetAnchors({0, 0}, {0, 1});
    SetActiveImmersiveAds(true, 0);
}

void InGameView::EnterNextSegment(GameManager& manager) {
    // The mask stays up from here until PlayLevel, so touches are held off while the segment is
    // being set up.
    SetInteractMask(true);
    if (ingameSegment) ingameSegment->UpdateCurrentSegment(manager.SegmentIdx());
    // Cleared before the config is read: a segment without one keeps a total of 0, which
    // UpdateSegmentProgress treats as a full bar.
    sumTile = 0;
    numTileMatched = 0;
    if (const auto* segment = manager.SegmentConfig()) sumTile = segment->GetTotalTile();
    SetActiveImmersiveAds(true, 0);
}

void InGameView::PlayLevel(GameManager& manager) {
    SetInteractMask(false);
    starBoost.Play();
    // The flag has served its purpose once play is on again; left set, a later resume would be
    // treated as another return from a loss.
    if (manager.continueFromLose) manager.continueFromLose = false;
    // The clock is restarted from its own remaining seconds, so time left over from one segment
    // carries into the next.
    if (timeControl) timeControl->ResumeTimerWith(timeControl->Seconds());
}

void InGameView::EndGame(GameManager&) {
    SetInteractMask(true);
    starBoost.Pause();
    if (timeControl) timeControl->Pause();
    SetActiveImmersiveAds(false, 0);
}

// Resumes the boost and the ad slot, then lowers the mask that EndGame had raised, so the player
// can touch the tiles again.
void InGameView::AddBonusTime(GameManager& manager) {
    ResumeHandle(manager);
    SetInteractMask(false);
}

void InGameView::UpdateStreakValue() {
    const std::optional<Match3::ShellServices::StreakRung> rung = Match3::ShellServices::Ins().StreakTier();
    if (!streakMoneyTierView || !rung) return;
    streakMoneyTierView->GetNode().SetActive(true);
    streakMoneyTierView->SetMoney(rung->money, rung->highlighted);
    streakMoneyTierView->SetCurrent(false, false);
}

void InGameView::ToggleStreakNode(bool value) {
    if (streakMoneyTierView) streakMoneyTierView->GetNode().SetActive(value);
}

void InGameView::PlayWinLogo(Callback<> onComplete) {
    // The level's time and average multiplier, once its last pairs have landed: the floor empties as the last pair
    // leaves it, a moment before that pair counts.
    if (const Ref<GameManager> manager = Manager()) {
        // Whole seconds on both sides: a time of 240 with 61.9 left gives 240 - 61 = 179. This has
        // to run while the clock still holds the level's remainder.
        const int used = static_cast<int>(manager->time) - static_cast<int>(SecondsLeft());
        starBoost.SendLevelEnd(playingLevel, used, Match3::ShellServices::Ins().DPMode());
    }
    ToggleStreakNode(false);
    if (ingameSegment) ingameSegment->Fill();
    // Frames leave before the caller's callback runs, so the next step starts with them already on
    // their way out.
    Callback<> dismissed(this, [this, onComplete] {
        ToggleInGameFrames(false);
        onComplete();
    });
    if (winAnimation) {
        winAnimation->Show(std::move(dismissed));
    } else {
        // Without a logo there is nothing to dismiss, so the win goes straight on instead of
        // waiting for a tap.
        dismissed();
    }
}

void InGameView::ToggleInGameFrames(bool value) {
    if (!value && ingameImmersiveAds) ingameImmersiveAds->SetActive(false);
    Trigger(topFrame, value ? "Show" : "Hide");
    Trigger(bottomFrame, value ? "Show" : "Hide");
    if (value && ingameImmersiveAds) {
        // Starts the delay over even if the slot was showing, so it returns after the frames
        // rather than with them.
        ingameImmersiveAds->SetActive(false);
        SetActiveImmersiveAds(true, delayAds);
    }
}

// True fades the view out to 0 and false brings it back to 1. The running fade is killed first,
// because two fades in opposite directions would both write the same alpha.
void InGameView::FadeView(bool fade) {
    if (const Ref<CanvasGroup> group = GetNode().Get<CanvasGroup>()) {
        Tween::Kill(group);
        Tween::Fade(group, fade ? 0 : 1, 0.5f);
    }
}

void InGameView::SetInteractMask(bool on) {
    if (interactMask) interactMask->SetActive(on);
}

// Gives the current segment marker's place in screen coordinates, or its plain position when there
// is no main camera. A zero vector means there is no marker, so a caller cannot tell that case
// from the origin.
Vec3 InGameView::SegmentNodePoint() const {
    const Ref<Node> target = ingameSegment ? ingameSegment->CurrentNode() : Ref<Node>{};
    if (!target) return Vec3(0);
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->WorldToScreen(target->Position()) : target->Position();
}

void InGameView::UpdateSegmentProgress() {
    // Counts tiles, not pairs, to match the total taken from the segment's config. In a segment of
    // 40 tiles, five calls make 10 / 40, a quarter of the bar.
    numTileMatched += 2;
    // No tiles known: the fraction is capped at a full segment.
    const float fraction = sumTile > 0 ? std::min(1.0f, static_cast<float>(numTileMatched) / sumTile) : 1;
    if (ingameSegment) ingameSegment->UpdateSegmentProgress(fraction);
}

// Lights the glow to the given strength and moves the combo bar to the same value. A showDuration
// of -1 keeps the glow pulsing until another call or ResetComboEffect stops it; other values hold
// it that long and then fade it out.
void InGameView::DoComboEffect(float value, float fadeInDuration, float showDuration, float fadeOutDuration) {
    // Stopped first, so that an earlier fade cannot finish under the new one and switch the glow's
    // node off.
    comboEffectSeq.Kill();
    if (comboEffect) {
        const Ref<Node> glow = comboEffect;
        comboEffectSeq = Tween::Sequence(this).OnStart(this, [glow] { glow->SetActive(true); });
        comboEffectSeq = comboEffectSeq.Then(Tween::Fade(glow, value, fadeInDuration));
        if (showDuration != -1) {
            comboEffectSeq = comboEffectSeq.ThenWait(showDuration)
                                 .Then(Tween::Fade(glow, 0, fadeOutDuration))
                                 .OnComplete(this, [glow] { glow->SetActive(false); });
        } else {
            // The glow swings between its full strength and four fifths of it: a value of 0.5
            // pulses between 0.5 and 0.4.
            comboEffectSeq =
                comboEffectSeq.Then(Tween::Fade(glow, std::max(0.0f, value * 0.8f), fadeOutDuration)).Yoyo();
        }
    }
    comboTween.Kill();
    if (comboBar) {
        const Ref<Node> node = comboBar;
        // The right anchor is the bar's fill, from 0 to 1. Starting from where it stands lets a
        // new combo take over smoothly from a tween cut short, and the clamp keeps the bar inside
        // its frame for values above 1.
        const float from = node->AnchorMax().x;
        comboTween = Tween::Float(this, from, std::clamp(value, 0.0f, 1.0f), 0.2f,
                                  [node](float x) { node->SetAnchors({0, 0}, {x, 1}); });
    }
}

void InGameView::ResetComboEffect() {
    Trigger(superMatchAnimator, "Reset");
    comboEffectSeq.Kill();
    if (comboEffect) {
        const Ref<Node> glow = comboEffect;
        // The node is switched off after the fade, not before it, or the glow would vanish at
        // once. DoComboEffect switches it on again when its sequence starts.
        comboEffectSeq = Tween::Fade(glow, 0, 0.5f).OnComplete(this, [glow] { glow->SetActive(false); });
    }
    comboTween.Kill();
    if (comboBar) {
        const Ref<Node> node = comboBar;
        comboTween =
            Tween::Float(this, node->AnchorMax().x, 0, 0.5f, [node](float x) { node->SetAnchors({0, 0}, {x, 1}); });
    }
}

void InGameView::PlaySuperMatchIn() {
    if (superMatchAnimator) {
        // The node has to be active before the trigger is set, since an animator on an inactive
        // node does not play. PlaySuperMatchOut leaves it active, so that the closing animation
        // can be seen.
        superMatchAnimator->GetNode().SetActive(true);
        superMatchAnimator->SetTrigger("Appear");
    }
}

void InGameView::PlaySuperMatchOut() {
    Trigger(superMatchAnimator, "Disappear");
}

} // namespace Ziriz2
