/*
 * Finds the controllers that need layout and rebuilds the trees they belong to. A rebuild arranges
 * widths from the root down, then heights, and last records the new state of each controller it
 * reached. Measuring is separate: groups and fitters can ask what a node wants, and the answer
 * comes from its content and its LayoutElement.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

inline namespace engine {
namespace {

// One layout can resize the node of another; a cycle of them goes on in the next frame.
constexpr int MostRounds = 4;

int rebuildCount = 0;

// Climbs while the direct parent has an enabled group, since that group's placing may depend on
// this node's size. The first parent without one ends the climb.
Node& OutermostGroupOver(Node& node) {
    const Ref<Node> parent = node.Parent();
    return parent && LayoutGroup::On(*parent) ? OutermostGroupOver(*parent) : node;
}

LayoutSize MeasureContent(const Node& node, Axis axis) {
    // A group goes before a label, and a label before an image. A label's height is asked for at
    // the node's present width, so that width must already be set.
    if (const Ref<LayoutGroup> group = LayoutGroup::On(node)) return group->Measure(axis);
    if (const Ref<Label> label = node.Get<Label>())
        return {.preferred =
                    axis == Axis::Horizontal ? label->PreferredWidth() : label->PreferredHeight(node.Size().x)};
    if (const Ref<Image> image = node.Get<Image>()) return {.preferred = image->NativeSize()[IndexOf(axis)]};
    return {};
}

} // namespace

void Layout::Update() {
    for (int round = 0; round < MostRounds; ++round) {
        const std::vector<Ref<LayoutController>> changed = LayoutController::Changed();
        if (changed.empty()) return;
        for (const Ref<LayoutController>& controller : changed) {
            // Asked again, because a rebuild earlier in this round may already have laid this
            // controller out.
            if (controller && controller->NeedsLayout())
                Rebuild(OutermostGroupOver(controller->GetNode()), Reach::Groups);
        }
    }
}

void Layout::RebuildNow(Node& node) {
    // Starts at this very node, without climbing to the groups above it.
    Rebuild(node, Reach::Everything);
}

LayoutSize Layout::Measure(const Node& node, Axis axis) {
    LayoutSize size = MeasureContent(node, axis);
    if (const Ref<LayoutElement> element = LayoutElement::On(node)) size = element->Overrule(size, axis);
    // A minimum of 120 with a preferred size of 80 gives a preferred size of 120.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

int Layout::RebuildCount() {
    return rebuildCount;
}

// Widths come first, because the height of wrapped text depends on them.
void Layout::Rebuild(Node& root, Reach reach) {
    ++rebuildCount;
    Arrange(root, Axis::Horizontal, reach);
    Arrange(root, Axis::Vertical, reach);
    // Arranging changes sizes and so can move the revisions. They are recorded only after both
    // axes, or the rebuild's own changes would call for another.
    Settle(root, reach);
}

void Layout::Arrange(Node& node, Axis axis, Reach reach) {
    const Ref<LayoutGroup> group = LayoutGroup::On(node);
    // A group shares out the size that the node's fitters have given it.
    for (const Ref<LayoutController>& controller : node.GetAll<LayoutController>()) {
        if (controller->IsEnabled() && controller != group) RunGuarded(controller, [&] { controller->Arrange(axis); });
    }
    if (group) RunGuarded(group, [&] { group->Arrange(axis); });
    // Below a node without a group, nothing was placed by this rebuild, so an ordinary one stops
    // here. Its own fitters have run by then.
    if (!group && reach == Reach::Groups) return;
    for (const Ref<Node>& child : node.ChildRefs()) {
        if (child->IsActiveSelf()) Arrange(*child, axis, reach);
    }
}

// Must reach the same nodes as Arrange: an enabled controller left out would still need layout and
// be rebuilt in each round.
void Layout::Settle(Node& node, Reach reach) {
    for (const Ref<LayoutController>& controller : node.GetAll<LayoutController>()) controller->MarkLaidOut();
    if (!LayoutGroup::On(node) && reach == Reach::Groups) return;
    for (const Ref<Node>& child : node.ChildRefs()) {
        if (child->IsActiveSelf()) Settle(*child, reach);
    }
}

} // namespace engine
