// Lets a template answer one named game event while it is enabled.
#pragma once

#include <string>

#include "engine/scene/Signal.h"

inline namespace engine {

class GameEventListener : public Component {
public:
    void Describe(Fields& f) override;

    // With the event's name.
    Signal<const std::string&> onEvent;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string event;
};

} // namespace engine
