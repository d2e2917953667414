// The homes' small buttons: the coins lead to the shop, the lives show their count-down, their infinite time
// or that they are full, the play button shows the level and starts it, the settings button opens the settings; and
// a short text that floats up and fades.
#pragma once

#include "engine/core/Event.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/core/playerdata/widgets/UICurrency.h"
#include "games/tilematch/shell/ShellMode.h"

inline namespace engine {
class Button;
class SkeletonAnimation;
class Image;
class Label;
} // namespace engine

namespace Match3 {
class UICountDownTimeExt;
}

namespace tilematch::widgets {

// The lives, as a pill: their count-down, their infinite time or that they are full; a tap offers more.
class LifeButton : public Component {
public:
    void Describe(Fields& f) override;
    void PlayAnim();
    void SetLiveStatus();
    void SetNoteStatus();
    void ShowPopup();

    Ref<Button> button;
    Ref<Node> liveImg;
    Ref<Node> liveInfinityImg;
    Ref<Match3::UICountDownTimeExt> uiCountDownTime;
    Ref<Node> availableNote;
    Ref<Node> unavailableNote;

protected:
    explicit LifeButton(const ShellMode& mode) : mode(mode) {}
    // The pair mode's lives image shows a full or an empty bottle.
    virtual void ShowLives(int lives) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Infinite() const;
    bool Full() const;

    const ShellMode& mode;
};

// "Level " and the mode's level, following it; a tap plays it.
class PlayButton : public Component {
public:
    void Describe(Fields& f) override;
    virtual void SetUI();
    virtual void PlayBtnClick();

    Ref<Label> levelText;
    Ref<Button> playButton;

protected:
    explicit PlayButton(const ShellMode& mode) : mode(mode) {}
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const ShellMode& mode;
};

// The coins on the bar: they pop as coins land, and a tap leads to the shop: over a popup the coin shop (which the
// pair mode doesn't open), on the home its shop page.
class CoinButton : public Component {
public:
    void Describe(Fields& f) override;
    void PlayAnim();
    void OnClick();

    Ref<Button> button;

protected:
    CoinButton(const ShellMode& mode, Event<>& landed) : mode(mode), landed(landed) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const ShellMode& mode;
    Event<>& landed;
};

// Opens the mode's settings, on the home or in a level.
class SettingButton : public Component {
public:
    void Describe(Fields& f) override;
    virtual void OnButtonClick() = 0;

    Ref<Button> button;
    bool inGame = false;

private:
    void OnCreate() override;
};

} // namespace tilematch::widgets

namespace Match3 {

class UICoinButton : public tilematch::widgets::CoinButton {
public:
    // A coin that lands on the bar pops every coin button of the mode.
    static inline Event<> onCoinAnimDone;
    UICoinButton() : CoinButton(tilematch::kMatch3Shell, onCoinAnimDone) {}
};

class UILifeButton : public tilematch::widgets::LifeButton {
public:
    UILifeButton() : LifeButton(tilematch::kMatch3Shell) {}
};

class UIPlayButton : public tilematch::widgets::PlayButton {
public:
    UIPlayButton() : PlayButton(tilematch::kMatch3Shell) {}
};

class UISettingButton : public tilematch::widgets::SettingButton {
public:
    // Closes the tutorial step that waits for a tap first.
    void OnButtonClick() override;
};

// Each time it is enabled it starts over from its parent: it rises by `vectorMove`, grows a little, fades and
// switches itself off.
class ComingSoonText : public Component {
public:
    void Describe(Fields& f) override;
    void SetTextActive();

    Ref<Label> text;
    float timeToMove = 0.8f;
    float timeToFadeOut = 0.5f;
    float timeToScale = 0.3f;
    Vec3 vectorMove{0, 120, 0};

private:
    Tween sequence;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Match3

namespace Ziriz2 {

class UICoinButton : public tilematch::widgets::CoinButton {
public:
    static inline Event<> onCoinAnimDone;
    UICoinButton() : CoinButton(tilematch::kZiriz2Shell, onCoinAnimDone) {}
};

class UILifeButton : public tilematch::widgets::LifeButton {
public:
    UILifeButton() : LifeButton(tilematch::kZiriz2Shell) {}
    void Describe(Fields& f) override;

    Sprite fullBottle;
    Sprite emptyBottle;

private:
    void ShowLives(int lives) override;
};

// Idles while it waits and is pushed by a tap, on its skeleton when it has one.
class UIPlayButton : public tilematch::widgets::PlayButton {
public:
    UIPlayButton() : PlayButton(tilematch::kZiriz2Shell) {}
    void Describe(Fields& f) override;
    void SetUI() override;
    void PlayBtnClick() override;
    void OnPlayAnim();

    Ref<SkeletonAnimation> buttonSkeleton;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// In a level it can be tapped only while the level plays; during a tutorial a tap does nothing.
class UISettingButton : public tilematch::widgets::SettingButton {
public:
    void OnButtonClick() override;
    void EnterLevel();
    void PlayLevel();
    void EndGame();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetInteractable(bool interactable);
};

// The pair mode's lives: a full or an empty bottle, and no number at 0.
class UICurrencyLife : public zelto::UICurrency {
public:
    void Describe(Fields& f) override;

    Sprite emptySprite;
    Sprite fullSprite;

protected:
    void UpdateUI() override;
};

} // namespace Ziriz2
