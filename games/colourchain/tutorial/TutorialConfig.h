// The colour chain's tutorials: for a level, its steps (what each shows, how it starts and closes), and the ids of the
// tutorials already done.
#pragma once

#include <string>
#include <vector>

#include "engine/core/maths/Vectors.h"
#include "engine/scene/Template.h"
#include "framework/core/playerdata/BaseUserData.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace ZMR {

struct InstructionData {
    void Describe(Fields& f);

    std::string Dialogue;
    bool ShowInstructionBox = false;
    // Where the box stands: a node's name, then "->" and names below it.
    std::string InstructionBoxToTransformName;
    float FontSize = 48;
    Vec3 InstructionBoxOffset;
    bool OverrideInstructionBoxSize = false;
    Vec2 NewInstructionBoxSize;
    // The board's hint: a hand drawing the best chain.
    bool ShowHandDrag = false;
    // With TouchTransform: a tapping hand on the node named by HandToFocusTransformName.
    bool ShowHandTouch = false;
    bool TouchTransform = false;
    // The focus frame on that node, with a tapping hand, or alone; a press of its button closes the step.
    bool ShowHandFocus = false;
    bool ShowFocus = false;
    std::string HandToFocusTransformName;
    // The tutorial's layer over every sibling while the step shows.
    bool SetTransformLast = false;
    bool overrideHandPosOffset = false;
    Vec3 handStartPosOffset;
    bool overrideHandRotation = false;
    Vec3 handRotation;
    bool zoomInAnimation = false;
    bool overridePadding = false;
    Vec2 zoomPadding;
    bool overridePosOffset = false;
    Vec2 zoomPosOffset;
};

struct TutorialStepData {
    void Describe(Fields& f);

    int StepNum = 0;
    InstructionData Instruction;
    // Of 255.
    float overlayAlpha = 1;
    bool overlayRaycastTarget = true;
    bool autoCloseStep = false;
    float closeAfterSeconds = 0;
    bool delayStart = false;
    float delayDuration = 0;
};

struct TutorialLevelData {
    void Describe(Fields& f);

    int id = 0;
    std::string name = "Default";
    int LevelNum = 0;
    std::string TutorialName;
    bool SaveAfterShow = false;
    std::vector<TutorialStepData> TutorialStepDatas;
};

class TutorialConfig : public zelto::SingletonScriptObject<TutorialConfig> {
public:
    void Describe(Fields& f) override;

    const TutorialLevelData* GetTutorialLevelData(int level) const;
    const TutorialLevelData* GetTutorialLevelDataViaName(const std::string& name) const;
    const TutorialLevelData* GetTutorialViaId(int id) const;

    // The box's and the hand's templates.
    Template<> InstructionExt;
    Template<> HandPrefab;
    std::vector<TutorialLevelData> TutorialList;
};

class TutorialSaveData : public zelto::BaseUserData {
public:
    static Ref<TutorialSaveData> Ins();
    void Describe(Fields& f) override;

    void SaveTutorial(int tutorialId);
    bool CheckTutorialSaved(int tutorialId) const;

    std::vector<int> CompletedTutorialList;
};

// A tutorial for that level that is not yet done.
bool CheckCanPlayTutorial(int levelNum);

} // namespace ZMR
