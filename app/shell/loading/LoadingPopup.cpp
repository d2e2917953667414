/*
 * Blocks the collecting of rewards while the popup is up and hides it after its duration. OnShow
 * sets the block and starts the timer; OnWillHide lifts the block and wakes what waits for it. The
 * static instance holds the popup that Dismiss closes.
 */
#include "app/shell/loading/LoadingPopup.h"

#include "app/shell/DealHooks.h"
#include "engine/scene/SceneFields.h"
#include "framework/ui/collecting/CollectingManager.h"

REGISTER_CLASS(LoadingPopup);

Ref<LoadingPopup> LoadingPopup::Show(float duration, Callback<> callBack) {
    if (duration <= 0) {
        callBack();
        return nullptr;
    }
    const auto popup = BasePopup::Show<LoadingPopup>("Loading_Deal", zelto::PopupShowMethod::NO_QUEUE);
    popup->duration = duration;
    popup->onHide = std::move(callBack);
    // A second popup opened over the first doesn't take its place here.
    if (!instance) instance = popup;
    return popup;
}

void LoadingPopup::Dismiss() {
    if (instance) instance->Hide();
}

void LoadingPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("destroyOnWillHideLs", destroyOnWillHideLs);
}

void LoadingPopup::OnShow() {
    BasePopup::OnShow();
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) {
        collecting->SetAllowCollect(false);
    }
    DealHooks::stopAndPlaySfx("Congratulation");
    HideInTime();
}

// Each keeps its own time, so a second one over the first can't stay for ever.
Task<> LoadingPopup::HideInTime() {
    co_await Seconds(duration);
    Hide();
}

void LoadingPopup::OnWillHide() {
    BasePopup::OnWillHide();
    // Must come before the check below. A second popup that closes while the first is still
    // registered leaves instance set, and so the block stays on.
    if (instance.Get() == this) instance = nullptr;
    const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins();
    if (!instance && collecting) {
        // Collecting is allowed again before the waiting ones are notified, so that they don't
        // wake to a closed gate.
        collecting->SetAllowCollect(true);
        collecting->NotifyAll();
    }
    for (const Ref<Node>& node : destroyOnWillHideLs) {
        if (node) node->Destroy();
    }
}
