// The base of the parts that show a progress bar's value.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {

class ProgressBar;

class ProgressTarget : public Component {
public:
    virtual void UpdateTarget(const ProgressBar& bar) = 0;

    void Describe(Fields& f) override;

protected:
    // The bar's progress, or its inverse if this target is set to that.
    float ProgressOf(const ProgressBar& bar) const;

private:
    bool inverse = false;
};

} // namespace engine
