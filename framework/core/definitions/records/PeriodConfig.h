// How often something repeats.
#pragma once

#include "engine/content/Record.h"

namespace zelto {

enum class PeriodType { Second, Day, Week, Month };

struct PeriodConfig {
    void Describe(Fields& f);

    PeriodType type = PeriodType::Day;
    int duration = 1;
};

} // namespace zelto
