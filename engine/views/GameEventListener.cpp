/*
 * Subscribes to the bus while enabled and relays the named event to its own signal.
 */
#include "engine/views/GameEventListener.h"

#include "engine/scene/SceneFields.h"
#include "engine/views/GameEventBus.h"

inline namespace engine {

REGISTER_CLASS(GameEventListener);

void GameEventListener::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("event", event);
    f.Optional("onEvent", onEvent);
}

void GameEventListener::OnEnable() {
    GameEventBus::On(event).Add(this, [this] { onEvent(event); });
}

void GameEventListener::OnDisable() {
    // Must look up the same name as OnEnable did, so `event` may not change while it is enabled.
    GameEventBus::On(event).Remove(this);
}

} // namespace engine
