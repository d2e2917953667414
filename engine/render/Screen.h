// The part of the window that the game fills, in pixels from its bottom left; bars take the rest.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/maths/Rect.h"

inline namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    static float Aspect();
    static Rect Area();

    // What no notch or system bar covers.
    static Rect SafeArea();
    // In pixels: left, bottom, right, top.
    static void SetSafeInsets(Vec4 insets);
    static float Dpi();
    static void SetDpi(float dpi);
    // Below 1, the cameras draw at that share of the resolution. The overlay is always drawn in full.
    static float RenderScale();
    static void SetRenderScale(float scale);

    // Takes the largest centred area of the window whose shape lies between 9:21 and 3:4.
    static void FitToWindow(int windowWidth, int windowHeight);
    static Vec2 WindowSize();
    // Where the screen lies in the window, from the window's bottom left.
    static Rect Viewport();
    // Window pixels count from the top left.
    static Vec2 FromWindow(Vec2 windowPixel);
    static Vec2 ToWindow(Vec2 screenPoint);

    // The size or the safe area has changed.
    static inline Event<> onResized;
};

} // namespace engine
