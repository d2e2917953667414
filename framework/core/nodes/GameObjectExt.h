// Clearing a node of children or components. All of it takes effect at the end of the frame.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace GameObjectExt {

void RemoveAllChildren(const NodeRef& node);
// By name or path; nothing when there is no such child.
void RemoveChild(const NodeRef& node, std::string_view name);

template <class T = Component>
void RemoveAllComponents(const NodeRef& node) {
    for (const Ref<T>& component : node->GetAll<T>()) component->DestroyComponent();
}

// The first of its class, if there is one.
template <class T>
void RemoveComponent(const NodeRef& node) {
    if (const Ref<T> component = node->Get<T>()) component->DestroyComponent();
}

// Dropped when the component's node is deactivated first.
void CallInNextFrame(Ref<Component> component, std::function<void()> action);

} // namespace GameObjectExt
