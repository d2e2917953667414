// A property that points at an item of some kind, and its value on one item.
#pragma once

#include "framework/core/definitions/properties/Property.h"

namespace zelto {

struct ReferenceDefinition : Property {
    using Property::Property;
    void Describe(Fields& f) override;

    int itemDefinitionId = 0;
};

struct ReferenceDetail {
    ReferenceDetail() = default;
    explicit ReferenceDetail(const ReferenceDefinition& definition);

    void Describe(Fields& f);

    int id = 0;
    std::string name;
    int itemDefinitionId = 0;
    int referenceId = NoId;
};

} // namespace zelto
