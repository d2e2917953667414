/*
 * Keeps the window's size and the part of it that the game fills, shared by the whole program
 * through static calls. FitToWindow derives the screen from the window, and Viewport and both
 * conversions are worked out from the two sizes when asked.
 */
#include "engine/render/Screen.h"

#include <algorithm>

inline namespace engine {

namespace {

constexpr float NarrowestAspect = 9.0f / 21.0f;
constexpr float WidestAspect = 3.0f / 4.0f;

Vec2 windowSize{540, 960};
Vec2 screenSize = windowSize;
Vec4 safeInsets{0};
float dotsPerInch = 96;
float renderScale = 1;

} // namespace

int Screen::Width() {
    return static_cast<int>(screenSize.x);
}
int Screen::Height() {
    return static_cast<int>(screenSize.y);
}
Vec2 Screen::Size() {
    return screenSize;
}
float Screen::Aspect() {
    return screenSize.x / screenSize.y;
}
Rect Screen::Area() {
    return {Vec2(0), screenSize};
}

Rect Screen::SafeArea() {
    return {{safeInsets.x, safeInsets.y}, screenSize - Vec2(safeInsets.z, safeInsets.w)};
}

void Screen::SetSafeInsets(Vec4 insets) {
    // The new insets are stored before the comparison, so listeners already read them.
    if (std::exchange(safeInsets, insets) != insets) onResized();
}

float Screen::Dpi() {
    return dotsPerInch;
}
void Screen::SetDpi(float dpi) {
    dotsPerInch = dpi;
}

float Screen::RenderScale() {
    return renderScale;
}
void Screen::SetRenderScale(float scale) {
    renderScale = scale;
}

void Screen::FitToWindow(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return;
    windowSize = Vec2(windowWidth, windowHeight);
    // A 1920 by 1080 window allows at most 810 by 4480, so the screen is 810 by 1080; one of 400
    // by 1200 gives 400 by 933.
    const Vec2 largest = glm::round(Vec2(windowSize.y * WidestAspect, windowSize.x / NarrowestAspect));
    const Vec2 size = glm::min(windowSize, largest);
    if (std::exchange(screenSize, size) != size) onResized();
}

Vec2 Screen::WindowSize() {
    return windowSize;
}

Rect Screen::Viewport() {
    // Rounded down to whole pixels; an odd spare pixel falls to the right or top bar.
    const Vec2 origin = glm::floor((windowSize - screenSize) * 0.5f);
    return {origin, origin + screenSize};
}

Vec2 Screen::FromWindow(Vec2 windowPixel) {
    return Vec2(windowPixel.x, windowSize.y - windowPixel.y) - Viewport().min;
}

Vec2 Screen::ToWindow(Vec2 screenPoint) {
    const Vec2 fromBottom = screenPoint + Viewport().min;
    return {fromBottom.x, windowSize.y - fromBottom.y};
}

} // namespace engine
