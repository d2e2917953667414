// A node's life, its place in the tree and its components. NodeTransform.cpp has its geometry.
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

inline namespace engine {

Ref<Node> Node::Create(std::string name) {
    return Create(std::move(name), nullptr);
}

Ref<Node> Node::Create(std::string name, const NodeRef& parent) {
    Node* node = new Node;
    node->name = std::move(name);
    node->SetParent(parent, Keep::LocalPose);
    return node;
}

Node::Node() = default;

// A node owns its children. Its own entry in the parent's list is not removed here.
Node::~Node() {
    for (Node* child : children) delete child;
}

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

// Under an inactive ancestor only the node's own flag changes: MarkActivity finds the same result
// as before and no hook runs.
void Node::SetActive(bool active) {
    if (active == activeSelf) return;
    activeSelf = active;
    TouchLayout();
    RefreshActivity();
}

void Node::Destroy(float delay) {
    World::DestroyLater(*this, delay);
}

void Node::KeepAcrossScenes() {
    if (Parent()) SetParent(nullptr);
    if (parent != &World::KeptRoot()) MoveUnder(&World::KeptRoot());
}

bool Node::IsKeptAcrossScenes() const {
    const Node* node = this;
    while (node->Parent()) node = node->Parent();
    // Parent() is null for a top-level node, while `parent` still points to the root that holds
    // it, which tells kept nodes from the others.
    return node->parent == &World::KeptRoot();
}

std::vector<Ref<Node>> Node::ChildRefs() const {
    return {children.begin(), children.end()};
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Needs a parent, as do the two methods below.
int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = parent->children;
    // The index is the place after the move: in [a, b, c, d], moving `a` to 2 gives [b, c, a, d].
    // Clamping to the last place keeps the insertion in range once the node has been taken out.
    index = Clamp(index, 0, Count(siblings) - 1);
    if (siblings[static_cast<size_t>(index)] == this) return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    TouchLayout();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(parent->ChildCount() - 1);
}

Ref<Node> Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Node* child : children) {
        if (child->name != first) continue;
        if (slash == std::string_view::npos) return child;
        // A child with the right name but without the rest of the path doesn't end the search, as
        // siblings may share a name.
        if (const Ref<Node> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view path) const {
    // Breadth first, so the shallowest match wins. Inactive nodes are searched as well.
    std::vector<const Node*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        const Node* node = queue[i];
        if (const Ref<Node> found = node->FindChild(path)) return found;
        queue.insert(queue.end(), node->children.begin(), node->children.end());
    }
    return nullptr;
}

void Node::Attach(std::unique_ptr<Component> component) {
    // CatchUp reads the node, so this comes first. On an active node, OnCreate has run by the time
    // Attach returns, and OnEnable too if the component is enabled.
    component->ownNode = this;
    components.emplace_back(std::move(component))->CatchUp();
}

bool Node::SendMessage(std::string_view action, const Value& argument) {
    bool received = false;
    // By index, because an action may attach components and so move the vector's storage. Those
    // added meanwhile get the message too.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (const std::optional<ActionMethod> method = FieldList(component).FindAction(action)) {
            RunGuarded(&component, [&] { (*method)(component, argument); });
            received = true;
        }
    }
    return received;
}

// Reaches one level up only; ancestors further up keep their revision.
void Node::TouchLayout() {
    ++layoutRevision;
    if (parent) ++parent->layoutRevision;
}

Component* Node::FindHere(Filter filter) const {
    for (const auto& component : components) {
        if (filter(*component)) return component.get();
    }
    return nullptr;
}

Component* Node::FindAbove(Filter filter) const {
    Component* found = FindHere(filter);
    return found || !parent ? found : parent->FindAbove(filter);
}

std::vector<Component*> Node::FindBelow(Filter filter, Search search) const {
    std::vector<Component*> found;
    CollectBelow(filter, search, found);
    return found;
}

// Parents come before their children. The starting node's components count even if it is inactive,
// and below it `activeSelf` decides, so a search inside a switched-off tree still finds the parts
// that are on by themselves.
void Node::CollectBelow(Filter filter, Search search, std::vector<Component*>& found) const {
    for (const auto& component : components) {
        if (filter(*component)) found.push_back(component.get());
    }
    for (const Node* child : children) {
        if (child->activeSelf || search == Search::IncludeInactive) child->CollectBelow(filter, search, found);
    }
}

void Node::MoveUnder(Node* newParent) {
    // Checked before anything changes, so a throw leaves the tree as it was. IsWithin counts the
    // node itself, which rules out moving it under itself.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error("Can't move " + Path() + " under itself");
    if (parent) {
        // Called before and after the move, so that both the old parent and the new one see a
        // changed layout.
        TouchLayout();
        std::erase(parent->children, this);
    }
    parent = newParent;
    if (parent) parent->children.push_back(this);
    TouchLayout();
    InvalidateMatrix();
}

// The whole subtree changes state before any hook runs, so that hooks see it as it will be.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    MarkActivity(affected);
    // An earlier hook may switch nodes again. CatchUp reads the state afresh, so a component
    // already in line does nothing.
    for (Component* component : affected) component->CatchUp();
}

void Node::MarkActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && parent && parent->activeInTree;
    // Stops at a branch whose state stays the same: when a parent is switched on, a child that is
    // itself off is left out with everything below it. A node without a parent is never active.
    if (active == activeInTree) return;
    activeInTree = active;
    if (!active) ++deactivations;
    for (const auto& component : components) affected.push_back(component.get());
    for (Node* child : children) child->MarkActivity(affected);
}

// The component must already be attached, as GetNode follows its node pointer.
NodeRef::NodeRef(const Component& component) : Ref(&component.GetNode()) {}

NodeRef::NodeRef(const Component* component) : Ref(component ? &component->GetNode() : nullptr) {}

} // namespace engine
