// Marks its node, while enabled, as what the listed tutorial steps point at.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/tutorial/TutorialAsset.h"

inline namespace engine {
class Button;
} // namespace engine

namespace zelto {

class UITutorialStepFocus : public Component {
public:
    std::vector<int> StepIds() const { return {tutorialStepIds.begin(), tutorialStepIds.end()}; }
    void Describe(Fields& f) override;

    // The step waits for taps on it.
    Ref<Button> button;
    // For a node without a rectangle.
    Vec2 size{0};
    Event<UITutorialStepFocus&> onDestroyed;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { onDestroyed(*this); }

    std::vector<TutorialStepId> tutorialStepIds;
};

} // namespace zelto
