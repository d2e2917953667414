/*
 * Opens the go-on-or-stop popup and routes its two buttons. Continuing runs its callback and hides
 * the popup. Stopping opens a StreakConfirmPopup first, and only its confirm button closes the
 * popups and shows the fail ladder, which is given onStop.
 */
#include "app/features/streak/StreakContinuePopup.h"

#include "app/features/streak/StreakConfirmPopup.h"
#include "app/features/streak/StreakPopup.h"
#include "app/shell/modes/GameModeController.h"
#include "app/shell/modes/StreakDefine.h"
#include "engine/scene/SceneFields.h"

namespace Feature::Streak {

REGISTER_CLASS(StreakContinuePopup);

Ref<StreakContinuePopup> StreakContinuePopup::Show(Callback<> onContinue, Callback<> onStop) {
    const std::string_view name = StreakDefine::GetStreakContinuePopupName(GameModeController::CurrentMode());
    return ShowNamed(name, std::move(onContinue), std::move(onStop));
}

Ref<StreakContinuePopup> StreakContinuePopup::ShowNamed(std::string_view name, Callback<> onContinue,
                                                        Callback<> onStop) {
    const auto popup = BasePopup::Show<StreakContinuePopup>(name, zelto::PopupShowMethod::NO_QUEUE);
    popup->onContinue = std::move(onContinue);
    popup->onStop = std::move(onStop);
    return popup;
}

void StreakContinuePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("continueBtn", continueBtn);
    f.Optional("confirmPopupName", confirmPopupName);
    f.Action("OnContinueClick", &StreakContinuePopup::OnContinueClick);
    f.Action("OnStopClick", &StreakContinuePopup::OnStopClick);
}

void StreakContinuePopup::OnShow() {
    BasePopup::OnShow();
    // Reads onContinue, so ShowNamed must have stored it by the time this runs.
    continueBtn->SetActive(static_cast<bool>(onContinue));
}

void StreakContinuePopup::OnWillHide() {
    BasePopup::OnWillHide();
    onContinue = nullptr;
}

void StreakContinuePopup::OnContinueClick() {
    onContinue();
    Hide();
}

void StreakContinuePopup::OnStopClick() {
    // A click during the hide is ignored, or it would ask to confirm a choice already made.
    if (GetPopup().IsHiding()) return;
    // Runs later, from the confirm popup, and hides every popup, this one included. It therefore
    // carries its own copy of onStop and does not reach back through this.
    const auto settle = [onStop = onStop] {
        Popups::HideAll();
        StreakPopup::ShowFailStreak(onStop, nullptr);
    };
    if (confirmPopupName.empty()) {
        StreakConfirmPopup::Show({App, settle}, nullptr);
    } else {
        StreakConfirmPopup::ShowNamed(confirmPopupName, {App, settle}, nullptr);
    }
}

} // namespace Feature::Streak
