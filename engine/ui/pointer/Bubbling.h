// Finds and calls the components that handle a pointer event.
#pragma once

#include "engine/core/Owner.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvent.h"

inline namespace engine {

// The nearest node, from this one upwards, with an enabled component that is a Handler.
template <class Handler>
Ref<Node> NearestHandler(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        for (const Ref<Component>& component : node->GetAll<Component>()) {
            if (component->IsActiveAndEnabled() && component.As<Handler>()) return node;
        }
    }
    return nullptr;
}

// Calls every enabled Handler on the node, which may be gone.
template <class Handler>
void SendPointerEvent(Ref<Node> node, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
    if (!node) return;
    for (const Ref<Component>& component : node->GetAll<Component>()) {
        const Ref<Handler> handler = component.As<Handler>();
        if (handler && component->IsActiveAndEnabled()) RunGuarded(component, [&] { (*handler.*method)(event); });
    }
}

} // namespace engine
