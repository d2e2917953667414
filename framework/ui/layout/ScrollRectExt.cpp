/*
 * Lets forwardDrag judge each drag first, and runs the scroll view's own handling only for drags
 * that stay here.
 */
#include "framework/ui/layout/ScrollRectExt.h"

namespace zelto {

REGISTER_CLASS(ScrollRectExt);

void ScrollRectExt::OnCreate() {
    ScrollView::OnCreate();
    forwardDrag = ForwardParentDrag(GetNode());
    // The axes are copied once, so a later change to the scroll view's own does not reach
    // forwardDrag.
    forwardDrag.horizontal = horizontal;
    forwardDrag.vertical = vertical;
}

void ScrollRectExt::OnInitializePotentialDrag(PointerEvent& event) {
    forwardDrag.OnInitializePotentialDrag(event);
    // Both are told, since the direction is unknown until the drag begins.
    ScrollView::OnInitializePotentialDrag(event);
}

void ScrollRectExt::OnBeginDrag(PointerEvent& event) {
    forwardDrag.OnBeginDrag(event);
    if (!forwardDrag.RouteToParent()) ScrollView::OnBeginDrag(event);
}

void ScrollRectExt::OnDrag(PointerEvent& event) {
    if (forwardDrag.RouteToParent()) return forwardDrag.OnDrag(event);
    ScrollView::OnDrag(event);
}

void ScrollRectExt::OnEndDrag(PointerEvent& event) {
    if (forwardDrag.RouteToParent()) return forwardDrag.OnEndDrag(event);
    ScrollView::OnEndDrag(event);
}

} // namespace zelto
