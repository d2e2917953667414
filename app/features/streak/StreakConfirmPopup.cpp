/*
 * Opens a two-button popup by name, hands it a callback for each answer and runs the one that
 * matches the button pressed. Show takes the name from the current game mode and passes on to
 * ShowNamed, so both routes store the callbacks in the same way. The money row is refreshed on
 * every show, and the callbacks are kept only until the popup begins to hide.
 */
#include "app/features/streak/StreakConfirmPopup.h"

#include "app/shell/modes/GameModeController.h"
#include "app/shell/modes/StreakDefine.h"
#include "engine/scene/SceneFields.h"

namespace Feature::Streak {

REGISTER_CLASS(StreakConfirmPopup);

Ref<StreakConfirmPopup> StreakConfirmPopup::Show(Callback<> onConfirm, Callback<> onCancel) {
    const std::string_view name = StreakDefine::GetStreakConfirmPopupName(GameModeController::CurrentMode());
    return ShowNamed(name, std::move(onConfirm), std::move(onCancel));
}

Ref<StreakConfirmPopup> StreakConfirmPopup::ShowNamed(std::string_view name, Callback<> onConfirm,
                                                      Callback<> onCancel) {
    const auto popup = BasePopup::Show<StreakConfirmPopup>(name, zelto::PopupShowMethod::NO_QUEUE);
    popup->onConfirm = std::move(onConfirm);
    popup->onCancel = std::move(onCancel);
    return popup;
}

void StreakConfirmPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("thresholdTier", thresholdTier);
    f.Action("OnConfirmClick", &StreakConfirmPopup::OnConfirmClick);
    f.Action("OnCancelClick", &StreakConfirmPopup::OnCancelClick);
}

void StreakConfirmPopup::OnShow() {
    BasePopup::OnShow();
    UpdateUI();
}

void StreakConfirmPopup::OnWillHide() {
    BasePopup::OnWillHide();
    // Dropped so that whatever the callbacks captured is not held after closing. This is also why
    // the click handlers call first and hide second.
    onConfirm = nullptr;
    onCancel = nullptr;
}

void StreakConfirmPopup::UpdateUI() {
    thresholdTier->SetMoneyToThreshold();
    thresholdTier->SetCurrent(false, true);
}

void StreakConfirmPopup::OnConfirmClick() {
    onConfirm();
    Hide();
}

void StreakConfirmPopup::OnCancelClick() {
    onCancel();
    Hide();
}

} // namespace Feature::Streak
