/*
 * Chooses at the beginning of each drag who gets it, and passes the later events to the parent
 * only while that choice stands.
 */
#include "framework/ui/layout/ForwardParentDrag.h"

#include "engine/scene/Component.h"

namespace zelto {

ForwardParentDrag::ForwardParentDrag(Node& owner) : owner(&owner) {}

void ForwardParentDrag::FindAndStoreNestedParent() {
    // Searching from the owner's parent keeps a handler on the owner itself out of the result.
    parent = owner && owner->Parent() ? owner->Parent()->GetInParents<DragHandler>() : nullptr;
    cachedParent = true;
}

void ForwardParentDrag::HandOver(PointerEvent& event) {
    routeToParent = true;
    if (parent) parent->OnBeginDrag(event);
}

void ForwardParentDrag::OnInitializePotentialDrag(PointerEvent& event) {
    if (!cachedParent) FindAndStoreNestedParent();
    if (parent) parent->OnInitializePotentialDrag(event);
}

void ForwardParentDrag::OnBeginDrag(PointerEvent& event) {
    const Vec2 travel = glm::abs(event.delta);
    routeToParent = false;
    // Both comparisons are strict, so a tie stays with the owner. With only horizontal kept, a
    // delta of (3, -8) is handed over and (5, 5) is not.
    if ((!horizontal && travel.x > travel.y) || (!vertical && travel.x < travel.y)) HandOver(event);
}

void ForwardParentDrag::OnDrag(PointerEvent& event) {
    if (routeToParent && parent) parent->OnDrag(event);
}

void ForwardParentDrag::OnEndDrag(PointerEvent& event) {
    if (std::exchange(routeToParent, false) && parent) parent->OnEndDrag(event);
}

} // namespace zelto
