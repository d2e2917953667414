/*
 * Each preset works out anchors, pivot, position and size, and Place writes them. The stretching
 * ones go through Stretch, which resets the scale first, whereas Pin keeps the node's scale.
 */
#include "framework/core/nodes/RectTransormExt.h"

#include "engine/render/Canvas.h"

namespace RectTransormExt {
namespace {

// The alignments run row by row from the top left.
Vec2 PointOf(Alignment where) {
    // Rows count downwards but anchors upwards, hence 2 - row. Index 5 is row 1, column 2, which
    // gives (1, 0.5).
    const auto [row, column] = std::div(static_cast<int>(where), 3);
    return Vec2(column, 2 - row) / 2.0f;
}

void Place(Node& node, const Rect& anchors, Vec2 pivot, Vec2 position, Vec2 sizeDelta) {
    node.SetAnchors(anchors.min, anchors.max);
    node.SetPivot(pivot);
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(sizeDelta);
}

void Stretch(Node& node, const Rect& anchors, Vec2 pivot, Vec2 position, Vec2 sizeDelta) {
    node.SetLocalScale(1);
    Place(node, anchors, pivot, position, sizeDelta);
}

} // namespace

void Pin(Node& node, Alignment where, Vec2 size, Vec2 anchorPosition) {
    // Both anchors share one point, so the size delta is the whole size.
    const Vec2 point = PointOf(where);
    Place(node, {point, point}, point, anchorPosition, size);
}

void FitParent(Node& node, Vec2 sizeDelta, Vec2 anchorPosition) {
    Stretch(node, {{0, 0}, {1, 1}}, node.Pivot(), anchorPosition, sizeDelta);
}

void MidStretch(Node& node, float height, float posY) {
    // The anchors span the parent's width at half its height, so a width delta of 0 adds nothing
    // to that width.
    Stretch(node, {{0, 0.5f}, {1, 0.5f}}, node.Pivot(), {0, posY}, {0, height});
}

void TopStretch(Node& node, float height, float posY) {
    Stretch(node, {{0, 1}, {1, 1}}, PointOf(Alignment::Top), {0, posY}, {0, height});
}

void BottomStretch(Node& node, float height, float posY) {
    Stretch(node, {{0, 0}, {1, 0}}, PointOf(Alignment::Bottom), {0, posY}, {0, height});
}

void RightStretch(Node& node, float width, float posX) {
    Stretch(node, {{0, 0}, {0, 1}}, PointOf(Alignment::Left), {posX, 0}, {width, 0});
}

Vec2 ConvertToPositionOfTarget(const Node& node, const Node& target) {
    // Goes through the screen, the one space that both nodes share.
    return Canvas::ScreenToLocal(target, Canvas::WorldToScreen(node, node.Position()));
}

} // namespace RectTransormExt
