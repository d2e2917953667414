/*
 * Asks a yes or no question, with an optional cash-out as a third answer, and passes the answer to
 * the caller's callbacks. The ads on screen are remembered and hidden when the dialog shows, then
 * restored on no or cash-out; a yes leaves that to its callback's side. Each answer goes through
 * Close, so only the first one counts.
 */
#include "games/deal/dialogs/ConfirmDialog.h"

#include "app/shell/ads/layout/ObjectImmersiveLayoutController.h"
#include "app/shell/common/MoneyText.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

REGISTER_CLASS(ConfirmDialog);

void ConfirmDialog::Show(std::string content, Callback<> yes, Callback<> no, int cashOut, Callback<int> onCashOut) {
    ShowWithParams<ConfirmDialog>("Confirm", content, yes, no, cashOut, onCashOut);
}

void ConfirmDialog::SetParams(const std::string& content, Callback<> yes, Callback<> no, int cashOut,
                              Callback<int> onCashOut) {
    contentText->SetText(content);
    yesAction = std::move(yes);
    noAction = std::move(no);
    // Read before the callback is moved from on the next line. An amount of 500 with no callback
    // becomes 0, which hides the group and leaves the dialog at its normal height.
    cashOutAmount = onCashOut ? cashOut : 0;
    cashOutAction = std::move(onCashOut);

    cashOutGroup->SetActive(cashOutAmount > 0);
    if (cashOutAmount <= 0) return;
    cashOutText->SetParameter("0", MoneyText(cashOutAmount));
    // A dialog with a layout controller grows through it; otherwise its size is changed directly.
    if (const auto layout = dialog->Get<ObjectImmersiveRectContrller>()) return layout->AddHeight(cashOutExtraHeight);
    dialog->SetSizeDelta(dialog->SizeDelta() + Vec2(0, cashOutExtraHeight));
}

void ConfirmDialog::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("contentText", contentText);
    f.Required("cashOutGroup", cashOutGroup);
    f.Required("cashOutText", cashOutText);
    f.Required("dialog", dialog);
    f.Optional("cashOutExtraHeight", cashOutExtraHeight);
    f.Action("OnYesClick", &ConfirmDialog::OnYesClick);
    f.Action("OnNoClick", &ConfirmDialog::OnNoClick);
    f.Action("OnCashOutRewarded", &ConfirmDialog::OnCashOutRewarded);
}

void ConfirmDialog::OnShow() {
    BasePopup::OnShow();
    instance = this;
    // Must be recorded before HideAll, or there would be nothing to restore.
    adsBefore = AdsManager::Ins()->GetShowing();
    AdsManager::Ins()->HideAll();
}

void ConfirmDialog::OnShowDone() {
    BasePopup::OnShowDone();
    AdsManager::Ins()->ShowSlots(ImmersiveAdsPlacementName::ConfirmPopup);
}

void ConfirmDialog::OnYesClick() {
    if (Close()) yesAction();
}

void ConfirmDialog::OnNoClick() {
    if (!Close()) return;
    AdsManager::Ins()->Restore(adsBefore);
    noAction();
}

void ConfirmDialog::OnCashOutRewarded() {
    if (!Close()) return;
    AdsManager::Ins()->Restore(adsBefore);
    cashOutAction(cashOutAmount);
}

bool ConfirmDialog::Close() {
    // The flag is set on the first call, so a second tap, or a tap after an outside Close, runs no
    // callback.
    if (std::exchange(answered, true)) return false;
    Hide();
    return true;
}
