/*
 * Runs the triple mode's boosters during play and the clock and magnet toggles chosen before it. A
 * tap on a play booster passes the shared checks in UIBoosterButton::OnClick, then the derived Use
 * spends one from the stock and acts on the GameManager. Whether a button can be tapped follows
 * the game's notices: entering a level resets it, and changes to the tray update the hint and
 * throw-out. The freeze also shares its timer's pause and pending tween with UITimer, so its
 * start, thaw and early end must leave both consistent.
 */
#include "games/tilematch/boosters/BoosterButtons.h"

#include <fmt/format.h>

#include "app/features/streak/StreakGameTracking.h"
#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/modes/GameModeEnum.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/core/async/Waits.h"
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
#include "framework/ui/collecting/CollectingManager.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/GameEventController.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/screens/InGameView.h"
#include "games/tilematch/screens/UITimer.h"
#include "games/tilematch/tutorial/TutorialController.h"

namespace Match3 {

REGISTER_CLASS(UIHintButton);
REGISTER_CLASS(UIShuffleButton);
REGISTER_CLASS(UIThrowOutButton);
REGISTER_CLASS(UIFreezeButton);
REGISTER_CLASS(UILockBooster);
REGISTER_CLASS(UIToggleBooster);
REGISTER_CLASS(UIGroupButton);
REGISTER_CLASS(UIClockButton);
REGISTER_CLASS(UIMagnetButton);
REGISTER_CLASS(CheckIngameCollect);

namespace {

// Default settings stand in while none are loaded, so callers can read unlock levels and durations
// without a check. The fallback is static because a reference to it is returned.
const Match3GameConfig& Config() {
    static const Match3GameConfig fallback;
    const Match3GameConfig* config = Match3GameConfig::Ins();
    return config ? *config : fallback;
}

} // namespace

void UIBoosterButton::Describe(Fields& f) {
    BoosterButtonBase::Describe(f);
    f.Optional("mask", mask);
}

Ref<GameManager> UIBoosterButton::Manager() const {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetGameManager() : Ref<GameManager>{};
}

void UIBoosterButton::OnStart() {
    if (button) button->onClick.Add(this, &UIBoosterButton::OnClick);
    BoosterButtonBase::OnStart();
}

int UIBoosterButton::PlayerLevel() const {
    return UserProperty::Match3Level();
}

// The checks run from cheap refusals to real effects: no manager, or no live play for a booster
// that needs it, ends the tap before anything changes. Use is responsible for calling Spend; this
// method only makes sure that there is something to spend.
void UIBoosterButton::OnClick() {
    const Ref<GameManager> manager = Manager();
    if (!manager) return;
    if (NeedsLivePlay() && !manager->IsInGame()) return;
    if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins()) {
        const zelto::TutorialDetail* running = tutorial->CurrentTutorialDetail();
        // A tap on a booster other than the one the running tutorial teaches closes the tutorial's
        // open step. This happens before the stock check, so a tap with nothing left closes it
        // too.
        if (tutorial->IsTutorialPlaying() && running && running->name.find(TutorialName()) == std::string::npos) {
            tutorial->NotifyCloseStep();
        }
    }
    const Ref<zelto::Currency> stock = Stock();
    if (!stock || stock->Value() <= 0) return;
    ShellServices::Ins().PlayBooster(CurrencyName());
    Use(*manager);
    ShellServices::Ins().UpdateAndSendUseItem(Word());
}

// Takes exactly one from the stock, counts the use on the manager for this level's play, and
// reports it under the currency's name in lower case. The button itself is redrawn through its
// subscription to the stock, so nothing is refreshed here.
void UIBoosterButton::Spend(GameManager& manager) {
    if (const Ref<zelto::Currency> stock = Stock()) stock->AddValue(-1, true, "use");
    ++manager.useItemNum;
    ::Feature::Streak::StreakGameTracking::SendUseBooster(ToLower(CurrencyName()));
}

// The mask and the button are opposites: one covers the place while the other is hidden.
// UIFreezeButton::EndGame relies on this and reads an active mask as a freeze in progress.
void UIBoosterButton::ShowUsable(bool usable) {
    if (mask) mask->SetActive(!usable);
    button->GetNode().SetActive(usable);
}

// --- Hint

