/*
 * Names the stored fields of both records. One built from an id and a value has an empty name
 * until it is set.
 */
#include "framework/core/definitions/properties/Distinct.h"

#include "engine/content/Fields.h"

namespace zelto {

void DistinctStat::Describe(Fields& f) {
    f.Optional("id", id);
    f.Optional("value", value);
    f.Optional("name", name);
}

void DistinctEnum::Describe(Fields& f) {
    f.Optional("id", id);
    f.Optional("value", value);
    f.Optional("name", name);
}

} // namespace zelto
