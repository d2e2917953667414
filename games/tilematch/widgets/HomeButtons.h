// The triple home's coin and life buttons: the coins lead to the shop, the lives show their count-down, their
// infinite time or that they are full.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Button;
class Image;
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

} // namespace Match3
