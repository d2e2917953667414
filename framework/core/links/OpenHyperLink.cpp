/*
 * Each late update finds the link under the pointer and remembers it, so the tint is touched only
 * when the link changes. A click looks its link up afresh from the event's own position, not from
 * the remembered one.
 */
#include "framework/core/links/OpenHyperLink.h"

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "platform/device/Browser.h"

namespace zelto {

REGISTER_CLASS(OpenHyperLink);

void OpenHyperLink::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("doesColorChangeOnHover", doesColorChangeOnHover);
    f.Optional("hoverColor", hoverColor);
}

void OpenHyperLink::OnCreate() {
    label = Get<Label>();
    // Lets pointer raycasts hit the label, on which clicks depend.
    label->raycastTarget = true;
}

void OpenHyperLink::OnLateUpdate() {
    const Vec2 pointer = Input::PointerPosition();
    const std::optional<int> link = Canvas::ContainsScreenPoint(GetNode(), pointer) ? LinkAt(pointer) : std::nullopt;
    if (link == currentLink) return;
    // Stored even when tinting is off, because IsLinkHighlighted reads it. An empty link is passed
    // on below as well, when the pointer leaves.
    currentLink = link;
    if (doesColorChangeOnHover) label->HighlightLink(link, hoverColor);
}

void OpenHyperLink::OnPointerClick(PointerEvent& event) {
    if (const std::optional<int> link = LinkAt(event.position)) platform::Browser::Open(label->LinkId(*link));
}

std::optional<int> OpenHyperLink::LinkAt(Vec2 screenPoint) const {
    return label->LinkAt(Canvas::ScreenToLocal(GetNode(), screenPoint));
}

} // namespace zelto
