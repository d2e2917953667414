/*
 * Gives each kind of listener its answer to the event. A target left unset is sought on the
 * listener's own node after loading, and if there is still none the event does nothing.
 */
#include "framework/ui/navigation/NavigationTargets.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/ui/tabs/UITabItem.h"

namespace zelto {

REGISTER_CLASS(NavigationButton);
REGISTER_CLASS(NavigationButtonListener);
REGISTER_CLASS(NavigationTabItem);
REGISTER_CLASS(NavigationScrollFocusItem);

void NavigationButton::Describe(Fields& f) {
    BaseNavigationListener::Describe(f);
    f.Optional("button", button);
}

void NavigationButton::OnAfterLoad() {
    if (!button) button = Get<Button>();
}

void NavigationButton::InvokeEvent() {
    if (button) button->onClick();
}

// Inherits the button and its lookup, and differs only in how it presses it.
void NavigationButtonListener::InvokeEvent() {
    if (button) button->Click();
}

void NavigationTabItem::Describe(Fields& f) {
    BaseNavigationListener::Describe(f);
    f.Optional("tabItem", tabItem);
}

void NavigationTabItem::OnAfterLoad() {
    if (!tabItem) tabItem = Get<UITabItem>();
}

void NavigationTabItem::InvokeEvent() {
    if (tabItem) tabItem->InvokeClick();
}

void NavigationScrollFocusItem::Describe(Fields& f) {
    // Handlers can come from the described fields as well as from code such as
    // NavigationScrollHandler.
    BaseNavigationListener::Describe(f);
    f.Optional("onFocus", onFocus);
}

} // namespace zelto
