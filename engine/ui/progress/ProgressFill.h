// Fills the image on its node as far as the progress goes.
#pragma once

#include "engine/ui/progress/ProgressTarget.h"

inline namespace engine {

class ProgressFill : public ProgressTarget {
public:
    void UpdateTarget(const ProgressBar& bar) override;
};

} // namespace engine
