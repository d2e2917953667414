// A tab that swaps a normal and a selected marker.
#pragma once

#include "framework/ui/tabs/UITabItem.h"

class UICustomTabItem : public zelto::UITabItem {
public:
    void Describe(Fields& f) override;

private:
    void OnSelectionChanged(bool isSelected) override;

    Ref<Node> normalNote;
    Ref<Node> selectedNote;
};