int UIHintButton::UnlockLevel() const {
    return Config().hintUnlockLevel;
}

void UIHintButton::OnEnable() {
    UIBoosterButton::OnEnable();
    GameEventController::OnMahjongBoxChanged.Add(this, &UIHintButton::OnHintUpdated);
}

void UIHintButton::OnDisable() {
    UIBoosterButton::OnDisable();
    GameEventController::OnMahjongBoxChanged.Remove(this, &UIHintButton::OnHintUpdated);
}

// The hint is worked out on each change of the tray and kept, so that a tap matches the very items
// for which the button was shown as usable. A first entry of -1 means that there is nothing to
// hint, and the button is covered.
void UIHintButton::OnHintUpdated() {
    if (ShowLock()) return;
    const Ref<GameManager> manager = Manager();
    if (!manager) return;
    itemHint = manager->CheckHint();
    ShowUsable(itemHint[0] != -1);
}

void UIHintButton::Use(GameManager& manager) {
    ShellServices::Ins().PlaySoundSfxReturn("hint");
    Spend(manager);
    ShellServices::Ins().SetMask(true);
    manager.AutoMatch(itemHint);
    const Match3GameConfig& config = Config();
    const Ref<GameManager> owner = &manager;
    // Touches stay masked until the lightning has played: a duration of 1 second and a wait of 0.4
    // would hold the mask for 1.9 seconds. The delay belongs to the manager instead of the button,
    // and it lowers the mask only if play is still live, so it does not uncover a level that has
    // ended meanwhile.
    Tween::Delay(owner, config.lightningDuration + config.lightningWaitDuration + 0.5f, [owner] {
        if (owner->IsInGame()) ShellServices::Ins().SetMask(false);
    });
}

// --- Shuffle

int UIShuffleButton::UnlockLevel() const {
    return Config().shuffleUnlockLevel;
}

void UIShuffleButton::OnEnable() {
    UIBoosterButton::OnEnable();
    GameBroker::Subscribe("EnterLevel", this, &UIShuffleButton::OnEnterLevel, true);
}

void UIShuffleButton::OnDisable() {
    UIBoosterButton::OnDisable();
    GameBroker::Unsubscribe("EnterLevel", this);
}

// Shuffling depends on nothing in the tray, so an unlocked button is usable from the start of the
// level.
void UIShuffleButton::OnEnterLevel() {
    if (!ShowLock()) ShowUsable(true);
}

void UIShuffleButton::Use(GameManager& manager) {
    ShellServices::Ins().PlayOneShot("fan");
    Spend(manager);
    manager.ShuffleAllItem();
}

// --- Throw-out

int UIThrowOutButton::UnlockLevel() const {
    return Config().throwOutUnlockLevel;
}

void UIThrowOutButton::OnEnable() {
    UIBoosterButton::OnEnable();
    GameBroker::Subscribe("EnterLevel", this, &UIThrowOutButton::OnEnterLevel, true);
    GameEventController::OnMahjongBoxChanged.Add(this, &UIThrowOutButton::OnBoxUpdated);
}

void UIThrowOutButton::OnDisable() {
    UIBoosterButton::OnDisable();
    GameBroker::Unsubscribe("EnterLevel", this);
    GameEventController::OnMahjongBoxChanged.Remove(this, &UIThrowOutButton::OnBoxUpdated);
}

// A level begins with nothing to throw out, so the button starts covered and waits for the first
// tray notice.
void UIThrowOutButton::OnEnterLevel() {
    if (!ShowLock()) ShowUsable(false);
}

void UIThrowOutButton::OnBoxUpdated() {
    // Compares the levels directly instead of calling ShowLock, since the lock looks were already
    // set on entering the level. Without this check a filled tray would uncover a booster that is
    // still locked.
    if (UserProperty::Match3Level() < UnlockLevel()) return;
    const Ref<GameManager> manager = Manager();
    ShowUsable(manager && !manager->itemBox.empty());
}

void UIThrowOutButton::Use(GameManager& manager) {
    Spend(manager);
    // Covered before the tray is emptied, so that a tray notice raised by CleanBox would have the
    // last word on the button.
    ShowUsable(false);
    manager.CleanBox();
    ShellServices::Ins().PlaySoundSfxReturn("returnToStack");
}

