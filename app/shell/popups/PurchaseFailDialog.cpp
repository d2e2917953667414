#include "app/shell/popups/PurchaseFailDialog.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(PurchaseFailDialog);

Ref<PurchaseFailDialog> PurchaseFailDialog::Show() {
    return BasePopup::Show<PurchaseFailDialog>("PurchaseFail");
}

void PurchaseFailDialog::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Action("OnClose", &BasePopup::Hide);
}
