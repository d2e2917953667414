/*
 * Turns a button's click into onClick with the tab itself as argument, and shows selection on
 * whatever parts the tab has: button, switcher and progress bar. The tab bar that listens calls
 * SetSelected.
 */
#include "framework/ui/tabs/UITabItem.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/progress/ProgressBar.h"
#include "framework/ui/switches/UISwitcher.h"

namespace zelto {

REGISTER_CLASS(UITabItem);

void UITabItem::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("tabContent", tabContent);
    f.Optional("progressor", progressor);
    f.Optional("switcher", switcher);
    f.Action("InvokeClick", &UITabItem::InvokeClick);
}

Ref<Button> UITabItem::GetButton() const {
    return button ? button : Get<Button>();
}

void UITabItem::OnStart() {
    if (GetButton()) GetButton()->onClick.Add(this, &UITabItem::OnClick);
}

void UITabItem::SetSelected(bool value) {
    selected = value;
    // A selected tab's button takes no clicks, so it can't choose the tab again.
    if (GetButton()) GetButton()->SetInteractable(!selected);
    if (switcher) switcher->SetOn(selected);
    if (progressor) progressor->SetProgress(selected ? 1 : 0);
    OnSelectionChanged(selected);
}

} // namespace zelto
