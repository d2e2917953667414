// Answers a named event, given by its name or by its id, by raising a signal with its own node.
#pragma once

#include <string>

#include "engine/scene/Signal.h"
#include "framework/core/definitions/records/TypedId.h"

namespace zelto {

class NavigationListener : public Component {
public:
    void Describe(Fields& f) override;

    // The handlers that code has added are dropped when it is disabled.
    Signal<const Ref<Node>&> onEvent;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnNavigationEvent() {}

private:
    void OnMessage(const std::string& eventName);

    std::string gameEvent;
    NavigationPathId navigationPathId;
};

} // namespace zelto
