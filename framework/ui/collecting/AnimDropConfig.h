// Units drop and bounce to either side, then fly.
#pragma once

#include "framework/core/maths/Range.h"
#include "framework/ui/collecting/AnimConfig.h"

namespace zelto {

class AnimDropConfig : public AnimConfig {
public:
    void Collect(int64_t amount) override;
    void Describe(Fields& f) override;

protected:
    void GeneratePoints() override {}

    float overshoot = 200;
    float dropY = 100;
    float paddingX = 50;
    float expandX = 200;
    Range scale{0.7f, 1};
    Range dropDuration{0.5f, 1};
    Range flyDuration{0.5f, 1};
};

} // namespace zelto
