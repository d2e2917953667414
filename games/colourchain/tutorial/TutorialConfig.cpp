/*
 * Reads the tutorials from content, looks one up by level, name or id, and remembers which are
 * done. A level's data holds its steps in order, and each step carries the instruction that
 * TutorialManagerExt shows. CheckCanPlayTutorial joins the two halves: it finds the level's
 * tutorial in TutorialConfig and then asks TutorialSaveData whether its id is already stored.
 */
#include "games/colourchain/tutorial/TutorialConfig.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "framework/core/playerdata/LocalData.h"

namespace ZMR {

REGISTER_CLASS(TutorialConfig);
REGISTER_CLASS(TutorialSaveData);

// The quoted names are the keys that content is read by, so renaming one cuts off the data already
// written under it.
void InstructionData::Describe(Fields& f) {
    f.Optional("Dialogue", Dialogue);
    f.Optional("ShowInstructionBox", ShowInstructionBox);
    f.Optional("InstructionBoxToTransformName", InstructionBoxToTransformName);
    f.Optional("FontSize", FontSize);
    f.Optional("InstructionBoxOffset", InstructionBoxOffset);
    f.Optional("OverrideInstructionBoxSize", OverrideInstructionBoxSize);
    f.Optional("NewInstructionBoxSize", NewInstructionBoxSize);
    f.Optional("ShowHandDrag", ShowHandDrag);
    f.Optional("ShowHandTouch", ShowHandTouch);
    f.Optional("TouchTransform", TouchTransform);
    f.Optional("ShowHandFocus", ShowHandFocus);
    f.Optional("ShowFocus", ShowFocus);
    f.Optional("HandToFocusTransformName", HandToFocusTransformName);
    f.Optional("SetTransformLast", SetTransformLast);
    f.Optional("overrideHandPosOffset", overrideHandPosOffset);
    f.Optional("handStartPosOffset", handStartPosOffset);
    f.Optional("overrideHandRotation", overrideHandRotation);
    f.Optional("handRotation", handRotation);
    f.Optional("zoomInAnimation", zoomInAnimation);
    f.Optional("overridePadding", overridePadding);
    f.Optional("zoomPadding", zoomPadding);
    f.Optional("overridePosOffset", overridePosOffset);
    f.Optional("zoomPosOffset", zoomPosOffset);
}

// closeAfterSeconds counts only together with autoCloseStep, and delayDuration only with
// delayStart; without its flag the number is read but has no effect.
void TutorialStepData::Describe(Fields& f) {
    f.Optional("StepNum", StepNum);
    f.Optional("Instruction", Instruction);
    f.Optional("overlayAlpha", overlayAlpha);
    f.Optional("overlayRaycastTarget", overlayRaycastTarget);
    f.Optional("autoCloseStep", autoCloseStep);
    f.Optional("closeAfterSeconds", closeAfterSeconds);
    f.Optional("delayStart", delayStart);
    f.Optional("delayDuration", delayDuration);
}

void TutorialLevelData::Describe(Fields& f) {
    // The id is what TutorialSaveData stores and what a step's focus marker is matched against, so
    // it has to differ between tutorials.
    f.Required("id", id);
    f.Optional("name", name);
    f.Optional("LevelNum", LevelNum);
    f.Optional("TutorialName", TutorialName);
    f.Optional("SaveAfterShow", SaveAfterShow);
    f.Optional("TutorialStepDatas", TutorialStepDatas);
}

void TutorialConfig::Describe(Fields& f) {
    f.Optional("InstructionExt", InstructionExt);
    f.Optional("HandPrefab", HandPrefab);
    f.Optional("TutorialList", TutorialList);
}

// The first entry with that level number wins, so a second one for the same level is not returned.
// The pointer goes into TutorialList and holds only while that list is unchanged; null means that
// the level has no tutorial.
const TutorialLevelData* TutorialConfig::GetTutorialLevelData(int level) const {
    const auto found = std::ranges::find(TutorialList, level, &TutorialLevelData::LevelNum);
    return found == TutorialList.end() ? nullptr : &*found;
}

const TutorialLevelData* TutorialConfig::GetTutorialLevelDataViaName(const std::string& wanted) const {
    const auto found = std::ranges::find(TutorialList, wanted, &TutorialLevelData::TutorialName);
    return found == TutorialList.end() ? nullptr : &*found;
}

const TutorialLevelData* TutorialConfig::GetTutorialViaId(int wanted) const {
    const auto found = std::ranges::find(TutorialList, wanted, &TutorialLevelData::id);
    return found == TutorialList.end() ? nullptr : &*found;
}

Ref<TutorialSaveData> TutorialSaveData::Ins() {
    return zelto::LocalData::Get<TutorialSaveData>();
}

void TutorialSaveData::Describe(Fields& f) {
    BaseUserData::Describe(f);
    f.Optional("CompletedTutorialList", CompletedTutorialList);
}

void TutorialSaveData::SaveTutorial(int tutorialId) {
    // A repeated id is logged and dropped, so the list gets no duplicates from here and nothing is
    // written again.
    if (CheckTutorialSaved(tutorialId)) {
        Log::Error("Tolm - level tutorial has already been saved");
        return;
    }
    CompletedTutorialList.push_back(tutorialId);
    Save();
}

bool TutorialSaveData::CheckTutorialSaved(int tutorialId) const {
    return std::ranges::find(CompletedTutorialList, tutorialId) != CompletedTutorialList.end();
}

bool CheckCanPlayTutorial(int levelNum) {
    const TutorialConfig* config = TutorialConfig::Ins();
    const TutorialLevelData* tutorial = config ? config->GetTutorialLevelData(levelNum) : nullptr;
    // The save data is asked only once a tutorial was found. One without SaveAfterShow is not
    // stored by EndTutorial, so finishing it does not turn this false.
    return tutorial && !TutorialSaveData::Ins()->CheckTutorialSaved(tutorial->id);
}

} // namespace ZMR
