/*
 * Keeps the TutorialManager told of which focus components are enabled, by registering each on
 * enable and unregistering it on disable.
 */
#include "framework/ui/tutorial/UITutorialStepFocus.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/ui/tutorial/TutorialManager.h"

namespace zelto {

REGISTER_CLASS(UITutorialStepFocus);

void UITutorialStepFocus::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("size", size);
    f.Optional("tutorialStepIds", tutorialStepIds);
}

void UITutorialStepFocus::OnEnable() {
    TutorialManager::Ins()->RegisterStepFocus(this);
}

void UITutorialStepFocus::OnDisable() {
    // Unlike OnEnable, this tests the manager first, so a disable that comes when there is none
    // does nothing.
    if (const Ref<TutorialManager> manager = TutorialManager::Ins()) manager->UnregisterStepFocus(this);
}

} // namespace zelto
