// Named game events, such as "GoToMain". Navigation follows each one before its listeners hear of it.
#pragma once

#include <string>

#include "engine/core/Event.h"

inline namespace engine {

class GameEventBus {
public:
    static void Send(const std::string& name);

    // `GameEventBus::On("GoToMain").Add(this, &Menu::Refresh)`
    static Event<>& On(const std::string& name);
    static inline Event<const std::string&> onAny;
};

} // namespace engine
