// Lets a screen react, while enabled, as tutorial steps are entered and left.
#pragma once

#include <vector>

#include "engine/scene/Signal.h"
#include "framework/ui/tutorial/TutorialAsset.h"

namespace zelto {

struct TutorialStepHandler : Object {
    void Describe(Fields& f);

    TutorialStepId tutorialStep;
    Signal<const TutorialStep&> onEnter;
    Signal<const TutorialStep&> onExit;
};

class TutorialHandler : public Component {
public:
    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<TutorialStepHandler> stepHandlers;
};

} // namespace zelto
