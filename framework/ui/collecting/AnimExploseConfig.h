// Units burst out into a ring, then fly.
#pragma once

#include "framework/core/maths/Range.h"
#include "framework/ui/collecting/AnimConfig.h"

namespace zelto {

class AnimExploseConfig : public AnimConfig {
public:
    void Collect(int64_t amount) override;
    void Describe(Fields& f) override;

protected:
    void GeneratePoints() override;

    float radius = 100;
    Range scale{0.5f, 0.7f};
    Range exploseDuration{0.5f, 1};
    Range flyDuration{0.3f, 0.6f};
    Ease exploseEase = Ease::OutCubic;
};

} // namespace zelto
