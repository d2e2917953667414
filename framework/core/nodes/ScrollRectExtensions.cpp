/*
 * Works out where an item lies relative to the viewport, turns that into a scroll offset and
 * glides there.
 */
#include "framework/core/nodes/ScrollRectExtensions.h"

#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LineLayout.h"

namespace ScrollRectExtensions {
namespace {

// The padding before the first item, along the axis that the content's layout runs. An axis
// without such a layout counts as 0.
Vec2 LeadingPadding(const Node& content) {
    const Ref<HorizontalLayout> row = content.Get<HorizontalLayout>();
    const Ref<VerticalLayout> column = content.Get<VerticalLayout>();
    return {row ? row->GetPadding().left : 0, column ? column->GetPadding().top : 0};
}

} // namespace

void SmoothScrollTo(ScrollView& view, const NodeRef& target, float duration) {
    // Must come first: items added or resized this frame would otherwise be measured at their old
    // places.
    Layout::Update();
    const Vec3 fromPivot = view.Viewport()->WorldToLocal(target->Position());
    // Offsets count downwards. The content snaps to whole units on the way, so that it never rests between pixels.
    const auto snap = [content = view.Content()](float) {
        content->SetAnchoredPosition(glm::round(content->AnchoredPosition()));
    };
    // With the offset at 40, an item 120 below the pivot and a top padding of 10, the view glides
    // to 40 + 120 - 10 = 150.
    view.GlideTo(view.Offset() + Vec2(fromPivot.x, -fromPivot.y) - LeadingPadding(*view.Content()), duration,
                 Ease::OutQuad, {&view, snap});
}

void SmoothScrollTo(ScrollView& view, std::string_view childName, float duration) {
    if (const Ref<Node> child = view.Content()->FindChild(childName)) SmoothScrollTo(view, child, duration);
}

} // namespace ScrollRectExtensions
