#include "framework/ui/switches/UISwitcher.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/ui/switches/UISwitchTarget.h"

namespace zelto {

REGISTER_CLASS(UISwitcher);
REGISTER_CLASS(UISwitcherButton);

void UISwitcher::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("on", on);
    f.Optional("targets", targets);
    f.Optional("selfOff", selfOff);
    f.Action("Toggle", &UISwitcher::Toggle);
}

void UISwitcher::SetOn(bool value) {
    if (std::exchange(on, value) == value) return;
    UpdateTargets();
    onSwitched(value);
}

void UISwitcher::UpdateTargets() {
    for (const Ref<UISwitchTarget>& target : targets) target->SetOn(on);
}

// Its targets take its state at the start too: there is no editor to have written the state into them as they were
// authored, and they would show the other state until the first click.
void UISwitcherButton::OnStart() {
    UISwitcher::OnStart();
    Get<Button>()->onClick.Add(this, &UISwitcher::Toggle);
}

} // namespace zelto
