// Lets a control or a clip send a named event.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zelto {

class GameEventTrigger : public Component {
public:
    void Describe(Fields& f) override;

    // An empty name sends nothing.
    void Trigger() { TriggerEvent(gameEvent); }
    void TriggerEvent(const std::string& name);

private:
    std::string gameEvent;
};

} // namespace zelto
