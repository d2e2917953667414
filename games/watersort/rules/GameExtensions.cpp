/*
 * Draws ids, finds a node's end children and clears its children. Both clearing calls walk a copy
 * of the child list from back to front.
 */
#include "games/watersort/rules/GameExtensions.h"

namespace CoreKavo {

int GameUtils::RandomId(RandomStream& random) {
    return random.Range(1000000, 9999999);
}

void TransformExtensions::DestroyChildren(Node& node) {
    // A copy, so that the walk doesn't depend on the node's own list while children are going.
    const std::vector<Ref<Node>> children = node.ChildRefs();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child) (*child)->Destroy();
    }
}

void TransformExtensions::DestroyChildrenImmediate(Node& node) {
    const std::vector<Ref<Node>> children = node.ChildRefs();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!*child) continue;
        (*child)->SetParent(NodeRef{}, Keep::WorldPose);
        (*child)->Destroy();
    }
}

Ref<Node> TransformExtensions::GetLastChild(const Node& node) {
    return node.Children().empty() ? nullptr : Ref<Node>(node.Children().back());
}

Ref<Node> TransformExtensions::GetFirstChild(const Node& node) {
    return node.Children().empty() ? nullptr : Ref<Node>(node.Children().front());
}

} // namespace CoreKavo
