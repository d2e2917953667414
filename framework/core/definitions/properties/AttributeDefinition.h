// A text, picture or template that the player or an item has, and its value on one item.
#pragma once

#include "framework/core/definitions/properties/AttributeValue.h"
#include "framework/core/definitions/properties/Property.h"

namespace zelto {

struct AttributeDefinition : StoredProperty {
    AttributeDefinition() = default;
    AttributeDefinition(std::string name, AttributeType type) : StoredProperty(std::move(name)), type(type) {}

    void Describe(Fields& f) override;

    AttributeType type = AttributeType::String;
    AttributeValue initValue;
};

struct AttributeDetail {
    AttributeDetail() = default;
    explicit AttributeDetail(const AttributeDefinition& definition);

    void Describe(Fields& f);

    int id = 0;
    std::string name;
    AttributeValue value;
};

} // namespace zelto
