// The level's booster buttons: hint, shuffle, throw-out and freeze, each spending one of its stock, locked below its
// unlock level and refilled by a rewarded ad at stock 0; the clock and magnet toggles before a level; and the group
// that lets play start once the pile lies flat.
#pragma once

#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "games/tilematch/boosters/BoosterButtonBase.h"

// The base's header declares the rest of the engine's and the framework's types that these buttons name.
inline namespace engine {
class Animator;
} // namespace engine

namespace Match3 {

class GameBroker;
class GameManager;
class InGameView;
class UITimer;

// What the four in-level buttons share: the looks, the stock display and the use's common steps.
class UIBoosterButton : public tilematch::BoosterButtonBase {
public:
    void Describe(Fields& f) override;

    void OnClick();

    Ref<Node> mask;

protected:
    void OnStart() override;
    // Its tutorial's name.
    virtual std::string TutorialName() const = 0;
    virtual bool NeedsLivePlay() const { return false; }
    virtual void Use(GameManager& manager) = 0;
    int PlayerLevel() const override;
    GameModeEnum Mode() const override { return GameModeEnum::Match3; }
    void ShowUsable(bool usable);
    // Takes one, counts and reports the use.
    void Spend(GameManager& manager);
    Ref<GameManager> Manager() const;
};

class UIHintButton : public UIBoosterButton {
public:
    std::array<int, 2> itemHint{-1, 0};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHintUpdated();
    std::string CurrencyName() const override { return "Hint"; }
    std::string TutorialName() const override { return "match3hint"; }
    std::string Word() const override { return "hint"; }
    int UnlockLevel() const override;
    void Use(GameManager& manager) override;
};

class UIShuffleButton : public UIBoosterButton {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnterLevel();
    std::string CurrencyName() const override { return "Shuffle"; }
    std::string TutorialName() const override { return "match3shuffle"; }
    std::string Word() const override { return "shuffle"; }
    bool NeedsLivePlay() const override { return true; }
    int UnlockLevel() const override;
    void Use(GameManager& manager) override;
};

class UIThrowOutButton : public UIBoosterButton {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnterLevel();
    void OnBoxUpdated();
    std::string CurrencyName() const override { return "ThrowOut"; }
    std::string TutorialName() const override { return "match3return"; }
    std::string Word() const override { return "undo"; }
    int UnlockLevel() const override;
    void Use(GameManager& manager) override;
};

class UIFreezeButton : public UIBoosterButton {
public:
    void Describe(Fields& f) override;

    void StarFreeze();
    void SetAnimator(bool show);

    Ref<Animator> animatorText;
    Ref<Animator> animatorFreeze;
    Ref<UITimer> timeControler;
    float freezeDuration = 10;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEnterLevel();
    void EndGame();
    Routine C_UnFreeze();
    std::string CurrencyName() const override { return "Freeze"; }
    std::string TutorialName() const override { return "match3freeze"; }
    std::string Word() const override { return "freeze"; }
    bool NeedsLivePlay() const override { return true; }
    int UnlockLevel() const override;
    void Use(GameManager& manager) override;
};

class UILockBooster : public Component {
public:
    void Describe(Fields& f) override;
    void Check(int level);

    Ref<Label> text;
};

// The pre-level toggles: a mark while there is stock, the booster shop without.
class UIToggleBooster : public Component {
public:
    void Describe(Fields& f) override;
    void OnClick();

    Ref<Button> button;
    Ref<Node> check;
    Ref<UILockBooster> lockMask;
    // "Clock" or "Magnet".
    std::string currency = "Clock";

private:
    void OnStart() override;
    void OnEnable() override;
};

class UIClockButton : public UIToggleBooster {
public:
    UIClockButton() { currency = "Clock"; }
    void Describe(Fields& f) override;
};

class UIMagnetButton : public UIToggleBooster {
public:
    UIMagnetButton() { currency = "Magnet"; }
    void Describe(Fields& f) override;
};

// Switches off the rewards' collect animation for the boosters while the booster shop is open.
class CheckIngameCollect : public tilematch::IgnoredCollectOn<GameBroker> {
public:
    CheckIngameCollect();
};

class UIGroupButton : public Component {
public:
    void Describe(Fields& f) override;

    void PlayLevel(GameManager& manager);
    void HideInteractMask();

    // Play starts on it.
    static inline Event<> onStart;
    Ref<InGameView> gameView;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Match3
