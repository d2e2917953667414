/*
 * Allows one popup at a time through instance. OnHide empties it, however the popup was closed, so
 * that the next Show can open another.
 */
#include "app/shell/loading/LoadingBuyPopup.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(LoadingBuyPopup);

Ref<LoadingBuyPopup> LoadingBuyPopup::Show() {
    if (instance) return nullptr;
    instance = BasePopup::Show<LoadingBuyPopup>("LoadingBuy", zelto::PopupShowMethod::NO_QUEUE);
    return instance;
}

void LoadingBuyPopup::Dismiss() {
    if (instance) instance->Hide();
}

void LoadingBuyPopup::OnHide() {
    BasePopup::OnHide();
    instance = nullptr;
}
