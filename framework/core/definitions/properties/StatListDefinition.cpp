/*
 * Names the stored fields of a stat list and of its detail, which has a name and values but no id.
 */
#include "framework/core/definitions/properties/StatListDefinition.h"

#include "engine/content/Fields.h"

void StatListDefinition::Describe(Fields& f) {
    BaseDefinition::Describe(f);
    f.Optional("displayName", displayName);
    f.Optional("displayIcon", displayIcon);
    f.Optional("type", type);
}

void StatListDetail::Describe(Fields& f) {
    f.Optional("name", name);
    f.Optional("values", values);
}
