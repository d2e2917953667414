// The triple home's small buttons: the coins lead to the shop, the lives show their count-down, their infinite time
// or that they are full, the play button shows the level and starts it, the settings button opens the settings; and
// a short text that floats up and fades.
#pragma once

#include "engine/core/Event.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace Match3 {

class UICountDownTimeExt;

class UICoinButton : public Component {
public:
    void Describe(Fields& f) override;
    // A coin that lands on the bar pops every coin button; items landing are told apart.
    static inline Event<> onCoinAnimDone;
    static inline Event<> onItemsCollectDone;
    void PlayAnim();
    // Over a popup, the coin shop; on the home, its shop page.
    void OnClick();

    Ref<Button> button;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

class UILifeButton : public Component {
public:
    void Describe(Fields& f) override;
    void PlayAnim();
    void SetLiveStatus();
    void SetNoteStatus();
    void ShowPopup();

    Ref<Button> button;
    Ref<Node> liveImg;
    Ref<Node> liveInfinityImg;
    Ref<UICountDownTimeExt> uiCountDownTime;
    Ref<Node> availableNote;
    Ref<Node> unavailableNote;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Infinite() const;
    bool Full() const;
};

class UIPlayButton : public Component {
public:
    void Describe(Fields& f) override;
    // "Level " and the level to play.
    void SetUI();
    void PlayBtnClick();

    Ref<Label> levelText;
    Ref<Button> playButton;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

class UISettingButton : public Component {
public:
    void Describe(Fields& f) override;
    // Closes the tutorial step that waits for a tap first.
    void OnButtonClick();

    Ref<Button> button;
    bool inGame = false;

private:
    void OnCreate() override;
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
