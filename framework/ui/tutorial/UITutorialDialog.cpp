#include "framework/ui/tutorial/UITutorialDialog.h"

#include "engine/motion/Animator.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace zelto {

REGISTER_CLASS(UITutorialDialog);

void UITutorialDialog::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("header", header);
    f.Required("content", content);
    f.Optional("animator", animator);
    f.Optional("closeTrigger", closeTrigger);
    f.Action("Hide", &UITutorialDialog::Hide);
    f.Action("CloseAnimationDone", &UITutorialDialog::CloseAnimationDone);
}

void UITutorialDialog::Show(std::string_view title, std::string_view body) {
    header->SetTerm(title);
    content->SetTerm(body);
    SetActive(true);
}

void UITutorialDialog::HideAfter(float seconds) {
    delayedHide.Kill();
    delayedHide = Tween::Delay(this, seconds, [this] { Hide(); }).EnginesOwn();
}

// Once: a second hide, as of the close button and the delayed hide both, would close the next step as well.
void UITutorialDialog::Hide() {
    if (!GetNode().IsActiveSelf()) return;
    if (animator && !closeTrigger.empty()) return animator->SetTrigger(closeTrigger);
    CloseAnimationDone();
}

void UITutorialDialog::CloseAnimationDone() {
    SetActive(false);
    onHide();
}

} // namespace zelto
