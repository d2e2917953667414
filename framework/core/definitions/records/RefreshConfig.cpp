/*
 * Maps renewal settings to content keys, with `limit` and `period` as nested records that describe
 * themselves.
 */
#include "framework/core/definitions/records/RefreshConfig.h"

#include "engine/content/Fields.h"

namespace zelto {

void LimitConfig::Describe(Fields& f) {
    f.Optional("type", type);
    f.Optional("value", value);
}

void RefreshConfig::Describe(Fields& f) {
    f.Optional("enabled", enabled);
    f.Optional("limit", limit);
    f.Optional("period", period);
}

} // namespace zelto
