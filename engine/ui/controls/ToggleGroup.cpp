/*
 * Switches off the other toggles of a group when one of them has been switched on.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Toggle.h"

inline namespace engine {

REGISTER_CLASS(ToggleGroup);

void ToggleGroup::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("allowSwitchOff", allowSwitchOff);
}

void ToggleGroup::SwitchOffAllBut(const Toggle& chosen) {
    for (const Ref<Toggle>& toggle : GetNode().GetAllInChildren<Toggle>(Search::IncludeInactive)) {
        // A toggle under a nearer, nested group belongs to that one and is left alone. Inactive
        // toggles are included, so none reappears still on.
        if (toggle != &chosen && toggle->GetNode().GetInParents<ToggleGroup>() == this) toggle->SetIsOn(false);
    }
}

} // namespace engine
