/*
 * Gathers the switchers below its node at start, inactive ones included, and from then on turns
 * the lit one off whenever another comes on.
 */
#include "framework/ui/switches/UISwitcherGroup.h"

#include "framework/ui/switches/UISwitcher.h"

namespace zelto {

REGISTER_CLASS(UISwitcherGroup);

void UISwitcherGroup::OnStart() {
    for (const Ref<UISwitcher>& switcher : GetNode().GetAllInChildren<UISwitcher>(Search::IncludeInactive)) {
        if (!switcherOn && switcher->On()) switcherOn = switcher;
        switcher->SetOn(switcher == switcherOn);
        switcher->selfOff = false;
        switcher->onSwitched.Add(this, [this, switcher](bool on) {
            if (on) OnSwitchedOn(switcher);
        });
    }
}

void UISwitcherGroup::OnSwitchedOn(const Ref<UISwitcher>& switcher) {
    // The handler ignores the off event this raises, so the call doesn't loop back.
    if (switcherOn && switcherOn != switcher) switcherOn->SetOn(false);
    switcherOn = switcher;
}

} // namespace zelto
