// The base of a component that answers one step of a navigation route while it is enabled.
#pragma once

#include <string>

#include "engine/scene/Signal.h"
#include "framework/core/definitions/records/TypedId.h"

namespace zelto {

struct GameEvent;

class BaseNavigationListener : public Component {
public:
    // Null when its id names none.
    const GameEvent* GetGameEvent() const { return gameEvent; }
    // Without an id, its event is the one named by this and its node's name.
    virtual std::string PrefixName() const { return ""; }

    void Describe(Fields& f) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void RegisterListener();
    virtual void UnregisterListener();
    virtual void InvokeEvent() = 0;

private:
    NavigationPathId navigationPathId;
    const GameEvent* gameEvent = nullptr;
};

// Raises the signal with the owner's node: at once, or where a fitter sizes the node, once its rectangle has settled.
void WaitContentFitSize(Component& owner, const Signal<const Ref<Node>&>& signal);

} // namespace zelto
