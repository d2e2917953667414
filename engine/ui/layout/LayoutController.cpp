/*
 * Keeps the list of enabled controllers and picks out those that are dirty or whose revision has
 * moved since their last layout.
 */
#include "engine/ui/layout/LayoutController.h"

#include "engine/scene/Node.h"

inline namespace engine {
namespace {

std::vector<Ref<LayoutController>> enabledControllers;

}

// Covers this node only; a controller that reads other nodes must add theirs, as AspectFitter does
// for its parent.
uint64_t LayoutController::Revision() const {
    return GetNode().LayoutRevision();
}

void LayoutController::OnEnable() {
    enabledControllers.push_back(this);
    MarkDirty();
}

void LayoutController::OnDisable() {
    std::erase(enabledControllers, this);
}

void LayoutController::SetOwnSize(Axis axis, float size) {
    // Starts from the present size, so that the other axis keeps its value.
    Vec2 both = GetNode().Size();
    both[IndexOf(axis)] = size;
    GetNode().SetSize(both);
}

std::vector<Ref<LayoutController>> LayoutController::Changed() {
    // A list of its own, so that controllers enabled or disabled during a rebuild do not disturb
    // the caller's loop.
    std::vector<Ref<LayoutController>> changed;
    for (const Ref<LayoutController>& controller : enabledControllers) {
        if (controller && controller->NeedsLayout()) changed.push_back(controller);
    }
    return changed;
}

void LayoutController::MarkLaidOut() {
    dirty = false;
    laidOutRevision = Revision();
}

} // namespace engine
