#include "games/tilematch/shop/PurchasePopup.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "games/tilematch/shop/WeeklyShop.h"

namespace tilematch::shop {

void PurchasePopupBase::SetParams(std::string title, std::string mess, bool isSuccess, bool collectAnim) {
    titleString = std::move(title);
    messString = std::move(mess);
    success = isSuccess;
    showCollectAnim = collectAnim;
}

void PurchasePopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("titleText", titleText);
    f.Optional("messText", messText);
    f.Optional("okButton", okButton);
}

void PurchasePopupBase::OnStart() {
    if (okButton) okButton->onClick.Add(this, [this] { Hide(); });
}

void PurchasePopupBase::OnShow() {
    BasePopup::OnShow();
    if (titleText) titleText->SetText(titleString);
    if (messText) messText->SetText(messString);
    ShowOutcome(success);
}

void PurchasePopupBase::OnHide() {
    // The close action first: a good purchase lets the flights go before the shop widgets redraw.
    BasePopup::OnHide();
    if (!showCollectAnim) return;
    state.onPurchaseSuccess();
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) collecting->NotifyAll();
}

} // namespace tilematch::shop

namespace Match3 {

REGISTER_CLASS(PurchasePopup);

std::string PurchaseHandler::GetProductId(const zelto::IAPPackageId& packageId) {
    return tilematch::shop::WeeklyShop::GetProductId(packageId);
}

void PurchasePopup::Describe(Fields& f) {
    PurchasePopupOf::Describe(f);
    f.Optional("xIcon", xIcon);
}

void PurchasePopup::ShowOutcome(bool isSuccess) {
    if (xIcon) xIcon->SetActive(!isSuccess);
}

} // namespace Match3

namespace Ziriz2 {

REGISTER_CLASS(PurchasePopup);

void PurchasePopup::Describe(Fields& f) {
    PurchasePopupOf::Describe(f);
    f.Optional("titleLabel", titleLabel);
    f.Optional("failGroup", failGroup);
    f.Optional("successLabel", successLabel);
    f.Optional("failedLabel", failedLabel);
}

void PurchasePopup::ShowOutcome(bool isSuccess) {
    if (failGroup) failGroup->SetActive(!isSuccess);
    if (titleLabel) titleLabel->SetSprite(isSuccess ? successLabel : failedLabel);
}

} // namespace Ziriz2
