/*
 * Reads the tutorials and their steps into two flat lists and answers lookups over them. A step
 * belongs to a tutorial by its tutorialId alone, not by nesting, so FindSteps has to filter the
 * whole list. The lookups return pointers to the records, so a change to either vector can leave
 * them dangling.
 */
#include "framework/ui/tutorial/TutorialAsset.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/records/Lookup.h"
#include "framework/ui/tutorial/UITutorialDialog.h"
#include "framework/ui/tutorial/UITutorialInstruction.h"

namespace zelto {

REGISTER_CLASS(TutorialAsset);

void TutorialStepId::Describe(Fields& f) {
    f.Optional("tutorialId", tutorialId);
    // Required, unlike tutorialId, because the conversion to int and ToString use this id alone.
    f.Required("stepId", stepId);
}

void TutorialDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("allowSkip", allowSkip);
    f.Optional("resetOnSkip", resetOnSkip);
    f.Optional("nonForce", nonForce);
    f.Optional("dependOnTutorial", dependOnTutorial);
    f.Optional("defaultDialog", defaultDialog);
    f.Optional("defaultInstruction", defaultInstruction);
    f.Optional("trackingId", trackingId);
    f.Optional("drawTable", drawTable);
}

void TutorialStep::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("tutorialId", tutorialId);
    f.Optional("delayStart", delayStart);
    f.Optional("dialogTitle", dialogTitle);
    f.Optional("dialogContent", dialogContent);
    f.Optional("customDialog", customDialog);
    f.Optional("instruction", instruction);
    f.Optional("customInstruction", customInstruction);
    f.Optional("showOverlay", showOverlay);
    f.Optional("showHandFocus", showHandFocus);
    f.Optional("showMaskedFocus", showMaskedFocus);
    f.Optional("autoCloseStep", autoCloseStep);
    f.Optional("closeAfterSeconds", closeAfterSeconds);
    f.Optional("rewind", rewind);
    f.Optional("saveStep", saveStep);
    f.Optional("autoNextStep", autoNextStep);
    f.Optional("eventTrigger", eventTrigger);
    f.Optional("actionTrigger", actionTrigger);
    f.Optional("latelyFocus", latelyFocus);
    f.Optional("latelyDelay", latelyDelay);
    f.Optional("skipZoomIn", skipZoomIn);
    f.Optional("overridePadding", overridePadding);
    f.Optional("zoomPadding", zoomPadding);
    f.Optional("overridePosOffset", overridePosOffset);
    f.Optional("zoomPosOffset", zoomPosOffset);
    f.Optional("overrideAnchorPosOffset", overrideAnchorPosOffset);
    f.Optional("zoomAnchorPosOffset", zoomAnchorPosOffset);
}

void TutorialAsset::Describe(Fields& f) {
    f.Optional("tutorials", tutorials);
    f.Optional("steps", steps);
}

void TutorialAsset::Validate(Problems& problems) {
    // The two lists are checked apart, so a tutorial and a step may share a number, but two steps
    // may not, even in different tutorials: FindStep gets nothing but the id.
    ReportDuplicateIds(tutorials, problems);
    ReportDuplicateIds(steps, problems);
}

const TutorialDetail* TutorialAsset::FindTutorial(int id) const {
    return FindById(tutorials, id);
}

const TutorialDetail* TutorialAsset::FindTutorialDependOn(int tutorialId) const {
    // Searches backwards along the dependency: where tutorial 5 has dependOnTutorial 3, passing 3
    // gives tutorial 5. Where several depend on 3, one is returned.
    return FindBy(tutorials, &TutorialDetail::dependOnTutorial, tutorialId);
}

std::vector<const TutorialStep*> TutorialAsset::FindSteps(int tutorialId) const {
    // Steps with tutorialId 1, 2, 1 give the first and the third for tutorial 1; a tutorial
    // without steps gives an empty vector.
    return PointersWhere(steps, [&](const TutorialStep& step) { return step.tutorialId == tutorialId; });
}

const TutorialStep* TutorialAsset::FindStep(int stepId) const {
    return FindById(steps, stepId);
}

} // namespace zelto
