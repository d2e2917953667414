// Lets at most one of the switchers below it be on.
#pragma once

#include "engine/scene/Component.h"

namespace zelto {

class UISwitcher;

class UISwitcherGroup : public Component {
private:
    void OnStart() override;
    void OnSwitchedOn(const Ref<UISwitcher>& switcher);

    Ref<UISwitcher> switcherOn;
};

} // namespace zelto
