// The texts and the progress that a loading screen shows, published by name.
#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"

namespace zelto {

template <class Message>
struct NamedMessage {
    // The listeners of one name: `EventMessage::On("bootStatus").Add(this, &Screen::Show)`. No name means the type's.
    static Event<const Message&>& On(const std::string& messageName = {}) {
        static std::map<std::string, Event<const Message&>> listeners;
        return listeners[messageName];
    }
};

struct EventMessage : NamedMessage<EventMessage> {
    static void SendEvent(const std::string& messageName, std::string content) {
        On(messageName)({{}, std::move(content)});
    }
    static void SendEvent(std::string content) { SendEvent({}, std::move(content)); }

    std::string content;
};

struct ProgressMessage : NamedMessage<ProgressMessage> {
    static void SendEvent(const std::string& messageName, float progress, std::string content) {
        On(messageName)({{}, std::move(content), progress});
    }
    static void SendEvent(float progress, std::string content) { SendEvent({}, progress, std::move(content)); }

    std::string content;
    float progress = 0;
};

} // namespace zelto
