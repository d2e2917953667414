/*
 * Passes the player's choice among three buttons to the callbacks given to Show, then hides the
 * popup. The callbacks belong to one showing: Show sets them once the popup exists, and OnWillHide
 * drops them.
 */
#include "app/features/streak/StreakSavePopup.h"

#include "app/shell/modes/GameModeController.h"
#include "app/shell/modes/StreakDefine.h"
#include "engine/scene/SceneFields.h"

namespace Feature::Streak {

REGISTER_CLASS(StreakSavePopup);

Ref<StreakSavePopup> StreakSavePopup::Show(Callback<> onContinue, Callback<> onContinueAds, Callback<> onGiveUp) {
    // The popup's name depends on the mode that is current at this moment, so the mode must be set
    // before the call.
    const std::string_view name = StreakDefine::GetStreakSavePopupName(GameModeController::CurrentMode());
    const Ref<StreakSavePopup> popup = BasePopup::Show<StreakSavePopup>(name, zelto::PopupShowMethod::NO_QUEUE);
    popup->onContinue = std::move(onContinue);
    popup->onContinueAds = std::move(onContinueAds);
    popup->onGiveUp = std::move(onGiveUp);
    return popup;
}

void StreakSavePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Action("OnContinueBtnClick", &StreakSavePopup::OnContinueBtnClick);
    f.Action("OnContinueAdsBtnClick", &StreakSavePopup::OnContinueAdsBtnClick);
    f.Action("OnGiveUpClick", &StreakSavePopup::OnGiveUpClick);
}

void StreakSavePopup::OnWillHide() {
    BasePopup::OnWillHide();
    // Emptying them releases whatever they captured, which the popup would otherwise hold on to
    // after its use.
    onContinue = nullptr;
    onContinueAds = nullptr;
    onGiveUp = nullptr;
}

void StreakSavePopup::OnContinueBtnClick() {
    // Called before Hide, because hiding empties the callbacks; the other two buttons keep the
    // same order.
    onContinue();
    Hide();
}

void StreakSavePopup::OnContinueAdsBtnClick() {
    onContinueAds();
    Hide();
}

void StreakSavePopup::OnGiveUpClick() {
    onGiveUp();
    Hide();
}

} // namespace Feature::Streak
