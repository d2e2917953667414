// A value in a range that moves smoothly to where it is set, shown by the progress targets at and below its node.
#pragma once

#include <vector>

#include "engine/motion/tweens/Ease.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

inline namespace engine {

class ProgressTarget;

class ProgressBar : public Component {
public:
    // With the progress, each time the shown value changes.
    Signal<float> onProgressChanged;
    // In unscaled seconds; 0 shows each value at once.
    float duration = 0;
    Ease ease = Ease::OutQuad;

    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float lowest, float highest);

    // What it shows now, on its way to what was set.
    float Value() const { return value; }
    float Progress() const;
    float InverseProgress() const { return 1 - Progress(); }

    // An inactive bar takes the value at once.
    void SetValue(float wanted);
    void SetValueAtOnce(float wanted);
    // The same, from 0 to 1.
    void SetProgress(float progress);
    void SetProgressAtOnce(float progress);

    // Its own list when it has one.
    std::vector<Ref<ProgressTarget>> Targets() const;

    void Describe(Fields& f) override;
    void OnFieldsChanged() override { Show(value); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Show(float shown);

    float min = 0;
    float max = 1;
    float value = 0;
    std::vector<Ref<ProgressTarget>> targets;

    struct Motion {
        float from;
        float to;
        float elapsed = 0;
    };
    std::optional<Motion> motion;
};

} // namespace engine
