// For a few seconds, marks the two cheapest cases on the table.
#pragma once

#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/motion/Routine.h"
#include "games/deal/helps/HelpFeature.h"

class CaseInGame;

class RiskAssessmentHelp : public HelpFeature {
public:
    RiskAssessmentHelp() : HelpFeature(HelpType::RiskAssessment) {}
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnActivated() override;
    void OnDeactivated() override;
    // Any pick ends the marking, even before its time is up.
    void OnUserSelectCase() { Deactivate(); }
    Routine Highlight();

    Color highlightColor{1, 0, 0, 1};
    // In seconds of unscaled time, so slowing or pausing the game's clock doesn't stretch it.
    float highlightDuration = 3;
    // Filled by Highlight and emptied by OnDeactivated.
    std::vector<Ref<CaseInGame>> highlightedCases;
};
