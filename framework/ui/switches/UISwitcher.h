// One on/off state, shown by any number of looks.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace zelto {

class UISwitchTarget;

class UISwitcher : public Component {
public:
    bool On() const { return on; }
    // The same state again does nothing.
    void SetOn(bool value);
    void Toggle() { SetOn(!selfOff || !on); }

    void Describe(Fields& f) override;

    Event<bool> onSwitched;
    // Whether Toggle may switch it off.
    bool selfOff = true;

protected:
    void OnStart() override { UpdateTargets(); }

private:
    void UpdateTargets();

    bool on = false;
    std::vector<Ref<UISwitchTarget>> targets;
};

// A switcher that the button on its node toggles.
class UISwitcherButton : public UISwitcher {
protected:
    void OnStart() override;
};

} // namespace zelto
