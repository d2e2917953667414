/*
 * Destroys or deactivates the direct children of a node and leaves the node itself in place; an
 * empty parent is a no-op.
 */
#include "games/blockpuzzle/board/SceneObjectExtensions.h"

#include "engine/scene/Node.h"

namespace tevrinquass::SceneObjectExtensions {

void DeleteChildren(Node& parent) {
    for (const Ref<Node>& child : parent.ChildRefs()) child->Destroy();
}

void DisableChildren(Node& parent) {
    for (const Ref<Node>& child : parent.ChildRefs()) child->SetActive(false);
}

} // namespace tevrinquass::SceneObjectExtensions
