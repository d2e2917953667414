/*
 * Hooks the button's click on creation and asks the navigation handler for the route.
 */
#include "framework/ui/navigation/UINavigationTrigger.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/requests/NavigationHandler.h"

namespace zelto {

REGISTER_CLASS(UINavigationTrigger);

void UINavigationTrigger::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("navigationId", navigationId);
    f.Optional("navigationButton", navigationButton);
}

void UINavigationTrigger::OnCreate() {
    // The button must be given: none is sought on the node.
    if (navigationButton) navigationButton->onClick.Add(this, &UINavigationTrigger::Navigate);
}

void UINavigationTrigger::Navigate() {
    // An id of zero or less stands for no route.
    if (navigationId > 0) NavigationHandler::Ins()->DoNavigate(navigationId);
}

} // namespace zelto
