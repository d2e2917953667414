/*
 * Looks up one game event on creation and listens for it on the bus from enable to disable,
 * leaving the answer to InvokeEvent in the derived class.
 */
#include "framework/ui/navigation/BaseNavigationListener.h"

#include "engine/motion/Routine.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/views/GameEventBus.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {

namespace {

// The signal is held by reference across frames, so it must outlive the routine; a member of the
// owner suits.
Routine RaiseWhenSettled(Ref<Node> node, const Signal<const Ref<Node>&>& signal) {
    // Each look compares the rectangle with the one before. Widths of 100, 120 and 120 raise the
    // signal on the third look.
    Rect last{Vec2(0), Vec2(0)};
    while (std::exchange(last, node->LocalRect()) != node->LocalRect()) co_await NextFrame();
    signal(node);
}

} // namespace

void WaitContentFitSize(Component& owner, const Signal<const Ref<Node>&>& signal) {
    if (!owner.Get<SizeFitter>()) return signal(&owner.GetNode());
    StartRoutine(&owner, RaiseWhenSettled(&owner.GetNode(), signal));
}

void BaseNavigationListener::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("navigationPathId", navigationPathId);
}

void BaseNavigationListener::OnCreate() {
    const GameDefinitionAsset& catalogue = *GameDefinitionAsset::Ins();
    // An id above zero rules out the name, even when it finds nothing. Otherwise a prefix of
    // "Focus" on a node named "Sword" looks for "FocusSword".
    gameEvent = navigationPathId > 0 ? catalogue.FindGameEvent(navigationPathId)
                                     : FindByName(catalogue.events, PrefixName() + GetNode().Name());
}

void BaseNavigationListener::OnEnable() {
    // RegisterListener reads the event's name, so it must not run without an event.
    if (gameEvent) RegisterListener();
}

void BaseNavigationListener::OnDisable() {
    if (gameEvent) UnregisterListener();
}

void BaseNavigationListener::RegisterListener() {
    GameEventBus::On(gameEvent->name).Add(this, &BaseNavigationListener::InvokeEvent);
}

void BaseNavigationListener::UnregisterListener() {
    GameEventBus::On(gameEvent->name).Remove(this);
}

} // namespace zelto
