// Keeps at most one of the toggles below its node switched on.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    // Whether a click on the toggle that is on switches it off.
    bool AllowsSwitchOff() const { return allowSwitchOff; }
    void SwitchOffAllBut(const Toggle& chosen);

    void Describe(Fields& f) override;

private:
    bool allowSwitchOff = false;
};

} // namespace engine
