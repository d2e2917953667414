/*
 * Describes a stat requirement by two fields, the stat's id and its threshold.
 */
#include "framework/core/definitions/actions/StatRequireDetail.h"

#include "engine/content/Fields.h"

namespace zelto {

void StatRequireDetail::Describe(Fields& f) {
    f.Optional("statId", statId);
    f.Optional("value", value);
}

} // namespace zelto
