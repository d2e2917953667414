/*
 * Lists the stored fields of an attribute and of its per-item detail, which starts with a copy of
 * the definition's id, name and initial value.
 */
#include "framework/core/definitions/properties/AttributeDefinition.h"

#include "engine/content/Fields.h"

namespace zelto {

void AttributeDefinition::Describe(Fields& f) {
    StoredProperty::Describe(f);
    f.Optional("type", type);
    f.Optional("initValue", initValue);
}

AttributeDetail::AttributeDetail(const AttributeDefinition& definition)
    : id(definition.id), name(definition.name), value(definition.initValue) {}

void AttributeDetail::Describe(Fields& f) {
    f.Optional("id", id);
    f.Optional("name", name);
    f.Optional("value", value);
}

} // namespace zelto
