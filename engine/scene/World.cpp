/*
 * Holds the node tree, the list of enabled components and the lists of what is to be destroyed. A
 * component enters `updating` when enabled, has its start hook run by RunPendingStarts, and gets
 * update hooks only after that. Removal is put off: disabling blanks a slot and destroying queues
 * an entry, and RunDestruction clears up both. Hooks may change these lists while they are being
 * walked, which is why the loops go by index.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

#include "engine/core/time/Time.h"

inline namespace engine {
namespace {

// The reference turns null if the node goes earlier, say along with its parent.
struct DoomedNode {
    Ref<Node> node;
    double time;
};

// The enabled components, in the order they were enabled. A disabled one leaves a null until the frame ends.
std::vector<Component*> updating;
std::vector<DoomedNode> doomedNodes;
std::vector<Ref<Component>> doomedComponents;

// Depth first: the path is tried from this node, then from each child in turn. A match that is
// inactive doesn't end an active-only search, which goes on below but skips inactive branches.
Node* FindIn(const Node& node, std::string_view path, Search search) {
    const Ref<Node> found = node.FindChild(path);
    if (found && (found->IsActive() || search == Search::IncludeInactive)) return found.Get();
    for (const Node* child : node.Children()) {
        if (!child->IsActive() && search == Search::ActiveOnly) continue;
        if (Node* deeper = FindIn(*child, path, search)) return deeper;
    }
    return nullptr;
}

// Counts the node itself, so one with two leaves gives 3.
int CountFrom(const Node& node) {
    int count = 1;
    for (const Node* child : node.Children()) count += CountFrom(*child);
    return count;
}

} // namespace

std::vector<Node*> World::Roots() {
    // A copy, so the caller may move or add roots while going through it.
    std::vector<Node*> roots = KeptRoot().children;
    roots.insert(roots.end(), SceneRoot().children.begin(), SceneRoot().children.end());
    return roots;
}

Ref<Node> World::FindNode(std::string_view path, Search search) {
    return FindIn(Top(), path, search);
}

bool World::SendMessage(std::string_view nodeName, std::string_view action, const Value& argument) {
    const Ref<Node> node = FindNode(nodeName);
    return node && node->SendMessage(action, argument);
}

int World::NodeCount() {
    int count = 0;
    for (const Node* root : Roots()) count += CountFrom(*root);
    return count;
}

void World::RunFixedUpdates() {
    RunOnStarted(&Component::OnFixedUpdate);
}

void World::RunPendingStarts() {
    // By index: what a start hook enables is started in the same pass.
    for (size_t i = 0; i < updating.size(); ++i) {
        Component* component = updating[i];
        if (!component || component->lifeStage != Component::Stage::Created) continue;
        // Set before the hook, so that a component which disables and enables itself in OnStart
        // isn't started twice.
        component->lifeStage = Component::Stage::Started;
        component->RunHook(&Component::OnStart);
    }
}

void World::RunUpdates() {
    RunOnStarted(&Component::OnUpdate);
}

void World::RunLateUpdates() {
    RunOnStarted(&Component::OnLateUpdate);
}

void World::RunDestruction() {
    // By index: a destroy hook may doom more.
    for (size_t i = 0; i < doomedNodes.size(); ++i) {
        // Copied, since a hook that dooms another node may make the vector move its storage.
        const DoomedNode doomed = doomedNodes[i];
        // With a delay of 2 at time 10, the node goes in the first pass at 12 or later.
        if (doomed.node && doomed.time <= Time::PreciseNow()) DestroyNow(*doomed.node);
    }
    std::erase_if(doomedNodes, [](const DoomedNode& doomed) { return !doomed.node; });
    // The list is emptied first, so components doomed by these hooks wait for the next call.
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
        if (component) DestroyNow(*component);
    }

    // Slots move only here, outside the update loops. [A, null, C] becomes [A, C], and C's
    // updateSlot must drop from 2 to 1 or StopUpdating would blank the wrong entry.
    if (std::erase(updating, nullptr) == 0) return;
    for (size_t slot = 0; slot < updating.size(); ++slot) updating[slot]->updateSlot = slot;
}

template <class Notify>
void World::NotifyAll(Notify notify) {
    for (const Ref<Component>& component : FindAll<Component>(Search::IncludeInactive)) {
        // Inactive components hear it too, but not those that haven't been created yet.
        if (component->IsCreated()) RunGuarded(component, [&] { notify(*component); });
    }
}

void World::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) { component.OnPause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyAll([focused](Component& component) { component.OnFocus(focused); });
}

void World::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnQuit(); });
}

void World::DestroyScene() {
    for (Node* root : SceneRoot().children) root->Destroy();
}

// Never destroyed: the process ends with the world standing, and no hook runs after the quit hooks.
Node& World::Top() {
    static Node* const top = [] {
        Node* node = new Node;
        node->activeInTree = true;
        // The order matters: the first holder is KeptRoot, the second SceneRoot. Roots leaves both
        // out, so they are never counted or listed.
        for (int holder = 0; holder < 2; ++holder) {
            Node* child = new Node;
            child->MoveUnder(node);
            child->activeInTree = child->isHolder = true;
        }
        return node;
    }();
    return *top;
}

Node& World::KeptRoot() {
    return *Top().children[0];
}

Node& World::SceneRoot() {
    return *Top().children[1];
}

void World::StartUpdating(Component& component) {
    component.updateSlot = updating.size();
    updating.push_back(&component);
}

void World::StopUpdating(Component& component) {
    // Blanked, not erased: erasing would shift the later slots under a running loop.
    updating[component.updateSlot] = nullptr;
}

void World::RunOnStarted(void (Component::*hook)()) {
    // The count is fixed up front. If the component in slot 3 of 5 disables and re-enables itself,
    // it lands in slot 5, past the end of this pass, and doesn't run twice.
    for (size_t i = 0, count = updating.size(); i < count; ++i) {
        Component* component = updating[i];
        if (component && component->lifeStage == Component::Stage::Started) component->RunHook(hook);
    }
}

void World::DestroyLater(Node& node, float delay) {
    doomedNodes.push_back({&node, Time::PreciseNow() + delay});
}

void World::DestroyLater(Component& component) {
    doomedComponents.emplace_back(&component);
}

void World::DestroyNow(Node& node) {
    // `updating` holds raw pointers, so the subtree is switched off before its memory goes.
    node.SetActive(false);
    for (const Ref<Component>& component : node.GetAllInChildren<Component>(Search::IncludeInactive)) {
        // A hook may have moved part of the subtree to safety.
        if (component->GetNode().IsWithin(node)) Retire(*component);
    }
    // Leaves the parent's list of children before the delete, which would otherwise leave a
    // dangling pointer there.
    node.MoveUnder(nullptr);
    // In case a hook switched the node on again.
    node.RefreshActivity();
    delete &node;
}

void World::DestroyNow(Component& component) {
    // The destroy hook runs while the component still sits on its node; the erase then frees it.
    Retire(component);
    std::erase_if(component.ownNode->components, [&](const auto& held) { return held.get() == &component; });
}

void World::Retire(Component& component) {
    // Read before the stage is overwritten: a component that was never created gets no destroy
    // hook.
    const bool wasCreated = component.IsCreated();
    component.lifeStage = Component::Stage::Destroyed;
    component.CatchUp();
    if (wasCreated) component.RunHook(&Component::OnDestroy);
}

} // namespace engine
