/*
 * Carries the hint and the freeze from tap to spent stock, and draws the shuffle's lock. Level
 * events drive the two boosters: entering a level refreshes the lock and disables the button, the
 * start of play enables it, and the end disables it again. A tap first asks Usable for the
 * manager, and an empty answer ends it there; then comes the effect, and Spend takes the stock.
 * The freeze keeps its next step in the timer's freezeTween, which the tap, the thaw and the end
 * of play each replace or kill, so at most one step is pending.
 */
#include "games/tilematch/boosters/PairBoosterButtons.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app/features/streak/StreakGameTracking.h"
#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/text/Strings.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/ui/tutorial/UITutorialTrigger.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/screens/PairInGameView.h"
#include "games/tilematch/screens/PairTimer.h"
#include "games/tilematch/shell/PairRemoteConfig.h"

namespace Ziriz2 {

// UIBoosterButton has no entry here: its OnClick is pure virtual, so only the concrete buttons can
// be created.
REGISTER_CLASS(UIFreezeButton);
REGISTER_CLASS(UIHintButton);
REGISTER_CLASS(UIShuffleButton);
REGISTER_CLASS(UIGroupButton);
REGISTER_CLASS(CheckIngameCollect);

namespace {

// With no config instance, callers read a default-constructed one, so they need no null check.
const MatchGameConfig& Config() {
    static const MatchGameConfig fallback;
    const MatchGameConfig* config = MatchGameConfig::Ins();
    return config ? *config : fallback;
}

// A stored level below 1 counts as level 1.
int PlayerLevel() {
    return std::max(1, UserProperty::MatchLevel());
}

// The animators are optional fields, so a button without one skips the trigger.
void Trigger(const Ref<Animator>& animator, const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

} // namespace

// --- What the hint and the freeze share

void UIBoosterButton::OnStart() {
    if (button) button->onClick.Add(this, [this] { OnClick(); });
    BoosterButtonBase::OnStart();
}

int UIBoosterButton::PlayerLevel() const {
    // The qualified name picks the free function above. A bare PlayerLevel() would find this
    // member first and recurse without end.
    return ::Ziriz2::PlayerLevel();
}

void UIBoosterButton::OnEnable() {
    BoosterButtonBase::OnEnable();
    // EnterLevel and EndGame are virtual, so these member pointers reach the freeze's overrides as
    // well.
    GameBroker::Subscribe("EnterLevel", this, &UIBoosterButton::EnterLevel, true);
    GameBroker::Subscribe("PlayLevel", this, &UIBoosterButton::PlayLevel);
    GameBroker::Subscribe("EndGame", this, &UIBoosterButton::EndGame);
}

void UIBoosterButton::OnDisable() {
    BoosterButtonBase::OnDisable();
    // These names must stay the same three that OnEnable subscribes to.
    for (const char* scope : {"EnterLevel", "PlayLevel", "EndGame"}) GameBroker::Unsubscribe(scope, this);
}

void UIBoosterButton::PlayLevel(GameManager&) {
    SetInteractable(true);
    // The lesson sits on the groupUnlock node itself and is updated only while that node is
    // active.
    if (groupUnlock && groupUnlock->IsActive()) {
        if (const Ref<zelto::UITutorialTrigger> lesson = groupUnlock->Get<zelto::UITutorialTrigger>())
            lesson->TriggerUpdate();
    }
}

bool UIBoosterButton::ShowLock() {
    // Disabled whatever the lock says, so even an open booster takes no tap between level entry
    // and PlayLevel.
    SetInteractable(false);
    return BoosterButtonBase::ShowLock();
}

void UIBoosterButton::SetInteractable(bool on) {
    if (button) button->SetInteractable(on);
}

// An empty ref means the tap must do nothing. A stock of 1 still passes and a stock of 0 does not,
// which is what lets Spend subtract without a check of its own.
Ref<GameManager> UIBoosterButton::Usable() const {
    const Ref<GameBroker> broker = GameBroker::Ins();
    const Ref<GameManager> manager = broker ? broker->GetGameManager() : Ref<GameManager>{};
    if (!manager || !manager->InGame() || manager->IsDoingMaxCombo()) return {};
    const Ref<zelto::Currency> stock = Stock();
    if (!stock || stock->Value() <= 0) return {};
    return manager;
}

// Call it only after Usable has returned this manager, and once per use, since nothing here stops
// the stock from going below 0.
void UIBoosterButton::Spend(GameManager& manager) {
    if (const Ref<zelto::Currency> stock = Stock()) stock->AddValue(-1, true, "use_item", Word());
    ++manager.useItemNum;
    ::Feature::Streak::StreakGameTracking::SendUseBooster(ToLower(CurrencyName()));
}

// --- The hint

int UIHintButton::UnlockLevel() const {
    return RemoteConfigManager::LevelUnlockHint();
}

void UIHintButton::HintBtnClick() {
    const Ref<GameManager> manager = Usable();
    // A floor with no tiles left has no pair to show.
    if (!manager || manager->items.empty()) return;
    // A hint that shows no pair spends nothing.
    if (!manager->Hint()) return;
    Match3::ShellServices& shell = Match3::ShellServices::Ins();
    // The voice names only a hint that shows a pair.
    shell.PlayBooster(CurrencyName());
    // Its one sound cuts the sound before it, a clock's warning say.
    shell.PlaySoundSfxReturn("hint");
    // Two reports leave for one use: the streak's inside Spend, and the shell's after it.
    Spend(*manager);
    shell.UpdateAndSendUseItem("hint");
}

// --- The freeze

void UIFreezeButton::Describe(Fields& f) {
    UIBoosterButton::Describe(f);
    f.Optional("freezeMask", freezeMask);
    f.Optional("animatorText", animatorText);
    f.Optional("animatorFreeze", animatorFreeze);
    f.Optional("timeControler", timeControler);
    f.Optional("freezeDuration", freezeDuration);
}

int UIFreezeButton::UnlockLevel() const {
    return RemoteConfigManager::LevelUnlockFreeze();
}

void UIFreezeButton::OnStart() {
    // Overwrites any duration set through Describe: the remote value wins, with the config's as
    // its default.
    freezeDuration = static_cast<float>(
        RemoteConfigManager::GetDouble("freeze_duration", static_cast<double>(Config().freezeDuration)));
    UIBoosterButton::OnStart();
}

void UIFreezeButton::OnEnable() {
    // The animators' nodes come on before the events are subscribed and go off after they are
    // dropped, so a handler that sets a trigger finds them active.
    ShowAnimators(true);
    UIBoosterButton::OnEnable();
}

void UIFreezeButton::OnDisable() {
    UIBoosterButton::OnDisable();
    ShowAnimators(false);
}

void UIFreezeButton::ShowAnimators(bool show) {
    if (animatorText) animatorText->GetNode().SetActive(show);
    if (animatorFreeze) animatorFreeze->GetNode().SetActive(show);
}

void UIFreezeButton::EnterLevel(GameManager& manager) {
    // ShowLock stands first in the condition so that the lock is refreshed even when no freezeMask
    // is set. It returns true for a locked booster, whose mask is left alone.
    if (!ShowLock() && freezeMask) freezeMask->SetActive(false);
    Trigger(animatorText, "Normal");
    // The ice of a freeze that the last level was left under, or that warned as it thawed, clears for the new one.
    if (animatorFreeze && !animatorFreeze->CurrentState().empty() && animatorFreeze->CurrentState() != "Fade") {
        // An animator that names no state, or is already in "Fade", gets no second trigger.
        Trigger(animatorFreeze, "Fade");
    }
    (void)manager;
}

void UIFreezeButton::FreezeBtnClick() {
    const Ref<GameManager> manager = Usable();
    if (!manager) return;
    Match3::ShellServices& shell = Match3::ShellServices::Ins();
    shell.PlayBooster(CurrencyName());
    shell.PlayOneShot("ice");
    Trigger(animatorFreeze, "Appear");
    Trigger(animatorText, "Freeze");
    Spend(*manager);
    if (freezeMask) freezeMask->SetActive(true);
    // Without a timer there is no clock to stop and no thaw to schedule, but the use is still
    // spent and reported.
    if (!timeControler) return shell.UpdateAndSendUseItem("freeze");
    timeControler->PauseTick();
    // A second freeze replaces the pending end of the first, which would otherwise still thaw the clock.
    timeControler->freezeTween.Kill();
    // Durations don't add up. With 10 seconds and a second tap 4 seconds into the first freeze,
    // the thaw comes at 14 seconds, not 20. A tap during the thaw's fade likewise drops that
    // fade's callback, so the clock stays stopped.
    timeControler->freezeTween = Tween::Delay(this, freezeDuration, [this] { Unfreeze(); }).Unscaled();
    shell.UpdateAndSendUseItem("freeze");
}

void UIFreezeButton::Unfreeze() {
    Trigger(animatorFreeze, "Fade");
    Trigger(animatorText, "Normal");
    if (!timeControler) return;
    // The frost fades on the level's own time, as the pending end: a pause in it holds it, and its resume plays it on.
    const Ref<UITimer> timer = timeControler;
    timer->freezeTween = Tween::Delay(this, 0.4f, [this, timer] {
                             if (freezeMask) freezeMask->SetActive(false);
                             // Clears the handle of the step that has just run, so the timer no
                             // longer holds a pending end.
                             timer->freezeTween = {};
                             // Out of play the clock waits: the play or the resume runs it again.
                             const Ref<GameBroker> broker = GameBroker::Ins();
                             const Ref<GameManager> manager = broker ? broker->GetGameManager() : Ref<GameManager>{};
                             // Passes the timer its own reading, so the clock goes on from where
                             // it stopped.
                             if (manager && manager->InGame()) timer->ResumeTimerWith(timer->Seconds());
                             // A reading of 5 gets the warning look, 6 does not. It follows the
                             // "Fade" set at the start of the thaw.
                             if (timer->Seconds() <= 5) Trigger(animatorFreeze, "TimeOut");
                         }).Scaled();
}

// A freeze still running as its segment ends goes with it: the next segment starts on a live clock.
void UIFreezeButton::EndGame(GameManager& manager) {
    UIBoosterButton::EndGame(manager);
    // The mask doubles as the sign of a running freeze: the tap shows it and only the end of the
    // thaw hides it, so the 0.4 second fade counts as frozen too.
    if (!freezeMask || !freezeMask->IsActiveSelf()) return;
    Trigger(animatorFreeze, "Fade");
    Trigger(animatorText, "Normal");
    freezeMask->SetActive(false);
    if (timeControler) {
        // Kills whichever step is pending, the freeze's end or the thaw's, so neither can restart
        // the clock in the next segment.
        timeControler->freezeTween.Kill();
        timeControler->freezeTween = {};
    }
}

// --- The shuffle

void UIShuffleButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("shuffleButton", shuffleButton);
    f.Optional("shuffleMask", shuffleMask);
    f.Optional("groupUnlock", groupUnlock);
    f.Optional("groupLock", groupLock);
    f.Optional("txtLevel", txtLevel);
    f.Action("OnClick", &UIShuffleButton::OnClick);
}

void UIShuffleButton::OnEnable() {
    GameBroker::Subscribe("EnterLevel", this, &UIShuffleButton::EnterLevel, true);
}

void UIShuffleButton::OnDisable() {
    GameBroker::Unsubscribe("EnterLevel", this);
}

// The comparison is strict: with an unlock level of 8, say, a player at 7 sees "LV 8" and a player
// at 8 sees the open look.
void UIShuffleButton::EnterLevel(GameManager&) {
    const int unlock = Config().shuffleUnlockLevel;
    const bool locked = PlayerLevel() < unlock;
    if (groupUnlock) groupUnlock->SetActive(!locked);
    if (groupLock) groupLock->SetActive(locked);
    if (locked) {
        if (txtLevel) txtLevel->SetText(fmt::format("LV {}", unlock));
        // The mask and the button's node are touched only for the open look.
        return;
    }
    if (shuffleMask) shuffleMask->SetActive(false);
    if (shuffleButton) shuffleButton->GetNode().SetActive(true);
}

// --- The start of play

void UIGroupButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("gameView", gameView);
    f.Action("PlayGame", &UIGroupButton::PlayGame);
}

void UIGroupButton::PlayGame() {
    onStart();
    const Ref<InGameView> view = gameView;
    // The callback holds its own copy of the ref, so it unmasks the view that was set when play
    // started, even if gameView changes within the delay.
    Tween::Delay(this, 0.2f, [view] {
        if (view) view->SetInteractMask(false);
    }).Unscaled();
}

namespace {
// "Hint" and "Freeze" are the names the buttons return from CurrencyName; keep both sides the
// same.
constexpr std::array<const char*, 3> kPairIgnoredCurrencies{"Decor", "Hint", "Freeze"};
}

CheckIngameCollect::CheckIngameCollect() : IgnoredCollectOn(kPairIgnoredCurrencies) {}

} // namespace Ziriz2
