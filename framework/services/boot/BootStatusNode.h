// Shows the boot's status text, followed by dots that come and go with the ticks of its TickInterval.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Label;
}

namespace zelto {

struct EventMessage;

class BootStatusNode : public Component {
public:
    // A term is translated.
    void SetStatus(const std::string& content);

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnMessage(const EventMessage& message);
    void OnTick();

    std::string statusEvent = "bootStatus";
    // The first label at or below its node unless given.
    Ref<Label> statusText;
    bool useDotAnim = true;

    std::string text;
    size_t dot = 0;
};

} // namespace zelto
