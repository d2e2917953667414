// What a step of a route can do: press a button, choose a tab, or bring a list item into view.
#pragma once

#include "framework/ui/navigation/BaseNavigationListener.h"

inline namespace engine {
class Button;
} // namespace engine

namespace zelto {

class UITabItem;

// Runs the button's click handlers and nothing else.
class NavigationButton : public BaseNavigationListener {
public:
    void Describe(Fields& f) override;
    void OnAfterLoad() override;

protected:
    void InvokeEvent() override;

    // Its own node's unless given.
    Ref<Button> button;
};

// Clicks the button as the player would, but silently.
class NavigationButtonListener : public NavigationButton {
protected:
    void InvokeEvent() override;
};

class NavigationTabItem : public BaseNavigationListener {
public:
    std::string PrefixName() const override { return "GoToTab"; }
    void Describe(Fields& f) override;
    void OnAfterLoad() override;

private:
    void InvokeEvent() override;

    // Its own node's unless given.
    Ref<UITabItem> tabItem;
};

class NavigationScrollFocusItem : public BaseNavigationListener {
public:
    std::string PrefixName() const override { return "Focus"; }
    void Describe(Fields& f) override;

    Signal<const Ref<Node>&> onFocus;

private:
    void InvokeEvent() override { WaitContentFitSize(*this, onFocus); }
};

} // namespace zelto
