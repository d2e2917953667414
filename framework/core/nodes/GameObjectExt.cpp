/*
 * Clears children by destroying them, and puts off an action by way of an executor.
 */
#include "framework/core/nodes/GameObjectExt.h"

#include "framework/core/timing/Executer.h"

namespace GameObjectExt {

void RemoveAllChildren(const NodeRef& node) {
    for (const Ref<Node>& child : node->ChildRefs()) child->Destroy();
}

void RemoveChild(const NodeRef& node, std::string_view name) {
    if (const Ref<Node> child = node->FindChild(name)) child->Destroy();
}

// The executor is made for this component, which ties the waiting action to it.
void CallInNextFrame(Ref<Component> component, std::function<void()> action) {
    LateExe::Executer(std::move(component)).DelayExecuteByFrame(1, std::move(action));
}

} // namespace GameObjectExt
