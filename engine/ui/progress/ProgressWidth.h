// Stretches its node across its parent as far as the progress goes, so that a sliced fill keeps its round end.
#pragma once

#include "engine/ui/progress/ProgressTarget.h"

inline namespace engine {

class ProgressWidth : public ProgressTarget {
public:
    void UpdateTarget(const ProgressBar& bar) override;
};

} // namespace engine
