// Fades a label in with a bar's progress.
#pragma once

#include "engine/ui/progress/ProgressTarget.h"

inline namespace engine {
class Label;
} // namespace engine

class ProgressTargetTextFade : public ProgressTarget {
public:
    void UpdateTarget(const ProgressBar& bar) override;

    void Describe(Fields& f) override;

private:
    // Its own node's unless given.
    Ref<Label> textTarget;
};
