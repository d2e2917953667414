/*
 * Lists the stored fields of a stat and of its per-item detail, and checks the initial value
 * against the declared type. The two are stored separately and can disagree: with type Float, an
 * initValue written as 3 is reported, because it reads as an integer, while 3.0 passes.
 */
#include "framework/core/definitions/properties/StatDefinition.h"

#include "engine/content/Fields.h"

void StatDefinition::Describe(Fields& f) {
    StoredProperty::Describe(f);
    f.Optional("type", type);
    f.Optional("initValue", initValue);
    f.Optional("safe", safe);
    f.Optional("layer", layer);
    f.Optional("progress", progress);
    f.Optional("progressType", progressType);
    f.Optional("lockContent", lockContent);
    f.Optional("savable", savable);
    f.Optional("distinct", distinct);
}

void StatDefinition::Validate(Problems& problems) {
    if (initValue.Type() != type) problems.Add("the initValue of '" + name + "' is not of its type");
}

StatDetail::StatDetail(const StatDefinition& definition)
    : id(definition.id), name(definition.name), value(definition.initValue), distinct(definition.distinct) {}

void StatDetail::Describe(Fields& f) {
    f.Optional("id", id);
    f.Optional("name", name);
    f.Optional("value", value);
    f.Optional("distinct", distinct);
}
