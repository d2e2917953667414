/*
 * Keeps at most one popup through the static instance, so repeated Show calls return the one
 * already up.
 */
#include "app/shell/connectivity/InternetPopup.h"

#include "engine/scene/SceneFields.h"
#include "framework/services/net/InternetConnectionWatcher.h"

REGISTER_CLASS(InternetPopup);

Ref<InternetPopup> InternetPopup::Show() {
    if (instance) return instance;
    instance = BasePopup::Show<InternetPopup>("Internet", zelto::PopupShowMethod::NO_QUEUE);
    popupShown(*instance);
    return instance;
}

void InternetPopup::Dismiss() {
    if (instance) instance->Hide();
}

void InternetPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Action("OnCloseButtonTap", &InternetPopup::OnCloseButtonTap);
}

void InternetPopup::OnHide() {
    BasePopup::OnHide();
    // Cleared so that the next Show opens a new popup.
    instance = nullptr;
}

void InternetPopup::OnCloseButtonTap() {
    // While the app is off line the close button does nothing.
    if (zelto::InternetConnectionWatcher::Ins()->HaveInternet()) Hide();
}
