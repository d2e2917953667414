// The catalogue of tutorials and of their steps.
#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace zelto {

class UITutorialDialog;
class UITutorialInstruction;

using TutorialId = TypedId<struct TutorialIdTag>;

// Only the step's id is ever compared.
struct TutorialStepId {
    constexpr TutorialStepId() = default;
    constexpr TutorialStepId(int id) : tutorialId(NoId), stepId(id) {}
    constexpr operator int() const { return stepId; }

    void Describe(Fields& f);
    std::string ToString() const { return std::to_string(stepId); }

    int tutorialId = 0;
    int stepId = 0;
};

struct TutorialDetail : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;

    bool allowSkip = false;
    bool resetOnSkip = false; // a skipped tutorial can run again
    bool nonForce = false;    // no mask, and a tap on another button ends it
    int dependOnTutorial = NoId;
    Template<UITutorialDialog> defaultDialog;
    Template<UITutorialInstruction> defaultInstruction;
    std::string trackingId;
    bool drawTable = false; // for authoring
};

struct TutorialStep : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;
    bool IsDialog() const { return !dialogTitle.empty() || !dialogContent.empty(); }

    int tutorialId = 0;
    float delayStart = 0; // touches are blocked meanwhile
    std::string dialogTitle;
    std::string dialogContent;
    Template<UITutorialDialog> customDialog;
    std::string instruction;
    Template<UITutorialInstruction> customInstruction; // for authoring
    bool showOverlay = true;
    bool showHandFocus = true;
    bool showMaskedFocus = true;
    bool autoCloseStep = false;
    float closeAfterSeconds = 0;
    int rewind = 0;        // taps on the focused button; one at least
    bool saveStep = false; // the tutorial resumes here
    bool autoNextStep = true;
    int eventTrigger = NoId;  // for authoring
    int actionTrigger = NoId; // the game action that moves on, without autoNextStep
    bool latelyFocus = false; // also takes a target that appears during the step
    float latelyDelay = 0;
    bool skipZoomIn = false;
    bool overridePadding = false;
    Vec2 zoomPadding{0};
    bool overridePosOffset = false;
    Vec2 zoomPosOffset{0};
    bool overrideAnchorPosOffset = false;
    Vec2 zoomAnchorPosOffset{0};
};

class TutorialAsset : public SingletonScriptObject<TutorialAsset> {
public:
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    const TutorialDetail* FindTutorial(int id) const;
    const TutorialDetail* FindTutorialDependOn(int tutorialId) const;
    // In the order in which they run.
    std::vector<const TutorialStep*> FindSteps(int tutorialId) const;
    const TutorialStep* FindStep(int stepId) const;

    std::vector<TutorialDetail> tutorials;
    std::vector<TutorialStep> steps;
};

} // namespace zelto
