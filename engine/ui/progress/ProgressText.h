// Writes the progress into the label on its node.
#pragma once

#include "engine/ui/progress/ProgressTarget.h"

inline namespace engine {

class ProgressText : public ProgressTarget {
public:
    // "40%", "4" and "4/10".
    enum class Show { Percent, Value, ValueOfMax };

    void UpdateTarget(const ProgressBar& bar) override;
    void Describe(Fields& f) override;

private:
    std::string TextFor(const ProgressBar& bar) const;

    Show show = Show::Percent;
};

} // namespace engine
