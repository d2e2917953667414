/*
 * Steps through a list of named values, one for each click. The start selects the default without
 * raising onChanged; a click selects the next node and then raises it with the new value.
 */
#include "framework/ui/switches/UIRadioButton.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/collections/ListExt.h"

namespace zelto {

REGISTER_CLASS(UIRadioButton);

void RadioNode::Describe(Fields& f) {
    f.Required("name", name);
    f.Required("value", value);
}

void UIRadioButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("defaultValue", defaultValue);
    f.Optional("nodes", nodes);
    f.Optional("onChanged", onChanged);
}

void UIRadioButton::OnStart() {
    // With no nodes the click is not subscribed either, which keeps SelectNext from dividing by
    // zero.
    if (nodes.empty()) return;
    const int found = ListExt::IndexOf(nodes, [this](const RadioNode& node) { return node.value == defaultValue; });
    // A negative result becomes 0, so an unmatched default selects the first node.
    Select(static_cast<size_t>(std::max(found, 0)));
    Get<Button>()->onClick.Add(this, &UIRadioButton::SelectNext);
}

// The position must be below nodes.size().
void UIRadioButton::Select(size_t position) {
    index = position;
    current = nodes[index];
    if (const Ref<Label> label = GetNode().GetInChildren<Label>()) label->SetTerm(current.name);
}

void UIRadioButton::SelectNext() {
    // With three nodes, index 2 goes to 3 % 3 = 0, the first again.
    Select((index + 1) % nodes.size());
    onChanged(current.value);
}

} // namespace zelto