// --- Freeze

void UIFreezeButton::Describe(Fields& f) {
    UIBoosterButton::Describe(f);
    f.Optional("animatorText", animatorText);
    f.Optional("animatorFreeze", animatorFreeze);
    f.Required("timeControler", timeControler);
}

int UIFreezeButton::UnlockLevel() const {
    return Config().freezeUnlockLevel;
}

void UIFreezeButton::OnStart() {
    UIBoosterButton::OnStart();
    // The remote value replaces the configured duration when there is one. It is read once, so
    // every freeze of this button lasts the same time.
    freezeDuration = static_cast<float>(RemoteConfigManager::GetDouble("freeze_duration", Config().freezeDuration));
}

void UIFreezeButton::OnEnable() {
    UIBoosterButton::OnEnable();
    SetAnimator(true);
    GameBroker::Subscribe("EndGame", this, &UIFreezeButton::EndGame);
    GameBroker::Subscribe("EnterLevel", this, &UIFreezeButton::OnEnterLevel, true);
}

void UIFreezeButton::OnDisable() {
    UIBoosterButton::OnDisable();
    SetAnimator(false);
    GameBroker::Unsubscribe("EndGame", this);
    GameBroker::Unsubscribe("EnterLevel", this);
}

// The two animators sit on nodes of their own, which would otherwise stay visible when the button
// is disabled.
void UIFreezeButton::SetAnimator(bool show) {
    if (animatorText) animatorText->GetNode().SetActive(show);
    if (animatorFreeze) animatorFreeze->GetNode().SetActive(show);
}

void UIFreezeButton::OnEnterLevel() {
    if (!ShowLock()) ShowUsable(true);
    if (animatorText) animatorText->SetTrigger("Normal");
    // The ice of a freeze that the last level ended under, or that warned as it thawed, clears for the new one.
    if (animatorFreeze && !animatorFreeze->CurrentState().empty() && animatorFreeze->CurrentState() != "Fade") {
        animatorFreeze->SetTrigger("Fade");
    }
}

void UIFreezeButton::StarFreeze() {
    if (animatorFreeze) animatorFreeze->SetTrigger("Appear");
    if (animatorText) animatorText->SetTrigger("Freeze");
}

// Covering the button keeps a second freeze from starting while one runs. The clock is paused
// first, and the tween that will thaw it is then stored on the timer, where EndGame can find and
// kill it.
void UIFreezeButton::Use(GameManager& manager) {
    ShellServices::Ins().PlayOneShot("ice");
    StarFreeze();
    Spend(manager);
    ShowUsable(false);
    timeControler->PauseTick();
    timeControler->freezeTween = Tween::Delay(this, freezeDuration, [this] { StartRoutine(this, C_UnFreeze()); });
}

// Thaws in two steps: the frost fades for 0.4 seconds, and only then does the button return and
// the clock run. Clearing the tween marks the freeze as over before the clock is resumed.
Routine UIFreezeButton::C_UnFreeze() {
    if (animatorFreeze) animatorFreeze->SetTrigger("Fade");
    if (animatorText) animatorText->SetTrigger("Normal");
    co_await Seconds(0.4f);
    ShowUsable(true);
    timeControler->freezeTween = {};
    // A level paused or won while the frost fades keeps its clock stopped; a resume runs it again.
    const Ref<GameManager> manager = Manager();
    // Resuming with the timer's own remaining seconds continues from where the pause stopped it,
    // so a freeze begun at 30 seconds goes on from 30.
    if (manager && manager->IsInGame()) timeControler->ResumeTimerWith(timeControler->Seconds());
    // The frost effect also serves as the warning for the last seconds: a thaw with 5 or fewer
    // left starts it at once, while one with 6 left does not.
    if (timeControler->Seconds() <= 5 && animatorFreeze) animatorFreeze->SetTrigger("TimeOut");
}

// Ends a running freeze early. Killing the pending tween matters most: it would otherwise start
// the thaw after the level is over. When the mask is not active there is no freeze to undo, and
// the animators are left as they are.
void UIFreezeButton::EndGame() {
    if (!mask || !mask->IsActiveSelf()) return;
    if (animatorFreeze) animatorFreeze->SetTrigger("Fade");
    if (animatorText) animatorText->SetTrigger("Normal");
    ShowUsable(true);
    timeControler->freezeTween.Kill();
    timeControler->freezeTween = {};
}

