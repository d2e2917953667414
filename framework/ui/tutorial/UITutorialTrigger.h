// Starts a tutorial that the player hasn't done, when its screen appears or when asked.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "framework/ui/tutorial/TutorialAsset.h"

namespace zelto {

class UITutorialTrigger : public Component {
public:
    // Checks in the next frame.
    void TriggerUpdate() { StartRoutine(this, Check()); }
    // Whether the tutorial that it depends on, if any, is done.
    virtual bool CheckCondition();
    TutorialId GetTutorialId() const { return tutorialId; }

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;

    bool activeOnStart = false;
    TutorialId tutorialId;

private:
    Routine Check();
};

} // namespace zelto
