/*
 * Keeps one event per name and passes a sent name on in a fixed order.
 */
#include "engine/views/GameEventBus.h"

#include <map>

#include "engine/views/Navigation.h"

inline namespace engine {

void GameEventBus::Send(const std::string& name) {
    Navigation::Follow(name);
    On(name)();
    onAny(name);
}

Event<>& GameEventBus::On(const std::string& name) {
    static std::map<std::string, Event<>> events;
    // Made on first use; map entries stay put, so references handed out earlier remain valid.
    return events[name];
}

} // namespace engine
