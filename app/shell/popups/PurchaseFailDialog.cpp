/*
 * Keeps at most one failure popup, held in the static reference that Show fills and OnHide
 * empties.
 */
#include "app/shell/popups/PurchaseFailDialog.h"

#include "engine/scene/SceneFields.h"
#include "framework/store/purchases/IAPManager.h"

REGISTER_CLASS(PurchaseFailDialog);

Ref<PurchaseFailDialog> PurchaseFailDialog::Show() {
    const Ref<zelto::IAPManager> purchases = zelto::IAPManager::Ins();
    const std::optional<zelto::PurchaseFailureReason> reason = purchases ? purchases->FailureBeingTold() : std::nullopt;
    // Without a manager, or with no failure being told, the reason is empty and the popup still
    // opens.
    if (reason && !zelto::IsFault(*reason)) return nullptr;
    if (!open) open = BasePopup::Show<PurchaseFailDialog>("PurchaseFail");
    return open;
}

void PurchaseFailDialog::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Action("OnClose", &BasePopup::Hide);
}

void PurchaseFailDialog::OnHide() {
    BasePopup::OnHide();
    if (open.Get() == this) open = nullptr;
}
