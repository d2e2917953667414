/*
 * Describes an action's fields by name, those of the base record first, then its own three.
 */
#include "framework/core/definitions/actions/ActionDefinition.h"

#include "engine/content/Fields.h"

namespace zelto {

void ActionDefinition::Describe(Fields& f) {
    BaseDefinition::Describe(f);
    f.Optional("deletable", deletable);
    f.Optional("paramTypes", paramTypes);
    f.Optional("enumTypes", enumTypes);
}

} // namespace zelto
