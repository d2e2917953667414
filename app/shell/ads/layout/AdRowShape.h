// The geometry of an ad row: a native ad and a square side by side.
#pragma once

#include "engine/core/maths/Rect.h"

// In screen pixels.
struct AdRow {
    Rect Square() const;
    // Without the square it stands in the middle.
    Rect Native(bool besideSquare) const;

    Rect whole{};
    float nativeWidth = 0;
};

// In canvas units.
struct AdRowShape {
    AdRow Fit(Vec2 screen, float scale, float bottom) const;

    float contentWidth = 1000;
    float gap = 16;
    float sideMargin = 20;
    // Width to height of the native ad inside its frame.
    float templateAspect = 4;
    // The part of the native slot's height that is frame.
    float contentInset = 20;
    // Of the screen's height; 0 sets no limit.
    float maxHeightShare = 0.125f;
};
