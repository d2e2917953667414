/*
 * Shows which games run and leads a click to one of them. Notifications from UserGatcha set the
 * nodes and restart the countdown, while a click asks UserGatcha anew and so doesn't depend on
 * what was last drawn.
 */
#include "framework/progression/gatcha/widgets/UIGatchaButton.h"

#include "engine/scene/SceneFields.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/ui/widgets/UICountDownTime.h"

namespace zelto {

REGISTER_CLASS(UIGatchaButton);

void UIGatchaButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("countDownTime", countDownTime);
    f.Optional("spinNode", spinNode);
    f.Optional("luckyBoxesNode", luckyBoxesNode);
    f.Optional("onSpinClick", onSpinClick);
    f.Optional("onLuckyBoxClick", onLuckyBoxClick);
}

void UIGatchaButton::OnStart() {
    // Either the field or the node itself must supply a button, as the next line needs one.
    if (!button) button = Get<Button>();
    button->onClick.Add(this, &UIGatchaButton::HandleClick);
    UserGatcha::Ins()->Subscribe(this);
}

void UIGatchaButton::HandleClick() {
    (UserGatcha::Ins()->Spin() ? onSpinClick : onLuckyBoxClick)();
}

void UIGatchaButton::OnNotify(IObservable&, const Scopes&) {
    const Ref<UserGatcha> gatcha = UserGatcha::Ins();
    // The two nodes are set independently: both show while a wheel runs beside the boxes, and a
    // click then goes to the wheel.
    if (spinNode) spinNode->SetActive(gatcha->Spin() != nullptr);
    if (luckyBoxesNode) luckyBoxesNode->SetActive(gatcha->LuckyBoxes() != nullptr);
    if (countDownTime) countDownTime->StartWithDuration(gatcha->LastSeconds());
}

} // namespace zelto
