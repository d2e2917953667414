// The pair mode's marks of progress: a node of its segment bar, drawn plain and filled over once reached, and the
// fades of a label or an image with a progress bar.
#pragma once

#include <functional>

#include "app/shell/widgets/ProgressTargetTextFade.h"
#include "engine/motion/Tween.h"
#include "engine/ui/progress/ProgressTarget.h"

inline namespace engine {
class Image;
}

namespace Ziriz2 {

class UIReachNode : public Component {
public:
    // Both looks show; the reached one is full or empty.
    void SetActive(bool active);
    // The reached look's fill runs to `value`, stopping the run before it.
    void SetPercent(float value, float time, float delay, std::function<void()> onComplete = {});

    void Describe(Fields& f) override;

    Ref<Image> deactiveImage;
    Ref<Image> activeImage;
    float maxProgressValue = 0;

private:
    Tween fill;
};

class ProgressTargetTextFade : public ::ProgressTargetTextFade {};

// An image's alpha follows the bar's progress, or its inverse; its own node's image unless given.
class ProgressTargetImageFade : public ProgressTarget {
public:
    void UpdateTarget(const ProgressBar& bar) override;

    void Describe(Fields& f) override;

private:
    Ref<Image> target;
};

} // namespace Ziriz2
