/*
 * Wires the close buttons and the touch blocking that both matching modes' popups share. The two
 * BasePopupExt classes differ in the action name they offer to scenes, and a press on a listed
 * button arrives at the same method through CloseHandler.
 */
#include "games/tilematch/popups/BasePopupExt.h"

#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popup.h"

namespace Match3 {
REGISTER_CLASS(BasePopupExt);
REGISTER_CLASS(AnimBasePopupExt);

void BasePopupExt::Describe(Fields& f) {
    BasePopupExtBase::Describe(f);
    f.Action("OnCloseButtonClick", &BasePopupExt::OnCloseButtonClick);
}
} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(BasePopupExt);
REGISTER_CLASS(AnimBasePopupExt);

void BasePopupExt::Describe(Fields& f) {
    BasePopupExtBase::Describe(f);
    f.Action("OnCloseButtonTap", &BasePopupExt::OnCloseButtonTap);
}
} // namespace Ziriz2

namespace tilematch::popups {

void BasePopupExtBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("listCloseButton", listCloseButton);
}

void BasePopupExtBase::OnStart() {
    for (const Ref<Button>& button : listCloseButton) {
        // Empty entries in the authored list are skipped.
        if (button) button->onClick.Add(this, [this] { CloseHandler(); });
    }
}

void BasePopupExtBase::OnShowDone() {
    // The base runs first, then touches open.
    BasePopup::OnShowDone();
    SetTouchable(true);
}

void BasePopupExtBase::OnWillHide() {
    BasePopup::OnWillHide();
    SetTouchable(false);
}

void BasePopupExtBase::SetTouchable(bool on) {
    const Ref<Popup> popup = Get<Popup>();
    if (!popup) return;
    // Only raycasts change here, so the buttons keep their look while touches are off.
    if (const Ref<CanvasGroup> group = popup->ContainerGroup()) group->blocksRaycasts = on;
}

void FadeOnlyShow(Component& owner, std::optional<float> fadeSeconds) {
    const Ref<Popup> popup = owner.Get<Popup>();
    if (!popup) return;
    Transition& show = popup->ShowTransition();
    // Dropping the other parts leaves the fade as the only motion.
    show.scale.reset();
    show.move.reset();
    show.rotate.reset();
    // A popup authored without a fade gets a default one, so the lines below have a part to write
    // to.
    if (!show.fade) show.fade = Transition::Part{};
    show.fade->away = Value(0.0);
    if (fadeSeconds) show.fade->duration = *fadeSeconds;
}

} // namespace tilematch::popups
