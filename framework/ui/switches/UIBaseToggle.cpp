/*
 * Turns a click into a stored value, then the subclass's reaction, then new looks.
 */
#include "framework/ui/switches/UIBaseToggle.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/progress/ProgressBar.h"
#include "framework/ui/switches/UISwitcher.h"

namespace zelto {

void UIBaseToggle::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("progressor", progressor);
    f.Optional("switcher", switcher);
}

void UIBaseToggle::OnCreate() {
    // The toggle needs a Button on its own node.
    Get<Button>()->onClick.Add(this, &UIBaseToggle::OnClicked);
}

void UIBaseToggle::OnClicked() {
    SetValue(!Value());
    // Reads the value back after the write, so the reaction matches what the setting now holds.
    OnStateChanged(Value());
    UpdateUI();
}

void UIBaseToggle::UpdateUI() {
    if (progressor) progressor->SetProgress(Value() ? 1 : 0);
    if (switcher) switcher->SetOn(Value());
}

} // namespace zelto
