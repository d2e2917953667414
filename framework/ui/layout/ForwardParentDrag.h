// Hands the drags that its owner has no use for to the nearest drag handler above it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace zelto {

class ForwardParentDrag final : public DragHandler {
public:
    ForwardParentDrag() = default;
    explicit ForwardParentDrag(Node& owner);

    // The drag under way belongs to the parent, even when there is none.
    bool RouteToParent() const { return routeToParent; }
    void FindAndStoreNestedParent();
    // Gives the rest of the drag to the parent, for which it begins here.
    void HandOver(PointerEvent& event);

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    // The axes that the owner keeps.
    bool horizontal = true;
    bool vertical = false;

private:
    Ref<Node> owner;
    Ref<DragHandler> parent;
    bool cachedParent = false;
    bool routeToParent = false;
};

} // namespace zelto
