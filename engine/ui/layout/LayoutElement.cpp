/*
 * Holds optional sizes that replace what a node's content asks for, value by value. Changes are
 * reported through the node, as this component is not a layout controller itself.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(LayoutElement);

Ref<LayoutElement> LayoutElement::On(const Node& node) {
    const Ref<LayoutElement> element = node.Get<LayoutElement>();
    return element && element->IsEnabled() ? element : nullptr;
}

void LayoutElement::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("ignoreLayout", ignoreLayout);
    f.Optional("minWidth", width.min);
    f.Optional("minHeight", height.min);
    f.Optional("preferredWidth", width.preferred);
    f.Optional("preferredHeight", height.preferred);
    f.Optional("flexibleWidth", width.flexible);
    f.Optional("flexibleHeight", height.flexible);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (std::exchange(ignoreLayout, ignore) != ignore) GetNode().TouchLayout();
}

void LayoutElement::SetMinSize(Vec2 size) {
    // An unset minimum differs from 0, so a first (0, 0) is stored and overrules the content's
    // minimum.
    if (width.min == size.x && height.min == size.y) return;
    width.min = size.x;
    height.min = size.y;
    GetNode().TouchLayout();
}

LayoutSize LayoutElement::Overrule(LayoutSize size, Axis axis) const {
    const Wishes& wishes = axis == Axis::Horizontal ? width : height;
    // An unset wish lets the content's value through: a minimum of 10 and a preferred size of 80,
    // with only 120 preferred here, give 10 and 120.
    return {wishes.min.value_or(size.min), wishes.preferred.value_or(size.preferred),
            wishes.flexible.value_or(size.flexible)};
}

} // namespace engine
