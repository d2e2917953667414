// The garden's booster buttons under the level: the hint and the freeze, each spending one of its stock, locked below
// its unlock level and refilled by a rewarded ad at stock 0; the shuffle, which shows only whether its level has come;
// and the group that lifts the view's mask once play may start.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "games/tilematch/boosters/BoosterButtonBase.h"

// The base's header declares the rest of the engine's and the framework's types that these buttons name.
inline namespace engine {
class Animator;
} // namespace engine

namespace Ziriz2 {

class GameBroker;
class GameManager;
class InGameView;
class UITimer;

// What the hint and the freeze share: the looks, the stock display, the ad's refill and the use's common steps.
class UIBoosterButton : public tilematch::BoosterButtonBase {
protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnClick() = 0;
    int PlayerLevel() const override;
    GameModeEnum Mode() const override { return GameModeEnum::Match; }
    std::string RefillContent() const override { return Word(); }
    // Locked below the unlock level, with "LV " and the level; the button waits for play either way.
    bool ShowLock();
    void SetInteractable(bool on);
    // The tap acts only in play, outside a super match and with stock.
    Ref<GameManager> Usable() const;
    // Takes one from the stock, counts the use and reports it to the cash streak.
    void Spend(GameManager& manager);
    virtual void EnterLevel(GameManager&) { ShowLock(); }
    // The booster's lesson, on the level it unlocks, waits for the tiles to have landed.
    void PlayLevel(GameManager&);
    virtual void EndGame(GameManager&) { SetInteractable(false); }
};

// Flashes a random matching pair and matches it.
class UIHintButton : public UIBoosterButton {
public:
    void HintBtnClick();

private:
    std::string CurrencyName() const override { return "Hint"; }
    std::string Word() const override { return "hint"; }
    int UnlockLevel() const override;
    void OnClick() override { HintBtnClick(); }
};

// Stops the level's clock for `freezeDuration` seconds of real time under a frost; the thaw fades it, waits 0.4 s of
// the level's time and runs the clock again. The pending end lives on the timer, where a pause holds it.
class UIFreezeButton : public UIBoosterButton {
public:
    void Describe(Fields& f) override;

    void FreezeBtnClick();

    Ref<Node> freezeMask;
    Ref<Animator> animatorText;
    Ref<Animator> animatorFreeze;
    Ref<UITimer> timeControler;
    float freezeDuration = 10;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string CurrencyName() const override { return "Freeze"; }
    std::string Word() const override { return "freeze"; }
    int UnlockLevel() const override;
    void OnClick() override { FreezeBtnClick(); }
    void EnterLevel(GameManager& manager) override;
    void EndGame(GameManager& manager) override;
    void Unfreeze();
    void ShowAnimators(bool show);
};

// The garden has no shuffle of its own: on each level entry the button shows its locked look with the level that
// opens it, or its open look with no mask, and its tap does nothing.
// Switches off the rewards' collect animation for decor, hints and freezes while the pair's booster shop is open.
class CheckIngameCollect : public tilematch::IgnoredCollectOn<GameBroker> {
public:
    CheckIngameCollect();
};

class UIShuffleButton : public Component {
public:
    void Describe(Fields& f) override;

    void OnClick() {}

    Ref<Button> shuffleButton;
    Ref<Node> shuffleMask;
    Ref<Node> groupUnlock;
    Ref<Node> groupLock;
    Ref<Label> txtLevel;

private:
    void OnEnable() override;
    void OnDisable() override;
    void EnterLevel(GameManager& manager);
};

// Play starts: whoever waits on it hears first, and the view's mask lifts a fifth of a second of real time later.
class UIGroupButton : public Component {
public:
    void Describe(Fields& f) override;

    void PlayGame();

    static inline Event<> onStart;
    Ref<InGameView> gameView;
};

} // namespace Ziriz2
