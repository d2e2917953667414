/*
 * Resolves a tube's five anchors by node name and hands them out by kind. References filled from
 * content take precedence when the component is created, since only the empty ones are searched
 * for then; the explicit reassignment searches for all five again. Lookups by kind read the stored
 * references and never search.
 */
#include "games/watersort/tubes/TubeRootHandler.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneFields.h"

namespace CoreKavo {

REGISTER_CLASS(TubeRootHandler);

namespace {

// Depth first: a node is tested before its children, and one child's whole subtree before the next
// sibling.
Ref<Node> FirstNamed(Node& node, const std::string& name) {
    if (node.Name() == name) return &node;
    for (Node* child : node.Children()) {
        if (const Ref<Node> found = FirstNamed(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

void TubeRootHandler::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("rootKey", rootKey);
    f.Optional("leftKey", leftKey);
    f.Optional("rightKey", rightKey);
    f.Optional("shakeKey", shakeKey);
    f.Optional("topPourKey", topPourKey);
    f.Optional("root", root);
    f.Optional("left", left);
    f.Optional("right", right);
    f.Optional("shake", shake);
    f.Optional("topPour", topPour);
}

void TubeRootHandler::OnCreate() {
    if (!root) root = FindChild(rootKey);
    if (!left) left = FindChild(leftKey);
    if (!right) right = FindChild(rightKey);
    if (!shake) shake = FindChild(shakeKey);
    if (!topPour) topPour = FindChild(topPourKey);
}

// Overwrites anchors set by hand too; a key that matches nothing leaves its anchor null.
void TubeRootHandler::AutoAssignChildren() {
    root = FindChild(rootKey);
    left = FindChild(leftKey);
    right = FindChild(rightKey);
    shake = FindChild(shakeKey);
    topPour = FindChild(topPourKey);
}

Ref<Node> TubeRootHandler::FindChild(const std::string& key) const {
    if (key.empty()) return nullptr;
    // Direct children go first, so a deeper node of the same name under an earlier sibling cannot
    // win.
    for (Node* child : GetNode().Children()) {
        if (child->Name() == key) return child;
    }
    return FirstNamed(GetNode(), key);
}

Ref<Node> TubeRootHandler::Anchor(TubeModelParent kind) const {
    switch (kind) {
        case TubeModelParent::Left:
            return left;
        case TubeModelParent::Right:
            return right;
        case TubeModelParent::Shake:
            return shake;
        case TubeModelParent::TopPour:
            return topPour;
        default:
            return root;
    }
}

} // namespace CoreKavo
