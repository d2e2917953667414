// A stat that holds several numbers.
#pragma once

#include "engine/render/Sprite.h"
#include "framework/core/definitions/properties/StatValue.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/definitions/records/Cloneable.h"

// Derives straight from BaseDefinition, so it declares its own display fields and has neither
// Property's column width nor StoredProperty's flags.
struct StatListDefinition : zelto::BaseDefinition {
    using BaseDefinition::BaseDefinition;
    void Describe(Fields& f) override;

    std::string displayName;
    Sprite displayIcon;
    StatValueType type = StatValueType::Int;
};

// Each value carries its own kind, so the detail needs no type field.
struct StatListDetail : zelto::Cloneable {
    void Describe(Fields& f);

    std::string name;
    std::vector<zelto::StatValue> values;
};
