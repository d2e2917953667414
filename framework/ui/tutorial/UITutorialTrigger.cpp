/*
 * Starts its tutorial one frame after a trigger, which is either OnEnable or the TriggerUpdate
 * action, provided that the prerequisite is played and the tutorial itself isn't.
 */
#include "framework/ui/tutorial/UITutorialTrigger.h"

#include "engine/scene/SceneFields.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "framework/ui/tutorial/UserTutorial.h"

namespace zelto {

REGISTER_CLASS(UITutorialTrigger);

void UITutorialTrigger::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("activeOnStart", activeOnStart);
    f.Required("tutorialId", tutorialId);
    f.Action("TriggerUpdate", &UITutorialTrigger::TriggerUpdate);
}

void UITutorialTrigger::OnEnable() {
    if (activeOnStart) TriggerUpdate();
}

bool UITutorialTrigger::CheckCondition() {
    const TutorialDetail* tutorial = TutorialAsset::Ins()->FindTutorial(tutorialId);
    // An id that the asset doesn't know passes, just as a tutorial without a prerequisite does.
    if (!tutorial || tutorial->dependOnTutorial == NoId) return true;
    return UserTutorial::Ins()->IsTutorialPlayed(tutorial->dependOnTutorial);
}

Routine UITutorialTrigger::Check() {
    // Both conditions are read after the wait, so progress made in the rest of this frame still
    // counts.
    co_await NextFrame();
    if (CheckCondition() && !UserTutorial::Ins()->IsTutorialPlayed(tutorialId)) {
        TutorialManager::Ins()->StartTutorial(tutorialId);
    }
}

} // namespace zelto
