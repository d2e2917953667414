#include "games/tilematch/shop/PurchasePopup.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ui/collecting/CollectingManager.h"

namespace Match3 {

REGISTER_CLASS(PurchasePopup);

Ref<PurchasePopup> PurchasePopup::Show(std::string title, std::string mess, bool success, bool showCollectAnim) {
    return ShowWithParamsAndMethod<PurchasePopup>("Purchase", zelto::PopupShowMethod::NO_QUEUE, std::move(title),
                                                  std::move(mess), success, showCollectAnim);
}

void PurchasePopup::SetParams(std::string title, std::string mess, bool isSuccess, bool collectAnim) {
    titleString = std::move(title);
    messString = std::move(mess);
    success = isSuccess;
    showCollectAnim = collectAnim;
}

void PurchasePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("titleText", titleText);
    f.Optional("messText", messText);
    f.Optional("xIcon", xIcon);
    f.Optional("okButton", okButton);
}

void PurchasePopup::OnStart() {
    if (okButton) okButton->onClick.Add(this, [this] { Hide(); });
}

void PurchasePopup::OnShow() {
    BasePopup::OnShow();
    ins = this;
    if (titleText) titleText->SetText(titleString);
    if (messText) messText->SetText(messString);
    if (xIcon) xIcon->SetActive(!success);
}

void PurchasePopup::OnHide() {
    BasePopup::OnHide();
    if (showCollectAnim) {
        if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) collecting->NotifyAll();
    }
    if (ins == this) ins = nullptr;
}

} // namespace Match3
