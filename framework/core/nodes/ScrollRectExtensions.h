// Scrolls a list to one of its items.
#pragma once

#include <string_view>

#include "engine/ui/scrolling/ScrollView.h"

namespace ScrollRectExtensions {

// Brings the item to the viewport's pivot, less the content's padding, as far as the content reaches.
void SmoothScrollTo(ScrollView& view, const NodeRef& target, float duration = 0.5f);
// Does nothing when the content has no such child.
void SmoothScrollTo(ScrollView& view, std::string_view childName, float duration = 0.5f);

} // namespace ScrollRectExtensions
