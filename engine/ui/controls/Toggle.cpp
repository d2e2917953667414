/*
 * Keeps an on/off state, shows it through two optional nodes and reports changes. Clicks and
 * SetIsOn both pass through SetIsOnWithoutNotify, which also has the surrounding group switch the
 * other toggles off.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/ToggleGroup.h"

inline namespace engine {

REGISTER_CLASS(Toggle);

void Toggle::Describe(Fields& f) {
    Button::Describe(f);
    f.Optional("isOn", isOn);
    f.Optional("onNode", onNode);
    f.Optional("offNode", offNode);
    f.Optional("onValueChanged", onValueChanged);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    onValueChanged(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowState();
    // The others are switched off with SetIsOn, so their onValueChanged still runs, and before
    // this toggle's own. Switching off does not come back to the group.
    if (const Ref<ToggleGroup> group = Group(); group && isOn) group->SwitchOffAllBut(*this);
}

void Toggle::OnCreate() {
    Button::OnCreate();
    ShowState();
}

void Toggle::OnClicked() {
    const Ref<ToggleGroup> group = Group();
    // In a group that does not allow switching off, a click on the toggle that is on changes
    // nothing.
    if (!isOn || !group || group->AllowsSwitchOff()) SetIsOn(!isOn);
}

Ref<ToggleGroup> Toggle::Group() const {
    return GetNode().GetInParents<ToggleGroup>();
}

void Toggle::ShowState() {
    if (onNode) onNode->SetActive(isOn);
    if (offNode) offNode->SetActive(!isOn);
}

} // namespace engine
