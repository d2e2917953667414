/*
 * Subscribes at the start to the focus signal of each child of the content, and scrolls to the
 * item that a signal carries.
 */
#include "framework/ui/navigation/NavigationScrollHandler.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "framework/core/nodes/ScrollRectExtensions.h"
#include "framework/ui/navigation/NavigationTargets.h"

namespace zelto {

namespace {

constexpr float ScrollSeconds = 0.5f;

} // namespace

REGISTER_CLASS(NavigationScrollHandler);

void NavigationScrollHandler::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("scrollRect", scrollRect);
    f.Optional("contentContainer", contentContainer);
}

void NavigationScrollHandler::OnStart() {
    if (!scrollRect) scrollRect = Get<ScrollView>();
    // The scroll view must be settled first, as it supplies the content.
    if (!contentContainer) contentContainer = scrollRect->Content();
    for (const Ref<Node>& child : contentContainer->ChildRefs()) AddEvent(*child);
}

void NavigationScrollHandler::AddEvent(Node& item) {
    // A component the item already has is kept. An added one takes its event from the item's name
    // when it is created, so name the item before this call.
    item.GetOrAdd<NavigationScrollFocusItem>()->onFocus.Add(this, &NavigationScrollHandler::DoAction);
}

void NavigationScrollHandler::DoAction(const Ref<Node>& item) {
    ScrollRectExtensions::SmoothScrollTo(*scrollRect, NodeRef(item), ScrollSeconds);
}

} // namespace zelto
