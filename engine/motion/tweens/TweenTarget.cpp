/*
 * Finds what a tween acts on: a component leads to its node, and the Tinted is the object itself
 * or, failing that, one on that node.
 */
#include "engine/motion/tweens/TweenTarget.h"

#include "engine/scene/Component.h"
#include "engine/scene/Tinted.h"

inline namespace engine {

Ref<Node> TweenTarget::GetNode() const {
    const Ref<Component> component = object.As<Component>();
    return component ? &component->GetNode() : object.As<Node>();
}

Ref<Tinted> TweenTarget::GetTinted() const {
    if (const Ref<Tinted> itself = object.As<Tinted>()) return itself;
    const Ref<Node> node = GetNode();
    return node ? node->Get<Tinted>() : nullptr;
}

} // namespace engine
