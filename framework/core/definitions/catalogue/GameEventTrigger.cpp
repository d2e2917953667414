/*
 * Offers two actions for sending an event on the bus: Trigger uses the name stored in the
 * component, TriggerEvent the name it is passed. Both go through the same check for an empty name.
 */
#include "framework/core/definitions/catalogue/GameEventTrigger.h"

#include "engine/scene/SceneFields.h"
#include "engine/views/GameEventBus.h"

namespace zelto {

REGISTER_CLASS(GameEventTrigger);

void GameEventTrigger::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("gameEvent", gameEvent);
    f.Action("Trigger", &GameEventTrigger::Trigger);
    f.Action("TriggerEvent", &GameEventTrigger::TriggerEvent);
}

void GameEventTrigger::TriggerEvent(const std::string& name) {
    if (!name.empty()) GameEventBus::Send(name);
}

} // namespace zelto
