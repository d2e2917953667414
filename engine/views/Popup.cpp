/*
 * Carries a popup from request to screen and away again. Show queues it or takes the turn at once,
 * TakeTurn lists it as visible and presents it, and OnHidden and PutAway release it and let the
 * next in the queue go. `inUse` separates a popup that is handed out from one that may be reused
 * or destroyed.
 */
#include "engine/views/Popup.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"

inline namespace engine {

REGISTER_CLASS(Popup);

// A tap that lands as it pops in was meant for what stood there before it.
Popup::Popup() : Presentable(Transition::Pop(0.3f, 0.7f, Ease::OutBack), Transition::Pop(0.18f, 0.8f, Ease::InBack)) {
    touchedWhileShowing = false;
}

void Popup::Describe(Fields& f) {
    Presentable::Describe(f);
    f.Optional("keep", keep);
    f.Optional("hideOnBack", hideOnBack);
    f.Optional("onDemand", onDemand);
    f.Optional("autoHide", autoHide);
    f.Action("Hide", &Popup::HideAnimated);
}

void Popup::Show(Queueing queueing, Pace pace) {
    if (!IsHidden()) return;
    inUse = true;
    showPace = pace;
    if (queueing == Queueing::Queued) {
        Popups::Enqueue(*this);
    } else {
        TakeTurn();
    }
}

void Popup::TakeTurn() {
    GetNode().SetAsLastSibling();
    Popups::AddVisible(*this);
    Present(showPace);
}

void Popup::Hide(Pace pace) {
    autoHideCall.Kill();
    if (!IsHidden()) return Dismiss(pace);
    if (!inUse) return;

    // Still waiting, so there is nothing to animate; OnHidden comes first to take it out of the
    // queue before listeners run.
    OnHidden();
    onHideStart();
    onHideFinish();
    PutAway();
}

void Popup::SetAutoHide(float seconds) {
    autoHide = seconds;
    // On a popup already on screen the wait starts over from now.
    if (IsShown()) OnShown();
}

void Popup::PressBack() {
    onBack();
    if (hideOnBack) return Hide();
    // The close control stands in only when there is neither hideOnBack nor a handler.
    if (!onBack.HasHandlers()) PressCloseControl();
}

// The frame's corner button, named "Close" in every template of a popup that has one.
void Popup::PressCloseControl() {
    const Ref<Node> close = GetNode().FindDescendant("Close");
    const Ref<Button> button = close ? close->Get<Button>() : nullptr;
    if (button && button->IsUsable()) button->Click();
}

void Popup::OnShown() {
    autoHideCall.Kill();
    if (autoHide) autoHideCall = Tween::Delay(this, *autoHide, [this] { Hide(); }).EnginesOwn();
}

void Popup::OnHidden() {
    inUse = false;
    Popups::Remove(*this);
}

void Popup::PutAway() {
    // A listener that showed it again after OnHidden has set inUse, and the popup must then
    // survive.
    if (!inUse) {
        SetActive(false);
        if (!keep) GetNode().Destroy();
    }
    Popups::AdvanceQueue();
}

void Popup::OnDestroy() {
    Popups::Remove(*this);
    Popups::AdvanceQueue();
}

} // namespace engine