// --- Clock and magnet

void UILockBooster::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("text", text);
}

// The lock's own node is what appears and disappears: for level 10 it covers the booster for a
// player at 9 and is gone at 10.
void UILockBooster::Check(int level) {
    if (text) text->SetText(fmt::format("LV {}", level));
    GetNode().SetActive(UserProperty::Match3Level() < level);
}

void UIToggleBooster::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("check", check);
    f.Optional("lockMask", lockMask);
    f.Optional("currency", currency);
}

void UIToggleBooster::OnStart() {
    if (button) button->onClick.Add(this, &UIToggleBooster::OnClick);
}

void UIToggleBooster::OnEnable() {
    const Match3GameConfig& config = Config();
    // Any currency but "Magnet" takes the clock's unlock level. The check runs on each enable, so
    // a level gained while the button was away opens it.
    if (lockMask) lockMask->Check(currency == "Magnet" ? config.magnetUnlockLevel : config.clockUnlockLevel);
}

// With stock in hand a tap only flips the check mark; nothing is spent here. With none it opens
// the shop for the booster instead and leaves the mark as it was.
void UIToggleBooster::OnClick() {
    const Ref<zelto::Currency> stock = zelto::UserCurrency::Get(currency);
    if (stock && stock->Value() > 0) {
        if (check) check->SetActive(!check->IsActiveSelf());
        return;
    }
    const Match3GameConfig& config = Config();
    const int id = stock ? stock->Id() : 0;
    if (currency == "Magnet") {
        ShellServices::Ins().ShowShopBooster(id, config.magnetShopAmount, "Collect 5 triples",
                                             RemoteConfigManager::GetInt("hint_cost", config.magnetShopCost));
    } else {
        ShellServices::Ins().ShowShopBooster(id, config.clockShopAmount, "Add 60 seconds", config.clockShopCost);
    }
}

void UIClockButton::Describe(Fields& f) {
    UIToggleBooster::Describe(f);
    // Binds the inherited button under a second name, so a scene may give it as "button" or as
    // "clockButton".
    f.Optional("clockButton", button);
}

void UIMagnetButton::Describe(Fields& f) {
    UIToggleBooster::Describe(f);
    f.Optional("magnetButton", button);
}

namespace {
// The list needs static storage, because IgnoredCollect keeps a span over it and copies nothing.
constexpr std::array<const char*, 5> kIgnoredCurrencies{"Decor", "Hint", "Shuffle", "Freeze", "ThrowOut"};
}

CheckIngameCollect::CheckIngameCollect() : IgnoredCollectOn(kIgnoredCurrencies) {}

// --- The start of play

void UIGroupButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("gameView", gameView);
}

void UIGroupButton::OnEnable() {
    GameBroker::Subscribe("PlayLevel", this, &UIGroupButton::PlayLevel);
}

void UIGroupButton::OnDisable() {
    GameBroker::Unsubscribe("PlayLevel", this);
}

// Decides when the player may touch the tiles. A level whose tile or flip tutorial has not been
// played yet opens at once; any other level waits until ResetItemsRotate calls back.
void UIGroupButton::PlayLevel(GameManager&) {
    if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins()) {
        if (const zelto::TutorialDetail* detail = tutorial->GetTutorialDetailByLevel(UserProperty::Match3Level())) {
            const bool tileTutorial = detail->name.find("match3tile") != std::string::npos ||
                                      detail->name.find("match3flipmahjong") != std::string::npos;
            if (!tutorial->IsTutorialPlayed(*detail) && tileTutorial) return HideInteractMask();
        }
    }
    GameBroker::ResetItemsRotate(Callback<>(this, [this] { HideInteractMask(); }));
}

// The start is announced first and the mask goes 0.2 seconds later. The delay holds its own
// reference to the view and checks it again when it fires, as the view may be gone by then.
void UIGroupButton::HideInteractMask() {
    onStart();
    const Ref<InGameView> view = gameView;
    Tween::Delay(this, 0.2f, [view] {
        if (view && view->interactMask) view->interactMask->SetActive(false);
    });
}

} // namespace Match3
