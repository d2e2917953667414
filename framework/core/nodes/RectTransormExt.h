// Anchor presets for rectangles that are placed in code.
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace RectTransormExt {

// Puts the pivot and both anchors on that corner, edge or centre of the parent.
void Pin(Node& node, Alignment where, Vec2 size = Vec2(0), Vec2 anchorPosition = Vec2(0));

// These reset the scale. The first two leave the pivot alone.
void FitParent(Node& node, Vec2 sizeDelta = Vec2(0), Vec2 anchorPosition = Vec2(0));
void MidStretch(Node& node, float height = 10, float posY = 0);
void TopStretch(Node& node, float height = 10, float posY = 0);
void BottomStretch(Node& node, float height = 10, float posY = 0);
// A strip that runs rightwards from the parent's left edge.
void RightStretch(Node& node, float width = 30, float posX = 0);

// The point of `target`'s space that lies on screen where `node` does, across cameras and canvases.
Vec2 ConvertToPositionOfTarget(const Node& node, const Node& target);

} // namespace RectTransormExt
