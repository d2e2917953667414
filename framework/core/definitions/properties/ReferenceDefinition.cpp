/*
 * Describes a reference property and its value on one item. A new detail copies the id, name and
 * item kind from the definition, while referenceId stays NoId until it is set.
 */
#include "framework/core/definitions/properties/ReferenceDefinition.h"

#include "engine/content/Fields.h"

namespace zelto {

void ReferenceDefinition::Describe(Fields& f) {
    Property::Describe(f);
    f.Optional("itemDefinitionId", itemDefinitionId);
}

ReferenceDetail::ReferenceDetail(const ReferenceDefinition& definition)
    : id(definition.id), name(definition.name), itemDefinitionId(definition.itemDefinitionId) {}

void ReferenceDetail::Describe(Fields& f) {
    f.Optional("id", id);
    f.Optional("name", name);
    f.Optional("itemDefinitionId", itemDefinitionId);
    f.Optional("referenceId", referenceId);
}

} // namespace zelto
