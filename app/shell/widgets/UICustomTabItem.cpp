/*
 * Turns one marker on and the other off at each change of selection; either may be missing and is
 * then passed over.
 */
#include "app/shell/widgets/UICustomTabItem.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(UICustomTabItem);

void UICustomTabItem::Describe(Fields& f) {
    UITabItem::Describe(f);
    f.Optional("normalNote", normalNote);
    f.Optional("selectedNote", selectedNote);
}

void UICustomTabItem::OnSelectionChanged(bool isSelected) {
    if (normalNote) normalNote->SetActive(!isSelected);
    if (selectedNote) selectedNote->SetActive(isSelected);
}
