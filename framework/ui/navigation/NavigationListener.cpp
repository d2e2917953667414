/*
 * Hears every event that the bus announces through onAny and answers the one whose name equals
 * gameEvent, first with onEvent and then with the virtual hook.
 */
#include "framework/ui/navigation/NavigationListener.h"

#include "engine/scene/SceneFields.h"
#include "engine/views/GameEventBus.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/ui/navigation/BaseNavigationListener.h"

namespace zelto {

REGISTER_CLASS(NavigationListener);

void NavigationListener::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("gameEvent", gameEvent);
    f.Optional("navigationPathId", navigationPathId);
    f.Optional("onEvent", onEvent);
}

void NavigationListener::OnCreate() {
    if (navigationPathId <= 0) return;
    // An id that finds an event replaces the name given in the fields; one that finds none leaves
    // that name in force.
    if (const GameEvent* named = GameDefinitionAsset::Ins()->FindGameEvent(navigationPathId)) gameEvent = named->name;
}

void NavigationListener::OnEnable() {
    GameEventBus::onAny.Add(this, &NavigationListener::OnMessage);
}

void NavigationListener::OnDisable() {
    GameEventBus::onAny.Remove(this);
    onEvent.Clear();
}

void NavigationListener::OnMessage(const std::string& eventName) {
    if (eventName != gameEvent) return;
    WaitContentFitSize(*this, onEvent);
    // Where a fitter sizes the node, this can run before onEvent is raised, because that wait may
    // take several frames.
    OnNavigationEvent();
}

} // namespace zelto
