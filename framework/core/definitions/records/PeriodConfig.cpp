/*
 * Maps a repeat period's unit and count to their content keys.
 */
#include "framework/core/definitions/records/PeriodConfig.h"

#include "engine/content/Fields.h"

namespace zelto {

void PeriodConfig::Describe(Fields& f) {
    f.Optional("type", type);
    f.Optional("duration", duration);
}

} // namespace zelto
