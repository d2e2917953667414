/*
 * Places a bubble beside a target. A show first hides the current tooltip if it belongs to another
 * target, then creates the new one, records where the target is, and presents it. OnShow turns the
 * recorded screen point into a pivot and a position, so the bubble does not follow a target that
 * moves later.
 */
#include "framework/ui/popups/BaseTooltip.h"

#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"

namespace zelto {

namespace {

constexpr float FirstThird = 0.33f;
constexpr float LastThird = 0.66f;
// Beyond these pivots an offset that points outwards is turned round.
constexpr float LeftLean = 0.3f;
constexpr float RightLean = 0.6f;

} // namespace

void BaseTooltip::Describe(Fields& f) {
    BaseNotice::Describe(f);
    f.Optional("offset", offset);
    f.Action("Hide", &BaseTooltip::Hide);
}

// A share of (0.8, 0.7) with offset (10, 20) gives pivot (0.8, 1) and offset (-10, -20). A share
// of (0.5, 0.5) gives pivot (0.5, 0) and keeps the offset.
BaseTooltip::Pose BaseTooltip::PoseFor(Vec2 screenShare, Vec2 offset) {
    const bool nearSide = screenShare.x > LastThird || screenShare.x < FirstThird;
    const bool hangsBelow = screenShare.y > LastThird;
    const Vec2 pivot(nearSide ? screenShare.x : 0.5f, hangsBelow ? 1 : 0);

    // In the middle third the pivot is 0.5, between the two leans, so x keeps its sign there.
    if ((pivot.x > RightLean && offset.x > 0) || (pivot.x < LeftLean && offset.x < 0)) offset.x = -offset.x;
    if (hangsBelow) offset.y = -offset.y;
    return {pivot, offset};
}

void BaseTooltip::Show(std::string_view name, const NodeRef& target) {
    HideUnlessAt(target);
    const Ref<BaseTooltip> tooltip = Create<BaseTooltip>("Tooltip", name);
    Aim(*tooltip, target);
    Present(*tooltip);
}

void BaseTooltip::HideUnlessAt(const NodeRef& target) {
    if (current && current->target.Get() != target.Get()) current->Hide();
}

// Must run before Present, because OnShow places the bubble from targetOnScreen.
void BaseTooltip::Aim(BaseTooltip& tooltip, const NodeRef& target) {
    tooltip.target = target;
    tooltip.targetPosition = target->Position();
    tooltip.targetOnScreen = Canvas::WorldToScreen(*target, tooltip.targetPosition);
}

void BaseTooltip::Present(BaseTooltip& tooltip) {
    current = &tooltip;
    tooltip.GetPopup().Show(Queueing::AtOnce);
}

void BaseTooltip::Hide() {
    GetPopup().Hide();
}

void BaseTooltip::OnShow() {
    BaseNotice::OnShow();
    current = this;

    Node& bubble = GetPopup().Container();
    const Pose pose = PoseFor(targetOnScreen / Screen::Size(), offset);
    bubble.SetPivot(pose.pivot);
    bubble.SetAnchoredPosition(Canvas::ScreenToLocal(*bubble.Parent(), targetOnScreen) + pose.offset);
}

void BaseTooltip::OnHide() {
    // A tooltip for another target may have taken `current` already, and that entry must stay.
    if (current == this) current = nullptr;
    BaseNotice::OnHide();
}

} // namespace zelto
