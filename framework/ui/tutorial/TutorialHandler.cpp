/*
 * Lends the authored step handlers to the tutorial manager from enable to disable. The manager
 * keeps the address of each element and unregisters by it, so stepHandlers must not grow or shrink
 * in between.
 */
#include "framework/ui/tutorial/TutorialHandler.h"

#include "engine/scene/SceneFields.h"
#include "framework/ui/tutorial/TutorialManager.h"

namespace zelto {

REGISTER_CLASS(TutorialHandler);

void TutorialStepHandler::Describe(Fields& f) {
    f.Required("tutorialStep", tutorialStep);
    f.Optional("onEnter", onEnter);
    f.Optional("onExit", onExit);
}

void TutorialHandler::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("stepHandlers", stepHandlers);
}

void TutorialHandler::OnEnable() {
    TutorialManager::Ins()->RegisterHandlers(stepHandlers);
}

void TutorialHandler::OnDisable() {
    if (const Ref<TutorialManager> manager = TutorialManager::Ins()) manager->UnregisterHandlers(stepHandlers);
}

} // namespace zelto
