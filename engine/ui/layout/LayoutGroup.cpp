/*
 * Gives layout groups their shared steps: choosing the children, finding the room inside the
 * padding, aligning a block in it and placing a child on one axis.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/layout/LayoutElement.h"

inline namespace engine {
namespace {

// 0 at the left or top, 1 at the right or bottom.
float FractionOf(Alignment alignment, Axis axis) {
    // The alignments run in rows of three, top to bottom, and their order must stay so: value 5
    // gives 1 across and 0.5 down.
    constexpr int PerRow = 3;
    const int place = static_cast<int>(alignment);
    return static_cast<float>(axis == Axis::Horizontal ? place % PerRow : place / PerRow) / 2;
}

} // namespace

Ref<LayoutGroup> LayoutGroup::On(const Node& node) {
    for (const Ref<LayoutGroup>& group : node.GetAll<LayoutGroup>()) {
        if (group->IsEnabled()) return group;
    }
    return nullptr;
}

void LayoutGroup::Describe(Fields& f) {
    LayoutController::Describe(f);
    f.Optional("padding", padding);
    f.Optional("align", alignment);
}

std::vector<Ref<Node>> LayoutGroup::LaidOutChildren() const {
    std::vector<Ref<Node>> children;
    for (Node* child : GetNode().Children()) {
        const Ref<LayoutElement> element = LayoutElement::On(*child);
        const bool ignored = element && element->IgnoresLayout();
        if (child->IsActiveSelf() && !ignored) children.push_back(child);
    }
    return children;
}

float LayoutGroup::Room(Axis axis) const {
    return GetNode().Size()[IndexOf(axis)] - padding.Along(axis);
}

float LayoutGroup::StartOffset(Axis axis, float size) const {
    // With a size of 400, padding of 10 on each side and a centred block of 320, the start is 10 +
    // 60 / 2 = 40. A block larger than the room starts before the padding unless aligned left or
    // top.
    return padding.Before(axis) + (Room(axis) - size) * FractionOf(alignment, axis);
}

void LayoutGroup::PlaceChild(Node& child, Axis axis, float start, float size) {
    Vec2 sizes = child.Size();
    Vec2 position = child.AnchoredPosition();
    sizes[IndexOf(axis)] = size;
    // Start runs right or down, but y points up, hence the minus signs. Start 10, size 50 and a
    // centred pivot give x 35 or y -35.
    position[IndexOf(axis)] =
        axis == Axis::Horizontal ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);

    const Vec2 topLeft(0, 1);
    child.SetAnchors(topLeft, topLeft);
    child.SetSize(sizes);
    child.SetAnchoredPosition(position);
}

} // namespace engine
