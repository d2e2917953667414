/*
 * Computes a centred row whose square is as wide as the row is high, with the native ad on the
 * left.
 */
#include "app/shell/ads/layout/AdRowShape.h"

#include <algorithm>

Rect AdRow::Square() const {
    return {{whole.max.x - whole.Height(), whole.min.y}, whole.max};
}

Rect AdRow::Native(bool besideSquare) const {
    const Vec2 size(nativeWidth, whole.Height());
    return besideSquare ? Rect::FromCorner(whole.min, size) : Rect::FromCentre(whole.Centre(), size);
}

// At scale 1 on a 1080 x 1920 screen the defaults give a room of 1000 and a height of (60 + 1000 -
// 16) / 5 = 208.8, below the cap of 240. The native ad is then 20 + 188.8 * 4 = 775.2 wide. If the
// cap applies, the row gets narrower than the room.
AdRow AdRowShape::Fit(Vec2 screen, float scale, float bottom) const {
    const float room = std::min(scale * contentWidth, screen.x - scale * 2 * sideMargin);
    const float inset = scale * contentInset;
    // At this height the native ad, the gap and the square fill the room exactly.
    float height = (inset * (templateAspect - 1) + room - scale * gap) / (templateAspect + 1);
    if (maxHeightShare > 0) height = std::min(height, maxHeightShare * screen.y);

    const float nativeWidth = inset + (height - inset) * templateAspect;
    const float width = nativeWidth + scale * gap + height;
    return {Rect::FromCorner({(screen.x - width) / 2, bottom}, {width, height}), nativeWidth};
}
