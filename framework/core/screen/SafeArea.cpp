/*
 * Turns the safe area from pixels into anchors, as fractions of the screen. OnUpdate compares the
 * current area with the last one applied and refreshes on a change, while the setters refresh at
 * once because a changed flag doesn't show in that comparison. Each refresh ends with onApplied,
 * on which InvertSafeArea relies.
 */
#include "framework/core/screen/SafeArea.h"

#include "engine/core/maths/Numbers.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"

namespace zelto {
namespace {

// Both phones have the same insets, in their own pixels: left and bottom, then right and top.
Rect SimulatedArea(SafeArea::SimDevice device) {
    constexpr Rect PortraitInsets{{0, 102}, {0, 132}};
    constexpr Rect LandscapeInsets{{132, 63}, {132, 0}};
    const Vec2 upright = device == SafeArea::SimDevice::iPhoneX ? Vec2(1125, 2436) : Vec2(1242, 2688);

    const bool isPortrait = Screen::Height() > Screen::Width();
    const Vec2 phone = isPortrait ? upright : Vec2(upright.y, upright.x);
    const Rect& insets = isPortrait ? PortraitInsets : LandscapeInsets;
    const Vec2 scale = Screen::Size() / phone;
    // An iPhoneX on a 375 by 812 screen has a scale of a third, so the area runs from (0, 34) to
    // (375, 768).
    return {insets.min * scale, (phone - insets.max) * scale};
}

bool HasNan(const Rect& area) {
    return glm::any(glm::isnan(Vec4(area.min, area.max)));
}

} // namespace

REGISTER_CLASS(SafeArea);

void SafeArea::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("sim", sim);
    f.Optional("conformX", conformX);
    f.Optional("conformY", conformY);
    f.Optional("applyTop", applyTop);
    f.Optional("applyBottom", applyBottom);
}

Rect SafeArea::GetSafeArea() const {
    return sim == SimDevice::None ? Screen::SafeArea() : SimulatedArea(sim);
}

Rect SafeArea::UpdateConform(Rect area) const {
    const glm::bvec2 conforms(conformX, conformY);
    const Rect screen = Screen::Area();
    // Picks per axis: where the flag is false, the screen's own edges are kept.
    return {glm::mix(screen.min, area.min, conforms), glm::mix(screen.max, area.max, conforms)};
}

void SafeArea::ForceRefresh() {
    const Rect area = GetSafeArea();
    // Leaves before anything is stored, so the anchors and lastSafeArea keep the last usable area.
    if (HasNan(area)) return;
    lastSafeArea = area;

    const Rect conformed = UpdateConform(area);
    const Vec2 lower = conformed.min / Screen::Size();
    const Vec2 upper = conformed.max / Screen::Size();
    // Looks at the height only: insets at the sides alone leave it false.
    applyingSafeArea = !Approximately(lower.y, 0) || !Approximately(upper.y, 1);
    GetNode().SetAnchors(applyBottom ? lower : Vec2(0), applyTop ? upper : Vec2(1));
    // Comes after the anchors are set, since handlers read them from the panel.
    onApplied();
}

void SafeArea::SetApplyTop(bool value) {
    applyTop = value;
    ForceRefresh();
}

void SafeArea::SetApplyBottom(bool value) {
    applyBottom = value;
    ForceRefresh();
}

void SafeArea::OnCreate() {
    ForceRefresh();
}

void SafeArea::OnUpdate() {
    if (GetSafeArea() != lastSafeArea) ForceRefresh();
}

} // namespace zelto
