// The mode's buttons: a base that hands the button's click, long click, press and release to overridable handlers,
// the buttons of fixed purpose on it, and the small button helpers (a haptic pulse, an idle icon animation and a
// price that follows the wallet).
#pragma once

#include <string>

#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Component.h"
#include "framework/core/maths/Range.h"
#include "framework/store/widgets/UIPrice.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Button;
class Label;
class Popup;
} // namespace engine

namespace zelto {
class Currency;
class HapticSource;
class UIPages;
class UITabItem;
} // namespace zelto

namespace CoreKavo {

class BaseGameButton : public Component {
public:
    void Describe(Fields& f) override;

    virtual void OnButtonClicked() = 0;
    virtual void OnButtonLongClicked() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void SetInteractable(bool active);

    // Read by nothing; names the button for whoever places it.
    std::string buttonName;
    Ref<Button> button;

protected:
    // A derived class that overrides these calls the base's.
    void OnCreate() override;
    void OnDestroy() override;

    // A button that hears its long click sets this before it is created: while a long click is heard, a long press
    // is no click, so the others leave it unheard.
    bool listenLongClick = false;
};

// Opens the settings from the home screens.
class UISettingButton : public BaseGameButton {
public:
    void OnButtonClicked() override;
};

// Shows a popup by its name, in the queue, at once, or once the queue has run empty.
class UIShowPopupButton : public BaseGameButton {
public:
    void Describe(Fields& f) override;
    // An empty name is logged; an unknown one throws.
    void OnButtonClicked() override;

    std::string popupName;
    zelto::PopupShowMethod showMethod = zelto::PopupShowMethod::QUEUE;

private:
    void OnDestroy() override;
    void ShowOnceQueueIsEmpty();

    Ref<Popup> waiting;
};

// Focuses its tab in the pages.
class UISwitchTabButton : public BaseGameButton {
public:
    void Describe(Fields& f) override;
    void OnButtonClicked() override;

    Ref<zelto::UIPages> pages;
    Ref<zelto::UITabItem> tabItem;
};

// A haptic pulse on every click of the button.
class UIHapticButton : public Component {
public:
    void Describe(Fields& f) override;

    Ref<engine::Button> Button() const { return m_button; }
    // The pulse on the same node, found on first use.
    Ref<zelto::HapticSource> Haptic();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClick();

    Ref<engine::Button> m_button;
    Ref<zelto::HapticSource> m_hapticSource;
};

// Restarts a home icon's idle animation after a new random delay each time it is enabled.
class UIAnimHomeIconButton : public Component {
public:
    void Describe(Fields& f) override;
    void Play();

    Ref<TweenAnimation> iconIdleAnimation;
    zelto::Range idleDelayRange{4, 8};

private:
    void OnEnable() override;
};

// A price that refreshes whenever any currency is used or added.
class UIPriceExt : public zelto::UIPrice {
public:
    virtual void OnCurrencyUsed(zelto::Currency& currency);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The app's version after a localised prefix, and a suffix: "Version 1.0.0 ".
class UIVersionText : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;

    Ref<Label> versionTxt;
    std::string prefix = "TXT_VERSION";
    std::string suffix;
};

} // namespace CoreKavo
