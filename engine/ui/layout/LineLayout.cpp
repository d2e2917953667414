/*
 * Measures a node's children and places them one after another. Along its direction their sizes
 * add up and they share the room; across it the largest one counts and each child is placed by
 * itself. Measure and Arrange both start from MeasureEach, so what the group asks for and what it
 * hands out rest on the same rules.
 */
#include "engine/ui/layout/LineLayout.h"

#include <numeric>

#include "engine/core/maths/Numbers.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/SizeFitter.h"

inline namespace engine {

REGISTER_CLASS(HorizontalLayout);
REGISTER_CLASS(VerticalLayout);

void LineLayout::Describe(Fields& f) {
    LayoutGroup::Describe(f);
    f.Optional("spacing", spacing);
    f.Optional("reverse", reverse);
    f.Optional("controlWidth", width.control);
    f.Optional("controlHeight", height.control);
    f.Optional("expandWidth", width.expand);
    f.Optional("expandHeight", height.expand);
}

LayoutSize LineLayout::Measure(Axis axis) const {
    const std::vector<LayoutSize> sizes = MeasureEach(LaidOutChildren(), axis);
    LayoutSize total = axis == direction ? SumOf(sizes, spacing) : LargestOf(sizes);
    // Only the minimum and the preferred size grow by the padding; the flexible part is a weight,
    // not a length.
    total.min += GetPadding().Along(axis);
    total.preferred += GetPadding().Along(axis);
    return total;
}

void LineLayout::Arrange(Axis axis) {
    std::vector<Ref<Node>> children = LaidOutChildren();
    // Measure needs no such step, since neither a sum nor a maximum depends on the order.
    if (reverse) std::ranges::reverse(children);
    const std::vector<LayoutSize> sizes = MeasureEach(children, axis);
    if (axis == direction) {
        ArrangeAlong(children, sizes);
    } else {
        ArrangeAcross(children, sizes, axis);
    }
}

std::vector<LayoutSize> LineLayout::MeasureEach(const std::vector<Ref<Node>>& children, Axis axis) const {
    const Rules& rules = RulesFor(axis);
    std::vector<LayoutSize> sizes;
    for (const Ref<Node>& child : children) {
        LayoutSize size;
        if (rules.control) {
            size = Layout::Measure(*child, axis);
        } else {
            // With both sizes equal, ShareRoom can't shrink the child. The fitted size counts even
            // when the child's fitter has yet to run.
            size.min = size.preferred = SizeFitter::FittedSize(*child, axis);
        }
        // A child that already asks for a larger share keeps it.
        if (rules.expand) size.flexible = std::max(size.flexible, 1.0f);
        sizes.push_back(size);
    }
    return sizes;
}

void LineLayout::ArrangeAlong(const std::vector<Ref<Node>>& children, const std::vector<LayoutSize>& sizes) {
    const std::vector<float> cells = ShareRoom(sizes, spacing, Room(direction));
    // The sum below starts from the gaps, so it comes to the length of the whole line, which is
    // then aligned as one block.
    const float gaps = spacing * static_cast<float>(Count(cells) - 1);
    float start = StartOffset(direction, std::accumulate(cells.begin(), cells.end(), gaps));
    for (size_t index = 0; index < children.size(); ++index) {
        // A child that keeps its own size is centred in its cell: 40 in a cell of 100 starts 30
        // in.
        const float size = RulesFor(direction).control ? cells[index] : sizes[index].preferred;
        PlaceChild(*children[index], direction, start + (cells[index] - size) / 2, size);
        start += cells[index] + spacing;
    }
}

void LineLayout::ArrangeAcross(const std::vector<Ref<Node>>& children, const std::vector<LayoutSize>& sizes,
                               Axis axis) {
    for (size_t index = 0; index < children.size(); ++index) {
        const LayoutSize& wanted = sizes[index];
        const bool fills = RulesFor(axis).control && wanted.flexible > 0;
        // The minimum wins over the room. In a room of 100, a child that doesn't fill and prefers
        // 150 gets 100, but with a minimum of 120 it gets 120 and sticks out.
        const float size = std::max(wanted.min, fills ? Room(axis) : std::min(Room(axis), wanted.preferred));
        PlaceChild(*children[index], axis, StartOffset(axis, size), size);
    }
}

} // namespace engine
